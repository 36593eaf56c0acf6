// The "ABK" gauge's own words: the RTO latch and the time of the automatic disarm.
#pragma once

#include <span>

#include "gauges/eicas/autobrake.h"
#include "module/state_region.h"

AutobrakeState& Autobrake();

// Everything the gauge keeps: its words and its variable records, for the module's reset.
std::span<const StateRegion> AbkStateRegions();
