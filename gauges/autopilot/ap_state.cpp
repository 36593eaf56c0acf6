/*
 * Owns the autopilot's single state object and lists it, together with the variable records, as
 * the regions the module's reset covers.
 */
#include "gauges/autopilot/ap_state.h"
#include "gauges/autopilot/ap_definition.h"

#include "gauges/autopilot/ap_variables.h"

namespace {
constinit AutopilotState g_autopilot_state{};

constexpr StateRegion kApStateRegions[] = {Region<g_autopilot_state>(), Region<ap_variables>()};
}  // namespace

AutopilotState& Autopilot() { return g_autopilot_state; }

std::span<const StateRegion> ApStateRegions() { return kApStateRegions; }
