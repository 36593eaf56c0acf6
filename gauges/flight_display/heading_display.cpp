/*
 * Works out the heading rose angle, the selected-heading marker and its readout.
 */
#include "gauges/flight_display/heading_display.h"

double HeadingRose(double heading_deg) { return 359 - heading_deg; }

double SelectedHeading(const HeadingSelectionWords& words, double autopilot_heading_deg) {
    return words.hdg_hold_engaged != 0 ? words.mcp_heading : autopilot_heading_deg;
}

double SelectedHeadingMarker(const HeadingSelectionWords& words, double heading_deg, double autopilot_heading_deg) {
    // With heading 90 and selected heading 100 this gives 359 - 90 + 100 - 1 = 368; the sum is not
    // wrapped.
    return 359 - heading_deg + SelectedHeading(words, autopilot_heading_deg) - 1;
}

NumberText SelectedHeadingText(const HeadingSelectionWords& words, double autopilot_heading_deg) {
    const double heading = SelectedHeading(words, autopilot_heading_deg);
    return {"%03d", IntegerPart(heading == 0 ? 360 : heading)};
}
