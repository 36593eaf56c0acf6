// The speed and vertical-speed schedules VNAV and FLCH fly by altitude band, and the corrections
// applied to a climb rate.
#pragma once

#include <cstdint>
#include <optional>

struct ScheduleTarget {
    int32_t vs_fpm;
    uint32_t speed;  // knots, or Mach x 100 when below 100
};

// The first row of the climb table that matches, if any.
std::optional<ScheduleTarget> ClimbSchedule(double present_altitude_ft, double airspeed_kt);
// The first row of the descent table that matches, if any.
std::optional<ScheduleTarget> DescentSchedule(double present_altitude_ft, double airspeed_kt, double descent_speed_ms);

// D: five feet per minute per knot of the descent speed, in whole hundreds, negative.
int32_t DescentRate(double descent_speed_ms);
// FLCH climbs at four fifths of the schedule.
int32_t FlchClimbRate(int32_t vs_fpm);
// A light aircraft climbs faster than the table: up to 1.495 times at factor 37.
int32_t ClimbWeightCorrection(int32_t vs_fpm, double weight_factor);
