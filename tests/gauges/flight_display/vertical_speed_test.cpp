// The vertical-speed needle and the climb- and descent-rate digits.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "gauges/flight_display/vertical_speed.h"
#include "tests/gauges/flight_display/number_text.h"

namespace {

// Three straight pieces, mirrored for descent: 52 units for the first 1000 ft/min, 14 for the next
// 1000 and 6 for the 4000 after that, then held at 72. So 1500 gives 52 + 7 = 59.
TEST(VerticalSpeed, NeedleScaleIsFinestNearLevelFlight) {
    struct Case {
        double fpm, needle;
    };
    const Case cases[] = {
        {0, 0},      {500, 26},    {1000, 52},   {1500, 59},   {2000, 66},  {3000, 67.5},
        {4000, 69},  {5000, 70.5}, {6000, 72},   {9000, 72},   {-1000, -52}, {-2000, -66},
        {-6000, -72}, {-1e300, -72},
    };
    for (const Case& c : cases) EXPECT_NEAR(VerticalSpeedNeedle(c.fpm), c.needle, 1e-9) << c.fpm;
}

TEST(VerticalSpeed, TheTwoFactorsFromTheVariable) {
    EXPECT_DOUBLE_EQ(TextVerticalSpeedFpm(256), 256 * 0.76884375);
    EXPECT_DOUBLE_EQ(NeedleVerticalSpeedFpm(256), 256 * 0.7689468503937007);
}

// The rate is cut down to n whole fifties: 2490 has n = 49 and reads 2450. Exactly 390 is still
// blank in both directions. The blank text is four spaces, not an empty string.
TEST(VerticalSpeed, DigitsShowWholeFiftiesBeyond390FeetPerMinute) {
    struct Case {
        double fpm;
        const char* climb;
        const char* descent;
    };
    const Case cases[] = {
        {-395, "    ", " 350"},  // n = 7
        {-389, "    ", "    "},
        {-390, "    ", "    "},
        {-1234, "    ", "1200"},
        {395, " 350", "    "},
        {390, "    ", "    "},
        {2490, "2450", "    "},
        {0, "    ", "    "},
        // Huge rates keep to four characters, and n x 50 never overflows.
        {1e300, "2147", "    "},
        {-1e300, "    ", "2147"},
        {1e9, "1000", "    "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fpm);
        EXPECT_EQ(Rendered(ClimbRateText(c.fpm), kRateDigitsLength), c.climb);
        EXPECT_EQ(Rendered(DescentRateText(c.fpm), kRateDigitsLength), c.descent);
    }
    // NaN is neither above 390 nor below -390, so both texts must stay blank.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(Rendered(ClimbRateText(nan), kRateDigitsLength), "    ");
    EXPECT_EQ(Rendered(DescentRateText(nan), kRateDigitsLength), "    ");
}

}  // namespace
