// The "OH" gauge's definition records: its header (the registry lists it), its element chain
// and its private state.
#pragma once

#include <span>

#include "module/records.h"
#include "module/state_region.h"

extern GaugeHeader oh_gauge;

// Returns the chain's image flags to the definition.
void RestoreOhDefinition();

// Every private word and variable record of the gauge, each with its start value.
std::span<const StateRegion> OhStateRegions();
