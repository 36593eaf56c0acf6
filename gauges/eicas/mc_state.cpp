/*
 * Owns the master lights' single state object, handed out by reference and described as a state
 * region.
 */
#include "gauges/eicas/mc_state.h"
#include "gauges/eicas/mc_definition.h"

namespace {
constinit MasterLightState g_master_lights{};

constexpr StateRegion kMcStateRegions[] = {Region<g_master_lights>()};
}  // namespace

MasterLightState& MasterLights() { return g_master_lights; }

std::span<const StateRegion> McStateRegions() { return kMcStateRegions; }
