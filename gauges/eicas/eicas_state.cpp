/*
 * Owns the gauge's single state object, hands out references to it, and lists it with the variable
 * records as the regions to reset.
 */
#include "gauges/eicas/eicas_state.h"
#include "gauges/eicas/eicas_definition.h"

#include "gauges/eicas/eicas_variables.h"

namespace {
constinit EicasState g_eicas_state{};

constexpr StateRegion kEicasStateRegions[] = {Region<g_eicas_state>(), Region<eicas_variables>()};
}  // namespace

EicasState& Eicas() { return g_eicas_state; }

N2ExceedanceHolds& ModuleN2ExceedanceHolds() { return g_eicas_state.engine.n2; }

std::span<const StateRegion> EicasStateRegions() { return kEicasStateRegions; }
