/*
 * Owns the gauge's one autobrake state and lists what a reset covers.
 */
#include "gauges/eicas/abk_state.h"
#include "gauges/eicas/abk_definition.h"

#include "gauges/eicas/abk_variables.h"

namespace {
constinit AutobrakeState g_autobrake_state{};

// State kept outside these two objects would be missed by a reset.
constexpr StateRegion kAbkStateRegions[] = {Region<g_autobrake_state>(), Region<abk_variables>()};
}  // namespace

AutobrakeState& Autobrake() { return g_autobrake_state; }

std::span<const StateRegion> AbkStateRegions() { return kAbkStateRegions; }
