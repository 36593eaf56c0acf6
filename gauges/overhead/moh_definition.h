// The "MOH" gauge's definition records: its header (the registry lists it) and its element chain;
// it keeps no private state.
#pragma once

#include "module/records.h"

extern GaugeHeader moh_gauge;

// Returns the chain's image flags to the definition.
void RestoreMohDefinition();
