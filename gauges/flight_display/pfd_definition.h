// The "PFD" gauge's definition records: its header (the registry lists it), its element chain
// and its private state.
#pragma once

#include <span>

#include "module/records.h"
#include "module/state_region.h"

extern GaugeHeader pfd_gauge;

// Returns the chain's element records (image flags, text colours) to the definition.
void RestorePfdDefinition();

// Every private word and variable record of the gauge, each with its start value.
std::span<const StateRegion> PfdStateRegions();
