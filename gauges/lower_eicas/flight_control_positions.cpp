/*
 * Converts raw control-surface, trim and pressure values into pointer positions, readout texts and
 * overlay frames for the FCTL page. The functions are stateless, so each result depends on its
 * arguments alone. The right ailerons and the elevator change sign on the way to their sliders,
 * while the left ailerons and the rudder keep theirs.
 */
#include "gauges/lower_eicas/flight_control_positions.h"

#include <cmath>

#include "module/numbers.h"
#include "module/pictures.h"
#include "module/simulator_units.h"

namespace {
constexpr double kSpoilerScale = 0.006103515625;  // 100 / 16384
constexpr double kSpoilerRetracted = -100;
constexpr double kStabilizerUnits = 7;
constexpr double kTwoDigitStabilizer = 10;
constexpr double kRudderTrimUnits = 15;
constexpr double kTwoDigitTrim = 10;
}  // namespace

// Half deflection, 8192, gives 50 - 100 = -50.
double SpoilerPosition(double spoiler) { return spoiler * kSpoilerScale + kSpoilerRetracted; }

// Exactly 300 kt still passes the aileron through. An airspeed that reads NaN fails the comparison
// and gives 0.
double LeftOutboardAileron(double left_aileron_pct, double indicated_airspeed_kt) {
    return indicated_airspeed_kt <= kOutboardAileronLockoutKt ? left_aileron_pct : 0;
}

double RightOutboardAileron(double right_aileron_pct, double indicated_airspeed_kt) {
    return indicated_airspeed_kt <= kOutboardAileronLockoutKt ? -right_aileron_pct : 0;
}

double LeftFlaperon(double left_aileron_pct) { return left_aileron_pct; }
double RightFlaperon(double right_aileron_pct) { return -right_aileron_pct; }
double ElevatorPosition(double elevator_pct) { return -elevator_pct; }
double RudderPosition(double rudder_pct) { return rudder_pct; }

SynopticText StabilizerText(double stabilizer_trim) {
    // The trim runs from -1 to 1 around neutral, so adding 1 before scaling puts neutral
    // mid-scale: 8192 gives (0.5 + 1) * 7 = 10.5.
    const double units = (stabilizer_trim * kFractionPerRawUnit + 1) * kStabilizerUnits;
    return units >= kTwoDigitStabilizer ? PrintedText(units, "%.2f", units) : PrintedText(units, " %.2f", units);
}

SynopticText RudderTrimText(double rudder_trim_pct) {
    const double units = rudder_trim_pct * 0.01 * kRudderTrimUnits;
    // The sign becomes the letter, so the magnitude is negated before printing: -80 percent is -12
    // units, shown as "L12.0". The text holds whole units only, while the result keeps the
    // fraction: 23 percent prints "R 3.0" and returns 3.45.
    if (units <= -kTwoDigitTrim) return PrintedText(-units, "L%2d.0", TruncateToInt32(-units));
    if (units < 0) return PrintedText(-units, "L %1d.0", TruncateToInt32(-units));
    if (units >= kTwoDigitTrim) return PrintedText(units, "R%2d.0", TruncateToInt32(units));
    if (units > 0) return PrintedText(units, "R %1d.0", TruncateToInt32(units));
    // Zero, and a NaN that no comparison above admits: the centred trim.
    return PrintedText(0, " %1d.00", 0);
}

double HydraulicLossOverlayFrame(double left_pressure, double right_pressure, double centre_pressure) {
    // The comparisons are strict, so one system at exactly one unit, or reading NaN, keeps the
    // crosses hidden.
    const bool all_lost = left_pressure * kFractionPerRawUnit < 1 && right_pressure * kFractionPerRawUnit < 1 &&
                          centre_pressure * kFractionPerRawUnit < 1;
    return all_lost ? 0 : kHiddenPicture;
}
