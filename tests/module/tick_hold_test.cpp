/*
 * Checks a word that is held at 1 for a number of ticks. RaiseTickHold sets it and records the
 * tick, and ExpireTickHold, given the current tick and the hold length, clears it once the hold
 * has passed.
 */
#include "module/tick_hold.h"

#include <gtest/gtest.h>

namespace {

TEST(TickHold, LastsUntilMoreThanItsHoldHasPassed) {
    struct Case {
        double hold_ticks;
        double last_held;  // the last tick at which the word is still set
    };
    // The limit itself still holds: raised at 1000 for 50 ticks, the word is set at 1050 and clear
    // at 1051.
    for (const Case& c : {Case{50, 1050}, Case{100, 1100}, Case{500, 1500}}) {
        SCOPED_TRACE(testing::Message() << "hold " << c.hold_ticks);
        int32_t word = 0;
        double raised = 0;
        RaiseTickHold(word, raised, 1000);
        EXPECT_EQ(word, 1);
        EXPECT_EQ(raised, 1000);
        ExpireTickHold(word, raised, c.last_held, c.hold_ticks);
        EXPECT_EQ(word, 1);
        ExpireTickHold(word, raised, c.last_held + 1, c.hold_ticks);
        EXPECT_EQ(word, 0);
    }
}

TEST(TickHold, RaisingAgainRestartsTheHoldAndAClearWordStaysClear) {
    int32_t word = 0;
    double raised = 0;
    RaiseTickHold(word, raised, 1000);
    RaiseTickHold(word, raised, 1040);
    // The first raise is 60 ticks old here and would have run out, but the second is only 20. At
    // 1091 that one is 51 old.
    ExpireTickHold(word, raised, 1060, 50);
    EXPECT_EQ(word, 1) << "held from the second raise";
    ExpireTickHold(word, raised, 1091, 50);
    EXPECT_EQ(word, 0);
    ExpireTickHold(word, raised, 5000, 50);
    EXPECT_EQ(word, 0);
}

TEST(TickHold, RunsOutOnlyOnceMoreThanTheHoldHasPassed) {
    struct Case {
        double raised, now, hold;
        bool run_out;
    };
    const Case cases[] = {
        {1000, 1500, 500, false}, {1000, 1501, 500, true}, {0, 100, 100, false}, {0, 101, 100, true},
        {1000, 999, 50, false},  // a tick counter that went back (a reloaded flight) holds on
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TickHoldRunOut(c.raised, c.now, c.hold), c.run_out) << c.raised << " -> " << c.now;
    }
}

}  // namespace
