/*
 * Holds the one EFIS panel state, handed out by reference, and lists it as a state region.
 */
#include "gauges/flight_display/gs_state.h"
#include "gauges/flight_display/gs_definition.h"

namespace {
constinit EfisPanelState g_efis_panel_state{};

constexpr StateRegion kGsStateRegions[] = {Region<g_efis_panel_state>()};
}  // namespace

EfisPanelState& EfisPanel() { return g_efis_panel_state; }

std::span<const StateRegion> GsStateRegions() { return kGsStateRegions; }
