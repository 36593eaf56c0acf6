/*
 * Derives each legend's picture from its own inhibit word in the shared panel state, the same word
 * the matching switch handler passes on; the element itself is not consulted.
 */
#include "gauges/ground_proximity/gndp_elements.h"

#include "gauges/ground_proximity/inhibit_switches.h"
#include "state/panel_state.h"

double TORVIK_CALL GsInhibitLegend(GaugeElement*) { return InhibitLegendPicture(Panel().gpws_gs_inhibit); }

double TORVIK_CALL FlapInhibitLegend(GaugeElement*) { return InhibitLegendPicture(Panel().gpws_flap_inhibit); }

double TORVIK_CALL GearInhibitLegend(GaugeElement*) { return InhibitLegendPicture(Panel().gpws_gear_inhibit); }
