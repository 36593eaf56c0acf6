// The "EICAS2" gauge's definition records: its header (the registry lists it) and its element chain.
#pragma once

#include "module/records.h"

extern GaugeHeader eicas2_gauge;

// Returns the chain's image flags and text colours to the definition.
void RestoreEicas2Definition();
