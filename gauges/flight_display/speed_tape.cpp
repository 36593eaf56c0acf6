/*
 * Computes the speed tape's position, the marker offsets beside it and the Mach and selected-speed
 * texts from values passed in, keeping no state. Marker offsets are differences from the present
 * speed, clamped so that a marker stops at its limit.
 */
#include "gauges/flight_display/speed_tape.h"

#include <limits>

namespace {
constexpr double kTapeTop = 960;
constexpr double kSlowestSpeed = 30;
constexpr double kSelectedMarkerLimit = 60;
constexpr double kLimitMarkerLimit = 77;

// The flap placard speeds by lever position: the first detent (up to 2053) keeps 280 kt; in each
// later band the limit falls from its placard speed as the flaps run out.
struct FlapBand {
    double above;
    double up_to;
    double placard_kt;
    double origin;
    double kt_per_unit;
};
// Infinity leaves the last band open, so a flap position above 14335 always finds a band.
constexpr double kBeyondFullFlap = std::numeric_limits<double>::infinity();
// clang-format off
constexpr FlapBand kFlapBands[] = {
    // above  up to            placard  from    kt per unit
    {2053,    6147,            260,     2046,   0.00487685930260912},
    {6147,    10241,           240,     6140,   0.00487685930260912},
    {10241,   12288,           230,     10234,  0.004868549172346641},
    {12288,   14335,           205,     12281,  0.004868549172346641},
    {14335,   kBeyondFullFlap, 190,     14335,  0.004885197850512946},
};
// clang-format on
}  // namespace

// A raw value of 16384 gives Mach 0.8.
double MachNumber(double mach_raw) { return mach_raw * 3.2 / 65536; }

double SpeedTape(double airspeed_kt) {
    // The tape stops at both ends: 100 kt gives 860, 20 kt counts as 30 and gives 930, and above
    // 600 kt it stays at 360.
    if (airspeed_kt > 600) return 360;
    return kTapeTop - (airspeed_kt < kSlowestSpeed ? kSlowestSpeed : airspeed_kt);
}

double SelectedSpeedMarker(const SelectedSpeedMarkerInputs& in) {
    // In Mach the difference is counted in thousandths, so Mach 0.80 against a selected 0.78 gives
    // 20.
    const double difference = in.mach_hold == 0 ? in.airspeed_kt - in.selected_airspeed_kt
                                                : MachNumber(in.mach_raw) * 1000 - in.selected_mach * 1000;
    return Limit(difference, -kSelectedMarkerLimit, kSelectedMarkerLimit);
}

double LimitSpeed(const SpeedLimitInputs& in) {
    double limit = in.maximum_speed_128ths_kt * 0.0078125;
    if (in.gear_extension != 0) limit = 210;
    const double f = in.flap_position;
    if (f != 0) limit = 280;
    for (const FlapBand& band : kFlapBands) {
        if (f > band.above && f <= band.up_to) {
            // At flap position 4000 the first band gives 260 - (4000 - 2046) x 0.004877, about
            // 250.5 kt.
            limit = band.placard_kt - (f - band.origin) * band.kt_per_unit;
            break;
        }
    }
    return limit;
}

double SpeedLimitMarker(const SpeedLimitInputs& in) {
    return Limit(LimitSpeed(in) - in.airspeed_kt, -kLimitMarkerLimit, kLimitMarkerLimit);
}

NumberText MachReadoutText(double mach_raw) { return {".%02d", IntegerPart(MachNumber(mach_raw) * 100)}; }

NumberText SelectedSpeedText(double mach_hold, double selected_mach, double selected_airspeed_kt) {
    if (mach_hold != 0) return {".%02d", IntegerPart(selected_mach * 100)};
    return {"%03d", IntegerPart(selected_airspeed_kt)};
}
