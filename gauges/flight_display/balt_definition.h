// The "BALT" gauge's definition records: its header (the registry lists it) and its element chain;
// it keeps no private state.
#pragma once

#include "module/records.h"

extern GaugeHeader balt_gauge;

// Returns the chain's element records (image flags, text colours) to the definition.
void RestoreBaltDefinition();
