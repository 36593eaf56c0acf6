/*
 * Checks the tables and formulas behind the VNAV and FLCH vertical profiles as plain functions,
 * without a panel or events. The climb and descent schedules map altitude and airspeed to a rate
 * and a speed, and return no value when no row matches. The remaining tests cover the arithmetic
 * applied around them: the descent rate, the FLCH reduction, the weight factor and the climb
 * correction that uses it. Results are truncated rather than rounded, so many cases sit just
 * beside a boundary.
 */
#include "gauges/autopilot/vnav_schedule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "gauges/autopilot/mode_step.h"

namespace {

struct BandCase {
    double altitude_ft;
    double airspeed_kt;
    int32_t vs_fpm;
    // Knots in the lower bands and hundredths of Mach in the higher ones, so 315 is 315 kt and 74
    // is Mach .74.
    uint32_t speed;
};

// Every band of the climb table at and just beside its edges.
TEST(ClimbSchedule, EachBandGivesItsRateAndSpeed) {
    // The edges are not uniform: 3000 and 10000 ft belong to the band below them, while 15000 ft
    // and the higher edges belong to the band above. Between 10000 and 15000 ft the airspeed also
    // counts, with 1500 ft/min below 300 kt and 2700 from 300 kt.
    const BandCase cases[] = {
        {0, 250, 3500, 200},       {3000, 250, 3500, 200},    {3000.5, 250, 3000, 250},
        {10000, 250, 3000, 250},   {10000.5, 299, 1500, 315}, {12000, 290, 1500, 315},
        {12000, 300, 2700, 315},   {14999, 320, 2700, 315},   {15000, 290, 2500, 310},
        {19999, 290, 2500, 310},   {20000, 290, 2300, 310},   {23999, 290, 2300, 310},
        {24000, 290, 2000, 74},    {26999, 290, 2000, 74},    {27000, 290, 1800, 80},
        {31999, 290, 1800, 80},    {32000, 290, 1100, 83},    {34999, 290, 1100, 83},
        {35000, 290, 900, 83},     {41000, 290, 900, 83},     {-200, 150, 3500, 200},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "A = " << c.altitude_ft << ", V = " << c.airspeed_kt);
        const auto target = ClimbSchedule(c.altitude_ft, c.airspeed_kt);
        // Stops the test here on an empty result, since the next lines dereference the optional.
        ASSERT_TRUE(target.has_value());
        EXPECT_EQ(target->vs_fpm, c.vs_fpm);
        EXPECT_EQ(target->speed, c.speed);
    }
}

// 0x340 = 257.2 m/s: 257.2 x 9.7192 x 0.01 = 24.99..., x = 24, D = -2400.
TEST(DescentSchedule, EachBandGivesItsRateAndSpeed) {
    const double speed_ms = 257.2;
    const int32_t d = -2400;
    // Two altitude bands ease the descent to -500 while the aircraft is too fast: above 10000 and
    // below 11000 ft from 255 kt, and above 3000 up to 3800 ft from 205 kt. One knot less gives
    // the full rate d.
    const BandCase cases[] = {
        {36000, 290, d, 83},      {32000, 290, d, 83},       {31999, 290, d, 78},   {27000, 290, d, 78},
        {26999, 290, d, 74},      {24000, 290, d, 74},       {23999, 290, d, 310},  {11000, 290, d, 310},
        {10999, 255, -500, 240},  {10500, 300, -500, 240},   {10500, 254, d, 245},  {10000, 300, d, 245},
        {3801, 300, d, 245},      {3800, 205, -500, 195},    {3500, 204, d, 195},   {3000.5, 210, -500, 195},
        {3000, 250, d, 195},      {500, 250, d, 195},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "A = " << c.altitude_ft << ", V = " << c.airspeed_kt);
        const auto target = DescentSchedule(c.altitude_ft, c.airspeed_kt, speed_ms);
        ASSERT_TRUE(target.has_value());
        EXPECT_EQ(target->vs_fpm, c.vs_fpm);
        EXPECT_EQ(target->speed, c.speed);
    }
}

TEST(DescentSchedule, AnAirspeedThatIsNotANumberMatchesNoSpeedBandedRow) {
    // Every ordered comparison with NaN is false, so a row with an airspeed limit cannot match on
    // either side of it.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(DescentSchedule(10500, nan, 257.2).has_value());
    EXPECT_FALSE(ClimbSchedule(12000, nan).has_value());
    EXPECT_FALSE(ClimbSchedule(nan, 250).has_value());
    // Bands without a speed condition do not care.
    EXPECT_TRUE(ClimbSchedule(5000, nan).has_value());
}

TEST(DescentRate, IsFiveFeetPerMinutePerKnotInWholeHundreds) {
    struct Case {
        double speed_ms;
        int32_t rate;
    };
    // 9.7192 is 5 x 1.94384, the knots in one metre per second. Multiplying by 0.01 turns feet per
    // minute into hundreds before truncation.
    const Case cases[] = {
        {257.2, -2400},  // 257.2 x 9.7192 x 0.01 = 24.99: 24 hundreds
        {0, 0},
        {103, -1000},    // 103 x 9.7192 x 0.01 = 10.01
        {102.8, -900},   // 9.99: truncated, not rounded
        {1100, -600},    // 106.9 -> 106, of which only 6 hundreds are kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed_ms);
        EXPECT_EQ(DescentRate(c.speed_ms), c.rate);
    }
}

TEST(DescentRate, AbsurdSpeedsStayDefined) {
    EXPECT_EQ(DescentRate(std::numeric_limits<double>::quiet_NaN()), 0);
    // Converting a double that does not fit an integer is undefined in C++, so the value has to be
    // limited first. Only the range is checked: two digits of hundreds can give at most 9900.
    const int32_t huge = DescentRate(1e300);
    EXPECT_LE(huge, 0);
    EXPECT_GE(huge, -9900);
}

TEST(FlchClimbRate, IsFourFifthsTruncated) {
    EXPECT_EQ(FlchClimbRate(1500), 1200);
    EXPECT_EQ(FlchClimbRate(2700), 2160);
    EXPECT_EQ(FlchClimbRate(1), 0);
    EXPECT_EQ(FlchClimbRate(-501), -400);  // toward zero
}

TEST(ClimbWeightCorrection, FollowsTheFormulaInDoubles) {
    struct Case {
        int32_t vs;
        double factor;
        int32_t corrected;
    };
    // The correction is (1.68 - 0.005 x factor) x rate x 0.01, truncated to whole hundreds. At 136
    // the result hangs on the last bit of a double, so regrouping the terms or using float could
    // turn 1400 into 1500.
    const Case cases[] = {
        {1500, 37, 2200},   // 1.495 x 1500 x 0.01 = 22.425 -> 22
        {3500, 37, 5200},   // 52.325 -> 52
        {1500, 80, 1900},   // 1.28 x 15 = 19.2
        // At 136 the factor 1.68 - 0.68 is a hair below 1 in doubles: 14.999... truncates to 14.
        {1500, 136, 1400},
        {1200, 136, 1100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vs << " at " << c.factor);
        EXPECT_EQ(ClimbWeightCorrection(c.vs, c.factor), c.corrected);
    }
}

TEST(ClimbWeightCorrection, KeepsOnlyTheLastTwoDigitsOfHundreds) {
    // At factor 100: 1.18 x 9000 x 0.01 = 106.2 -> 106, of which 6 hundreds are kept.
    EXPECT_EQ(ClimbWeightCorrection(9000, 100), 600);
}

TEST(WeightFactor, IsAThousandthOfTheWeightWithinItsLimits) {
    EXPECT_EQ(WeightFactor(80000), 80);
    // 1000 / 1000 = 1 is raised to the lower limit of 37, as is a negative weight; 500 is lowered
    // to 136.
    EXPECT_EQ(WeightFactor(1000), 37);
    EXPECT_EQ(WeightFactor(500000), 136);
    EXPECT_EQ(WeightFactor(-5), 37);
}

}  // namespace
