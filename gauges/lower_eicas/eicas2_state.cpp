/*
 * Owns the gauge's persistent words and lists them together with its variable records, so that one
 * reset covers both.
 */
#include "gauges/lower_eicas/eicas2_state.h"
#include "gauges/lower_eicas/eicas2_definition.h"

#include "gauges/lower_eicas/eicas2_variables.h"

namespace {
constinit Eicas2State g_eicas2_state{};

constexpr StateRegion kEicas2StateRegions[] = {Region<g_eicas2_state>(), Region<eicas2_variables>()};
}  // namespace

Eicas2State& Eicas2() { return g_eicas2_state; }

std::span<const StateRegion> Eicas2StateRegions() { return kEicas2StateRegions; }
