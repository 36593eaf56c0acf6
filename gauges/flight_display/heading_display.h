// The heading rose, the selected-heading marker on it and the selected-heading readout.
#pragma once

#include "gauges/flight_display/display_numbers.h"

struct PanelState;

inline constexpr uint32_t kSelectedHeadingLength = 3;

// The rose turns against the heading.
double HeadingRose(double heading_deg);
// The heading the display calls selected: the crew's selection while HDG HOLD is engaged (the
// simulator then holds another heading), else the autopilot's.
double SelectedHeading(const PanelState& panel, double autopilot_heading_deg);
double SelectedHeadingMarker(const PanelState& panel, double heading_deg, double autopilot_heading_deg);
NumberText SelectedHeadingText(const PanelState& panel, double autopilot_heading_deg);
