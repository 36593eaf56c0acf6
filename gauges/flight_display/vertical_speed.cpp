#include "gauges/flight_display/vertical_speed.h"
#include "module/simulator_units.h"

#include <cmath>
#include <iterator>

namespace {
constexpr const char* kFourBlanks = "    ";
constexpr double kDigitsFromFpm = 390;

// The needle's scale, climb and descent alike: fine up to 1000 ft/min, coarser to 2000, coarsest
// beyond. Each segment starts at start_fpm with the needle at needle_at_start.
struct NeedleSegment {
    double up_to_fpm;
    double needle_at_start;
    double start_fpm;
    double needle_per_fpm;
};
// clang-format off
constexpr NeedleSegment kNeedleSegments[] = {
    // up to   needle  from   needle per ft/min
    {1000,     0,      0,     0.052},
    {2000,     52,     1000,  0.014},
    {4000,     66,     2000,  0.0015},
    {6000,     69,     4000,  0.0015},
};
// clang-format on

// n x 50 for n whole fifties: the product stays within the 32-bit range however large n is.
int32_t Fifties(double rate_fpm, double per_fifty) {
    return TruncateToInt32(static_cast<double>(IntegerPart(rate_fpm * per_fifty)) * 50);
}
}  // namespace

double TextVerticalSpeedFpm(double vertical_speed_raw) {
    return vertical_speed_raw * kFeetPerMinutePerVerticalSpeedUnit;
}

double NeedleVerticalSpeedFpm(double vertical_speed_raw) {
    return vertical_speed_raw * kExactFeetPerMinutePerVerticalSpeedUnit;
}

double VerticalSpeedNeedle(double vertical_speed_fpm) {
    const double rate = Limit(std::fabs(vertical_speed_fpm), 0, 6000);
    // The first row whose end the rate does not pass; the last row takes any other rate.
    const NeedleSegment* segment = &kNeedleSegments[std::size(kNeedleSegments) - 1];
    for (const NeedleSegment& row : kNeedleSegments) {
        if (rate <= row.up_to_fpm) {
            segment = &row;
            break;
        }
    }
    const double needle = segment->needle_at_start + (rate - segment->start_fpm) * segment->needle_per_fpm;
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
