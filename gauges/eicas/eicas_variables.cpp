/*
 * Defines the gauge's variable records and the table that fixes their refresh order. The
 * static_assert checks that table against the record struct, so a record added or moved in one has
 * to be changed in the other.
 */
#include "gauges/eicas/eicas_variables.h"

constinit EicasVariables eicas_variables{};

namespace {
// clang-format off
constexpr LookupSlot kEicasLookupOrder[] = {
    Own(eicas_variables.tick_counter),      Own(eicas_variables.left_fuel_flow_pph),
    Own(eicas_variables.right_fuel_flow_pph), Own(eicas_variables.airspeed_low),
    Own(eicas_variables.speedbrake_lever),  Own(eicas_variables.parking_brake),
    Own(eicas_variables.autobrake_switch),  Own(eicas_variables.left_thrust_lever),
    Own(eicas_variables.left_spoiler),      Own(eicas_variables.right_spoiler),
};
// clang-format on
static_assert(FollowsDeclaration(eicas_variables, kEicasLookupOrder));
}  // namespace

std::span<const LookupSlot> EicasLookupOrder() { return kEicasLookupOrder; }
