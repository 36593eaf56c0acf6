// The two flight director switches (day and night pictures), whose position the autoland reads.
#pragma once

#include <cstdint>

// Each keeps the switch position in fd_switch_value for the autoland; night_artwork picks which of
// the two shows.
double FdSwitchDayPicture(double& fd_switch_value, int32_t night_artwork, double switch_position);
double FdSwitchNightPicture(double& fd_switch_value, int32_t night_artwork, double switch_position);
