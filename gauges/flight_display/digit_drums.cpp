#include "gauges/flight_display/digit_drums.h"

#include <cstdint>

#include "gauges/flight_display/display_numbers.h"

namespace {
constexpr double kSlowestSpeed = 30;

double SpeedReading(double airspeed_kt) { return airspeed_kt < kSlowestSpeed ? kSlowestSpeed : airspeed_kt; }

// The units drum turns all the time: ten steps of a tenth of a knot per digit.
double SpeedRolling(double v) { return 100 - Remainder(v * 10, 100); }

// A speed drum above the units: still at (10 - d) x 10 on its digit d, rolling with the units drum
// while every digit below it shows 9.
double SpeedDrum(double v, bool rolling, double digit_scale) {
    const int32_t d = Remainder(v * digit_scale, 10);
    if (rolling) return SpeedRolling(v) + (9 - d) * 10;
    return (10 - d) * 10;
}

// An altitude drum above the twenties: still at (10 - d) x 100 on its digit d, rolling in the last
// ten feet before the digit changes.
double AltitudeDrum(double v, bool rolling, double digit_scale) {
    const int32_t d = Remainder(v * digit_scale, 10);
    if (rolling) return 1000 - Remainder(v, 100) * 10 + (9 - d) * 100;
    return (10 - d) * 100;
}
}  // namespace

double SpeedUnitsDrum(double airspeed_kt) { return SpeedRolling(SpeedReading(airspeed_kt)); }

double SpeedTensDrum(double airspeed_kt) {
    const double v = SpeedReading(airspeed_kt);
    return SpeedDrum(v, Remainder(v, 10) == 9, 0.1);
}

double SpeedHundredsDrum(double airspeed_kt) {
    const double v = SpeedReading(airspeed_kt);
    return SpeedDrum(v, Remainder(v, 100) == 99, 0.01);
}

double AltitudeTwentiesDrum(double altitude_ft) { return 100 - Remainder(altitude_ft, 100); }

double AltitudeHundredsDrum(double altitude_ft) {
    return AltitudeDrum(altitude_ft, Remainder(altitude_ft * 0.1, 10) == 9, 0.01);
}

double AltitudeThousandsDrum(double altitude_ft) {
    return AltitudeDrum(altitude_ft, Remainder(altitude_ft * 0.1, 100) == 99, 0.001);
}

double AltitudeTenThousandsDrum(double altitude_ft) {
    return AltitudeDrum(altitude_ft, Remainder(altitude_ft * 0.1, 1000) == 999, 0.0001);
}
