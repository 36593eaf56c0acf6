// The rolling digit drums: still on their digit, rolling through the last knot or the last ten feet,
// meeting the still position of the next digit.
#include <gtest/gtest.h>

#include "gauges/flight_display/digit_drums.h"

namespace {

TEST(DigitDrums, AltitudeDrumsStandStillOnTheirDigits) {
    // 12345 ft: digits 1, 2, 3 still; the twenties drum at 100 - 45.
    EXPECT_EQ(AltitudeTwentiesDrum(12345), 55);
    EXPECT_EQ(AltitudeHundredsDrum(12345), (10 - 3) * 100);
    EXPECT_EQ(AltitudeThousandsDrum(12345), (10 - 2) * 100);
    EXPECT_EQ(AltitudeTenThousandsDrum(12345), (10 - 1) * 100);
}

TEST(DigitDrums, TheTenThousandsDrumTurnsInTheLastTenFeetBefore10000) {
    struct Case {
        double altitude, position;
    };
    const Case cases[] = {
        {9989, 1000},                // still on digit 0
        {9990, 1000 - 90 * 10 + 900},  // rolling: 1000 at 9990
        {9995, 1000 - 95 * 10 + 900},
        {9999, 1000 - 99 * 10 + 900},  // 910 at 9999
        {10000, 900},                // still on digit 1
    };
    for (const Case& c : cases) EXPECT_EQ(AltitudeTenThousandsDrum(c.altitude), c.position) << c.altitude;
}

TEST(DigitDrums, LowerAltitudeDrumsRollWithTheirNines) {
    // The hundreds drum rolls when the tens digit is 9 (1290..1299), the thousands at x990..x999.
    EXPECT_EQ(AltitudeHundredsDrum(1289), (10 - 2) * 100);
    EXPECT_EQ(AltitudeHundredsDrum(1290), 1000 - 90 * 10 + (9 - 2) * 100);
    EXPECT_EQ(AltitudeHundredsDrum(1300), (10 - 3) * 100);
    EXPECT_EQ(AltitudeThousandsDrum(1989), (10 - 1) * 100);
    EXPECT_EQ(AltitudeThousandsDrum(1995), 1000 - 95 * 10 + (9 - 1) * 100);
    EXPECT_EQ(AltitudeThousandsDrum(2000), (10 - 2) * 100);
    // Only the last ten feet before a thousand turn the thousands drum: 1890 leaves it still.
    EXPECT_EQ(AltitudeThousandsDrum(1890), (10 - 1) * 100);
}

TEST(DigitDrums, SpeedDrumsRollThroughTheLastKnot) {
    EXPECT_EQ(SpeedUnitsDrum(123.4), 100 - 34);
    EXPECT_EQ(SpeedTensDrum(123.4), (10 - 2) * 10);
    EXPECT_EQ(SpeedHundredsDrum(123.4), (10 - 1) * 10);
    // 139.5 kt: the tens drum rolls with the units.
    EXPECT_EQ(SpeedTensDrum(139.5), 100 - 95 + (9 - 3) * 10);
    EXPECT_EQ(SpeedTensDrum(139.0), (10 - 3) * 10);  // the rolling position meets the still one
    EXPECT_EQ(SpeedTensDrum(140), (10 - 4) * 10);
    // 199.5 kt: the hundreds drum rolls too.
    EXPECT_EQ(SpeedHundredsDrum(199.5), 100 - 95 + (9 - 1) * 10);
    EXPECT_EQ(SpeedHundredsDrum(200), (10 - 2) * 10);
}

TEST(DigitDrums, SpeedDrumsReadAtLeastThirtyKnots) {
    for (double ias : {25.0, 0.0, -300.0, -1e300}) {
        SCOPED_TRACE(ias);
        EXPECT_EQ(SpeedUnitsDrum(ias), SpeedUnitsDrum(30));
        EXPECT_EQ(SpeedTensDrum(ias), (10 - 3) * 10);
        EXPECT_EQ(SpeedHundredsDrum(ias), 100);
    }
}

TEST(DigitDrums, NegativeAltitudesWrapAsUnsignedNumbers) {
    // -50 ft is 4294967246 as an unsigned 32-bit number: remainder 46 by 100.
    EXPECT_EQ(AltitudeTwentiesDrum(-50), 100 - 46);
}

}  // namespace
