/*
 * Defines the gauge's variable records and the list that refers to them for lookup. A new record
 * must take the same place in both, or the static_assert stops the build.
 */
#include "gauges/ground_proximity/gear_variables.h"

constinit GearVariables gear_variables{};

namespace {
// clang-format off
constexpr LookupSlot kGearLookupOrder[] = {
    Own(gear_variables.flap_position),        Own(gear_variables.vertical_speed),
    Own(gear_variables.glideslope_received),  Own(gear_variables.glideslope_deviation),
    Own(gear_variables.speedbrake_arming),
};
// clang-format on
static_assert(FollowsDeclaration(gear_variables, kGearLookupOrder));
}  // namespace

std::span<const LookupSlot> GearLookupOrder() { return kGearLookupOrder; }
