/*
 * Turns vertical speed into a needle rotation and into climb or descent digits. These rules take
 * ft/min, so a raw value goes through TextVerticalSpeedFpm or NeedleVerticalSpeedFpm first. The
 * two digit rules cover opposite signs, so at most one of them shows a number.
 */
#include "gauges/flight_display/vertical_speed.h"

#include <cmath>

namespace {
constexpr const char* kFourBlanks = "    ";
constexpr double kDigitsFromFpm = 390;

// n x 50 for n whole fifties: the product stays within the 32-bit range however large n is.
int32_t Fifties(double rate_fpm, double per_fifty) {
    return TruncateToInt32(static_cast<double>(IntegerPart(rate_fpm * per_fifty)) * 50);
}
}  // namespace

double TextVerticalSpeedFpm(double vertical_speed_raw) { return vertical_speed_raw * 0.76884375; }

double NeedleVerticalSpeedFpm(double vertical_speed_raw) { return vertical_speed_raw * 0.7689468503937007; }

double VerticalSpeedNeedle(double vertical_speed_fpm) {
    const double rate = Limit(std::fabs(vertical_speed_fpm), 0, 6000);
    double needle;
    if (rate <= 1000) {
        needle = rate * 0.052;
    } else if (rate <= 2000) {
        // Each segment starts where the one before ends: 52 at 1000, 66 at 2000, 69 at 4000, and
        // 72 at the 6000 limit. A rate of 1500 gives 52 + 7 = 59.
        needle = 52 + (rate - 1000) * 0.014;
    } else if (rate <= 4000) {
        needle = 66 + (rate - 2000) * 0.0015;
    } else {
        needle = 69 + (rate - 4000) * 0.0015;
    }
    return vertical_speed_fpm < 0 ? -needle : needle;
}

NumberText ClimbRateText(double vertical_speed_fpm) {
    // Exactly 390 stays blank; 391 is 7.82 fifties and shows 350.
    if (vertical_speed_fpm > kDigitsFromFpm) return {"%4d", Fifties(vertical_speed_fpm, 0.02)};
    return {kFourBlanks};
}

NumberText DescentRateText(double vertical_speed_fpm) {
    // The negative factor makes the digits positive: -430 gives 8.6 fifties and shows 400, without
    // a minus sign.
    if (vertical_speed_fpm < -kDigitsFromFpm) return {"%4d", Fifties(vertical_speed_fpm, -0.02)};
    return {kFourBlanks};
}
