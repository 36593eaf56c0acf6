/*
 * Defines the gauge's variable records and their look-up order. A compile-time check ties that
 * order to the struct's declaration, so both must be rearranged together.
 */
#include "gauges/pedestal/thr_variables.h"

constinit ThrVariables thr_variables{};

namespace {
// clang-format off
constexpr LookupSlot kThrLookupOrder[] = {
    Own(thr_variables.left_thrust_lever), Own(thr_variables.right_thrust_lever), Own(thr_variables.refreshed_only),
    Own(thr_variables.tick_counter),      Own(thr_variables.autopilot_engaged),
};
// clang-format on
static_assert(FollowsDeclaration(thr_variables, kThrLookupOrder));
}  // namespace

std::span<const LookupSlot> ThrLookupOrder() { return kThrLookupOrder; }
