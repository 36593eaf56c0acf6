// The vertical-speed needle and the climb- and descent-rate digits.
#pragma once

#include "gauges/flight_display/display_numbers.h"

inline constexpr uint32_t kRateDigitsLength = 4;

// The vertical speed in ft/min from its variable (1/256 m/s): the readouts and the minimums alert use
// one factor, the needle a slightly different one.
double TextVerticalSpeedFpm(double vertical_speed_raw);
double NeedleVerticalSpeedFpm(double vertical_speed_raw);

// The needle's rotation: limited to +-6000 ft/min on a scale that is finest near level flight.
double VerticalSpeedNeedle(double vertical_speed_fpm);

// The digits show the rate in whole 50 ft/min beyond 390 ft/min, else four blanks.
NumberText ClimbRateText(double vertical_speed_fpm);
NumberText DescentRateText(double vertical_speed_fpm);
