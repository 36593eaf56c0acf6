/*
 * Owns the gauge's single GearState and lists the memory the module's reset covers.
 */
#include "gauges/ground_proximity/gear_state.h"
#include "gauges/ground_proximity/gear_definition.h"

#include "gauges/ground_proximity/gear_variables.h"

namespace {
constinit GearState g_gear_state{};

// A new object holding gauge state needs its own region here.
constexpr StateRegion kGearStateRegions[] = {Region<g_gear_state>(), Region<gear_variables>()};
}  // namespace

GearState& Gear() { return g_gear_state; }

std::span<const StateRegion> GearStateRegions() { return kGearStateRegions; }
