// The "THR" gauge's definition records: its header (the registry lists it) and its element chain.
#pragma once

#include "module/records.h"

extern GaugeHeader thr_gauge;

// Returns the chain's image flags (the levers' hidden bits among them) to the definition.
void RestoreThrDefinition();
