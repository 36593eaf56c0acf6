// The "EICAS" gauge's definition records: its header (the registry lists it), its element chain
// and its private state.
#pragma once

#include <span>

#include "module/records.h"
#include "module/state_region.h"

extern GaugeHeader eicas_gauge;

// Returns the chain's image flags and text colours to the definition.
void RestoreEicasDefinition();

// Every private word and variable record of the gauge, each with its start value.
std::span<const StateRegion> EicasStateRegions();
