/*
 * Looks up the vertical speed and speed for an altitude band and adjusts climb rates for FLCH and
 * weight. ClimbSchedule and DescentSchedule both pass their table to FirstMatch, which returns the
 * first row whose band and speed condition fit. Descent rows may use a rate worked out from the
 * descent speed, so DescentSchedule computes it before the search. No state is kept; the caller
 * applies FlchClimbRate and then ClimbWeightCorrection.
 */
#include "gauges/autopilot/vnav_schedule.h"

#include <limits>

#include "module/numbers.h"

namespace {
struct AltitudeLimit {
    double feet;
    // Tells whether the limit itself belongs to the band, so that neighbouring rows can share a
    // number without both matching it.
    bool included;
};
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Infinite ends leave no gap: heights below sea level and above the top band still find a row.
constexpr AltitudeLimit kGround{-kInfinity, true};
constexpr AltitudeLimit kCeiling{kInfinity, true};
constexpr AltitudeLimit Over(double feet) { return {feet, false}; }
constexpr AltitudeLimit From(double feet) { return {feet, true}; }
constexpr AltitudeLimit Under(double feet) { return {feet, false}; }
constexpr AltitudeLimit UpTo(double feet) { return {feet, true}; }

enum class SpeedTest { kAny, kBelow, kAtLeast };
struct SpeedCondition {
    SpeedTest test;
    double knots;
};
constexpr SpeedCondition kAnySpeed{SpeedTest::kAny, 0};
constexpr SpeedCondition SpeedBelow(double knots) { return {SpeedTest::kBelow, knots}; }
constexpr SpeedCondition SpeedAtLeast(double knots) { return {SpeedTest::kAtLeast, knots}; }

// A row's vertical speed: a fixed rate, or the descent rate D of the moment.
struct RowRate {
    // When set, fpm is ignored and FirstMatch puts in the rate its caller passed.
    bool descent_rate;
    int32_t fpm;
};
constexpr RowRate Fpm(int32_t fpm) { return {false, fpm}; }
constexpr RowRate kD{true, 0};

struct ScheduleRow {
    AltitudeLimit lower;
    AltitudeLimit upper;
    SpeedCondition condition;
    RowRate rate;
    uint32_t speed;
};

// clang-format off
constexpr ScheduleRow kClimbTable[] = {
    // present altitude          condition            V/S          speed
    {kGround,      UpTo(3000),   kAnySpeed,           Fpm(3500),   200},
    {Over(3000),   UpTo(10000),  kAnySpeed,           Fpm(3000),   250},
    {Over(10000),  Under(15000), SpeedBelow(300),     Fpm(1500),   315},
    {Over(10000),  Under(15000), SpeedAtLeast(300),   Fpm(2700),   315},
    {From(15000),  Under(20000), kAnySpeed,           Fpm(2500),   310},
    {From(20000),  Under(24000), kAnySpeed,           Fpm(2300),   310},
    {From(24000),  Under(27000), kAnySpeed,           Fpm(2000),   74},
    {From(27000),  Under(32000), kAnySpeed,           Fpm(1800),   80},
    {From(32000),  Under(35000), kAnySpeed,           Fpm(1100),   83},
    {From(35000),  kCeiling,     kAnySpeed,           Fpm(900),    83},
};

// Every altitude falls in one band, and the two bands split by airspeed cover both sides of the
// split. At 10500 ft, 260 knots gives -500 ft/min and speed 240, while 250 knots gives D and 245.
// Exactly 10000 ft belongs to the band below. A new row must keep the bands free of gaps and
// overlaps.
constexpr ScheduleRow kDescentTable[] = {
    // present altitude          condition            V/S          speed
    {From(32000),  kCeiling,     kAnySpeed,           kD,          83},
    {From(27000),  Under(32000), kAnySpeed,           kD,          78},
    {From(24000),  Under(27000), kAnySpeed,           kD,          74},
    {From(11000),  Under(24000), kAnySpeed,           kD,          310},
    {Over(10000),  Under(11000), SpeedAtLeast(255),   Fpm(-500),   240},
    {Over(10000),  Under(11000), SpeedBelow(255),     kD,          245},
    {Over(3800),   UpTo(10000),  kAnySpeed,           kD,          245},
    {Over(3000),   UpTo(3800),   SpeedAtLeast(205),   Fpm(-500),   195},
    {Over(3000),   UpTo(3800),   SpeedBelow(205),     kD,          195},
    {kGround,      UpTo(3000),   kAnySpeed,           kD,          195},
};
// clang-format on

bool AboveLower(double altitude, AltitudeLimit limit) {
    return limit.included ? altitude >= limit.feet : altitude > limit.feet;
}
bool BelowUpper(double altitude, AltitudeLimit limit) {
    return limit.included ? altitude <= limit.feet : altitude < limit.feet;
}
bool SpeedMatches(double airspeed, SpeedCondition condition) {
    switch (condition.test) {
        case SpeedTest::kAny: return true;
        case SpeedTest::kBelow: return airspeed < condition.knots;
        case SpeedTest::kAtLeast: return airspeed >= condition.knots;
    }
    // Reached only by a value outside the three named tests.
    return false;
}

template <size_t N>
std::optional<ScheduleTarget> FirstMatch(const ScheduleRow (&table)[N], double altitude, double airspeed,
                                         int32_t descent_rate) {
    for (const ScheduleRow& row : table) {
        if (AboveLower(altitude, row.lower) && BelowUpper(altitude, row.upper) && SpeedMatches(airspeed, row.condition)) {
            return ScheduleTarget{row.rate.descent_rate ? descent_rate : row.rate.fpm, row.speed};
        }
    }
    return std::nullopt;  // only a present altitude or airspeed that is not a number matches no row
}

constexpr double kDescentRateFactor = 9.7192;  // five times 1.94384 knots per m/s
}  // namespace

std::optional<ScheduleTarget> ClimbSchedule(double present_altitude_ft, double airspeed_kt) {
    // The climb table has no D rows, so the 0 passed as descent rate is never used.
    return FirstMatch(kClimbTable, present_altitude_ft, airspeed_kt, 0);
}

std::optional<ScheduleTarget> DescentSchedule(double present_altitude_ft, double airspeed_kt, double descent_speed_ms) {
    return FirstMatch(kDescentTable, present_altitude_ft, airspeed_kt, DescentRate(descent_speed_ms));
}

int32_t DescentRate(double descent_speed_ms) {
    const int32_t x = TruncateToInt32(descent_speed_ms * kDescentRateFactor * 0.01);
    return -100 * (x % 100);
}

// Truncation leaves rates such as 720 from 900, which stay as they are from 32000 ft up, where no
// weight correction follows.
int32_t FlchClimbRate(int32_t vs_fpm) { return TruncateToInt32(vs_fpm * 0.8); }

// The multiplier falls as weight rises: factor 37 gives 1.495, so 3500 becomes 5200, and factor
// 100 gives 1.18, so 3000 becomes 3500. Results are cut to whole hundreds, and the remainder
// changes nothing below 10000 ft/min.
int32_t ClimbWeightCorrection(int32_t vs_fpm, double weight_factor) {
    const int32_t x = TruncateToInt32((1.68 - 0.005 * weight_factor) * vs_fpm * 0.01);
    return 100 * (x % 100);
}
