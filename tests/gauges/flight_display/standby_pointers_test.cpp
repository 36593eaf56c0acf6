// The standby instruments' pointers.
#include <gtest/gtest.h>

#include "gauges/flight_display/standby_pointers.h"

namespace {

// The altitude loses its fraction before the remainder by 1000 is taken, so 999.9 gives 999 and
// does not round up to 0. 12345 gives 345.
TEST(StandbyPointers, TheAltimeterTurnsOncePerThousandFeet) {
    struct Case {
        double altitude, pointer;
    };
    for (const Case& c : {Case{12345, 345}, Case{999.9, 999}, Case{1000, 0}, Case{0, 0}, Case{-1, 295},
                          Case{1e300, 647}, Case{-1e300, 648}}) {
        // -1 is 4294967295 as an unsigned 32-bit number (remainder 295); the limits 2147483647 and
        // -2147483648 (2147483648 unsigned) give 647 and 648.
        EXPECT_EQ(AltimeterPointer(c.altitude), c.pointer) << c.altitude;
    }
}

// The speed passes through unchanged inside 30..450 and stops at the nearer end outside it: 20
// gives 30 and 500 gives 450.
TEST(StandbyPointers, TheAirspeedPointerReadsThirtyToFourHundredFifty) {
    struct Case {
        double airspeed, pointer;
    };
    for (const Case& c : {Case{20, 30}, Case{30, 30}, Case{250, 250}, Case{450, 450}, Case{500, 450},
                          Case{-1e300, 30}, Case{1e300, 450}}) {
        EXPECT_EQ(AirspeedPointer(c.airspeed), c.pointer) << c.airspeed;
    }
}

}  // namespace
