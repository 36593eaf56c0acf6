/*
 * Computes the positions and digits of the speed display from plain numbers, keeping no state
 * between calls. MachNumber feeds both the Mach readout and, in Mach hold, the selected-speed
 * marker, so the two share one scaling. LimitSpeed picks the limit that SpeedLimitMarker turns
 * into an offset from the present speed.
 */
#include "gauges/flight_display/speed_tape.h"

namespace {
constexpr double kTapeTop = 960;
constexpr double kSlowestSpeed = 30;
constexpr double kSelectedMarkerLimit = 60;
constexpr double kLimitMarkerLimit = 77;
}  // namespace

// A raw value of 20480 is Mach 1: 20480 x 3.2 = 65536.
double MachNumber(double mach_raw) { return mach_raw * 3.2 / 65536; }

double SpeedTape(double airspeed_kt) {
    if (airspeed_kt > 600) return 360;
    // The tape runs downward from 960: 30 kt gives 930, 250 kt gives 710. At 600 kt this reaches
    // 360, so the stop above joins without a jump.
    return kTapeTop - (airspeed_kt < kSlowestSpeed ? kSlowestSpeed : airspeed_kt);
}

double SelectedSpeedMarker(const SelectedSpeedMarkerInputs& in) {
    // Positive when the present speed is above the selected one. Mach is compared in thousandths:
    // 0.80 against a selected 0.78 gives 20.
    const double difference = in.mach_hold == 0 ? in.airspeed_kt - in.selected_airspeed_kt
                                                : MachNumber(in.mach_raw) * 1000 - in.selected_mach * 1000;
    return Limit(difference, -kSelectedMarkerLimit, kSelectedMarkerLimit);
}

double LimitSpeed(const SpeedLimitInputs& in) {
    double limit = in.maximum_speed_128ths_kt * 0.0078125;
    // Later assignments replace earlier ones, so any non-zero flap position overrides both the
    // maximum speed and the gear's 210.
    if (in.gear_extension != 0) limit = 210;
    const double f = in.flap_position;
    if (f != 0) limit = 280;
    // The first flap detent (up to 2053) keeps 280; each later band falls from its placard speed.
    if (f > 2053 && f <= 6147) {
        // At the band's end, 6147, the fall is 4101 x 0.004877 = 20, which gives 240, the figure
        // the next band starts from.
        limit = 260 - (f - 2046) * 0.00487685930260912;
    } else if (f > 6147 && f <= 10241) {
        limit = 240 - (f - 6140) * 0.00487685930260912;
    } else if (f > 10241 && f <= 12288) {
        limit = 230 - (f - 10234) * 0.004868549172346641;
    } else if (f > 12288 && f <= 14335) {
        limit = 205 - (f - 12281) * 0.004868549172346641;
    } else if (f > 14335) {
        limit = 190 - (f - 14335) * 0.004885197850512946;
    }
    return limit;
}

double SpeedLimitMarker(const SpeedLimitInputs& in) {
    // The sign is the reverse of the selected-speed marker's: a limit of 210 at 250 kt gives -40.
    return Limit(LimitSpeed(in) - in.airspeed_kt, -kLimitMarkerLimit, kLimitMarkerLimit);
}

NumberText MachReadoutText(double mach_raw) { return {".%02d", IntegerPart(MachNumber(mach_raw) * 100)}; }

NumberText SelectedSpeedText(double mach_hold, double selected_mach, double selected_airspeed_kt) {
    if (mach_hold != 0) return {".%02d", IntegerPart(selected_mach * 100)};
    return {"%03d", IntegerPart(selected_airspeed_kt)};
}
