// The two flight director switches (day and night pictures), whose position the autoland reads.
#pragma once

struct PanelState;

double FdSwitchDayPicture(PanelState& panel, double switch_position);
double FdSwitchNightPicture(PanelState& panel, double switch_position);
