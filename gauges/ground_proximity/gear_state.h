// The "GEAR" gauge's own words: kept here, read and written only by its rules.
#pragma once

#include <span>

#include "gauges/ground_proximity/minimums_callout.h"
#include "gauges/ground_proximity/radio_altitude_callouts.h"
#include "gauges/ground_proximity/speedbrake_callout.h"
#include "module/state_region.h"

struct GearState {
    CalloutState callouts;
    MinimumsCalloutState minimums;
    SpeedbrakeCalloutState speedbrake;
};

GearState& Gear();

// Everything the gauge keeps: its words and its variable records, for the module's reset.
std::span<const StateRegion> GearStateRegions();
