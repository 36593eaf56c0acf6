/*
 * Owns the gauge's single state object and lists it with the variable records as the regions to
 * reset.
 */
#include "gauges/flight_display/pfd_state.h"
#include "gauges/flight_display/pfd_definition.h"

#include "gauges/flight_display/pfd_variables.h"

namespace {
constinit PfdState g_pfd_state{};

constexpr StateRegion kPfdStateRegions[] = {Region<g_pfd_state>(), Region<pfd_variables>()};
}  // namespace

PfdState& Pfd() { return g_pfd_state; }

std::span<const StateRegion> PfdStateRegions() { return kPfdStateRegions; }
