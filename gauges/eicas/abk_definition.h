// The "ABK" gauge's definition records: its header (the registry lists it), its element chain
// and its private state.
#pragma once

#include <span>

#include "module/records.h"
#include "module/state_region.h"

extern GaugeHeader abk_gauge;

// Returns the chain's element records (image flags, text colours) to the definition.
void RestoreAbkDefinition();

// Every private word and variable record of the gauge, each with its start value.
std::span<const StateRegion> AbkStateRegions();
