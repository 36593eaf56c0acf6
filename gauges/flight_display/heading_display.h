// The heading rose, the selected-heading marker on it and the selected-heading readout.
#pragma once

#include "gauges/flight_display/display_numbers.h"

inline constexpr uint32_t kSelectedHeadingLength = 3;

// The rose turns against the heading.
double HeadingRose(double heading_deg);
// The shared words of the mode control panel the selected heading reads, named as the panel state
// names them.
struct HeadingSelectionWords {
    int32_t hdg_hold_engaged = 0;
    double mcp_heading = 0;  // degrees, the crew's selection
};

// The heading the display calls selected: the crew's selection while HDG HOLD is engaged (the
// simulator then holds another heading), else the autopilot's.
double SelectedHeading(const HeadingSelectionWords& words, double autopilot_heading_deg);
double SelectedHeadingMarker(const HeadingSelectionWords& words, double heading_deg, double autopilot_heading_deg);
NumberText SelectedHeadingText(const HeadingSelectionWords& words, double autopilot_heading_deg);
