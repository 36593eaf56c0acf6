/*
 * Owns the overhead gauge's single state object, shared by reference through Overhead(), and lists
 * it beside the variable records as reset regions.
 */
#include "gauges/overhead/oh_state.h"
#include "gauges/overhead/oh_definition.h"

#include "gauges/overhead/oh_variables.h"

namespace {
constinit OverheadState g_overhead_state{};

constexpr StateRegion kOhStateRegions[] = {Region<g_overhead_state>(), Region<oh_variables>()};
}  // namespace

OverheadState& Overhead() { return g_overhead_state; }

std::span<const StateRegion> OhStateRegions() { return kOhStateRegions; }
