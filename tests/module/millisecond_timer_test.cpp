/*
 * Checks a millisecond timer that is handed the clock reading on each call, so the tests choose
 * the times themselves and can place them on either side of the 32-bit wrap.
 */
#include "module/millisecond_timer.h"

#include <gtest/gtest.h>

namespace {

TEST(MillisecondTimer, CountsFromItsStartAndAcrossTheClocksWrap) {
    struct Case {
        uint32_t started, now, elapsed;
    };
    // In the third row 0x1000 ms remain before the wrap and 0x400 follow it, giving 0x1400.
    const Case cases[] = {
        {1000, 1000, 0},
        {1000, 4100, 3100},
        {0xfffff000u, 0x00000400u, 0x1400},  // the 32-bit count wrapped after 49.7 days
        {0xffffffffu, 0, 1},
    };
    for (const Case& c : cases) {
        MillisecondTimer timer;
        timer.Start(c.started);
        EXPECT_TRUE(timer.Running());
        EXPECT_EQ(timer.Elapsed(c.now), c.elapsed) << c.started << " -> " << c.now;
    }
}

TEST(MillisecondTimer, AStoppedTimerReadsZeroAndARestartCountsAnew) {
    MillisecondTimer timer;
    EXPECT_FALSE(timer.Running());
    EXPECT_EQ(timer.Elapsed(5000), 0u);
    timer.Start(100);
    timer.Stop();
    EXPECT_EQ(timer.Elapsed(5000), 0u);
    timer.Start(4000);
    EXPECT_EQ(timer.Elapsed(5000), 1000u);
}

}  // namespace
