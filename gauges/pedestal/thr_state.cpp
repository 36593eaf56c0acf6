/*
 * Owns the control stand's single state object and lists it with the variable records as the
 * regions the module's reset covers.
 */
#include "gauges/pedestal/thr_state.h"
#include "gauges/pedestal/thr_definition.h"

#include "gauges/pedestal/thr_variables.h"

namespace {
constinit ControlStandState g_control_stand_state{};

constexpr StateRegion kThrStateRegions[] = {Region<g_control_stand_state>(), Region<thr_variables>()};
}  // namespace

ControlStandState& ControlStand() { return g_control_stand_state; }

std::span<const StateRegion> ThrStateRegions() { return kThrStateRegions; }
