// The "RADIO" gauge's definition records: its header (the registry lists it) and its element chain;
// it keeps no private state.
#pragma once

#include "module/records.h"

extern GaugeHeader radio_gauge;

// Returns the chain's image flags and text colours to the definition.
void RestoreRadioDefinition();
