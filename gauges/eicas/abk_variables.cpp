/*
 * Defines the gauge's variable records and their lookup order, which the build checks against the
 * order declared in AbkVariables.
 */
#include "gauges/eicas/abk_variables.h"

constinit AbkVariables abk_variables{};

namespace {
constexpr LookupSlot kAbkLookupOrder[] = {
    Own(abk_variables.autobrake_switch),
    Own(abk_variables.flap_position),
    Own(abk_variables.on_ground),
    Own(abk_variables.speed_ms),
};
static_assert(FollowsDeclaration(abk_variables, kAbkLookupOrder));
}  // namespace

std::span<const LookupSlot> AbkLookupOrder() { return kAbkLookupOrder; }
