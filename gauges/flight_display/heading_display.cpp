/*
 * Computes heading angles and text from the host's headings and the panel's HDG HOLD state. Marker
 * angles are not wrapped: heading 90 with 120 selected gives 388.
 */
#include "gauges/flight_display/heading_display.h"

#include "state/panel_state.h"

double HeadingRose(double heading_deg) { return 359 - heading_deg; }

double SelectedHeading(const PanelState& panel, double autopilot_heading_deg) {
    return panel.hdg_hold_engaged != 0 ? panel.mcp_heading : autopilot_heading_deg;
}

double SelectedHeadingMarker(const PanelState& panel, double heading_deg, double autopilot_heading_deg) {
    return 359 - heading_deg + SelectedHeading(panel, autopilot_heading_deg) - 1;
}

NumberText SelectedHeadingText(const PanelState& panel, double autopilot_heading_deg) {
    const double heading = SelectedHeading(panel, autopilot_heading_deg);
    // Exactly 0 is shown as 360, while 7 is padded to 007.
    return {"%03d", IntegerPart(heading == 0 ? 360 : heading)};
}
