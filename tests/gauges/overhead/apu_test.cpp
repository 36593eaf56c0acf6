// The APU knob's logic on the millisecond clock: the START spring-back after 5000 ms and the stop
// timer that drops an ON knob to OFF after 3000 ms, each just before and just after its limit.
#include "gauges/overhead/apu.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "state/panel_state.h"
#include "tests/support/recording_sinks.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr SentEvent kApuStart{0x10490, 1};

class Apu : public ::testing::Test {
protected:
    // One frame at clock reading `now_ms` with the APU at `rpm` percent.
    void Frame(uint32_t now_ms, double rpm = 0) {
        ApuLogic({panel.apu_rpm_pct, panel.apu_running, panel.apu_selector}, state, ApuInputs{rpm, now_ms}, events);
    }

    PanelState panel;  // the APU's shared words, as the module starts them
    ApuState state;
    RecordedEvents events;
};

TEST_F(Apu, RunningFromFiftyPercent) {
    struct Case {
        double rpm;
        int32_t running;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const Case& c : {Case{0, 0}, Case{49.999, 0}, Case{50, 1}, Case{100, 1}, Case{nan, 0}, Case{inf, 1}, Case{-inf, 0}}) {
        Frame(1000, c.rpm);
        EXPECT_EQ(panel.apu_running, c.running) << c.rpm;
        EXPECT_TRUE(panel.apu_rpm_pct == c.rpm || std::isnan(c.rpm)) << c.rpm;
    }
}

TEST_F(Apu, OnWithTheApuStoppedDropsToOffAfterThreeSecondsWithoutAnEvent) {
    panel.apu_selector = 1;  // clicked up once from OFF
    Frame(1000);
    Frame(4000);  // 3000 ms: not yet
    EXPECT_EQ(panel.apu_selector, 1);
    Frame(4001);
    EXPECT_EQ(panel.apu_selector, 0);
    EXPECT_THAT(events.sent, IsEmpty());
}

TEST_F(Apu, OnWithTheApuRunningStaysOn) {
    panel.apu_selector = 1;
    Frame(1000, 0);
    Frame(4001, 50);  // the timer runs out with the APU up: the knob stays and the timer is cleared
    EXPECT_EQ(panel.apu_selector, 1);
    Frame(10000, 60);
    EXPECT_EQ(panel.apu_selector, 1);
    // Should the APU fall below running speed at ON, the timer starts afresh from then.
    Frame(20000, 40);
    Frame(23000, 40);
    EXPECT_EQ(panel.apu_selector, 1);
    Frame(23001, 40);
    EXPECT_EQ(panel.apu_selector, 0);
    EXPECT_THAT(events.sent, IsEmpty());
}

TEST_F(Apu, StartSendsTheStartOnceAndSpringsBackAfterFiveSeconds) {
    panel.apu_selector = 2;  // straight to START with no stop timer running (the APU already up)
    Frame(1000, 60);
    Frame(1055, 60);
    Frame(3000, 60);
    EXPECT_THAT(events.sent, ElementsAre(kApuStart));
    Frame(6000, 80);  // 5000 ms: still held
    EXPECT_EQ(panel.apu_selector, 2);
    Frame(6001, 80);
    EXPECT_EQ(panel.apu_selector, 1);
    Frame(20000, 100);
    EXPECT_EQ(panel.apu_selector, 1);
    EXPECT_THAT(events.sent, ElementsAre(kApuStart));
}

TEST_F(Apu, OnThenStartWithinThreeSecondsReturnsToOnIfTheApuIsUpByThen) {
    panel.apu_selector = 1;
    Frame(1000, 0);  // the stop timer starts
    panel.apu_selector = 2;
    Frame(3000, 0);  // START: the stop timer keeps running behind it
    Frame(8000, 55);
    EXPECT_EQ(panel.apu_selector, 2);
    Frame(8001, 55);
    EXPECT_EQ(panel.apu_selector, 1);
    Frame(30000, 100);
    EXPECT_EQ(panel.apu_selector, 1);
    EXPECT_THAT(events.sent, ElementsAre(kApuStart));
}

TEST_F(Apu, OnThenStartWithinThreeSecondsGoesStraightToOffIfTheApuIsNotUp) {
    panel.apu_selector = 1;
    Frame(1000, 0);
    panel.apu_selector = 2;
    Frame(3000, 0);
    Frame(8000, 49);
    EXPECT_EQ(panel.apu_selector, 2);
    Frame(8001, 49);  // springs back to ON and, the old stop timer long run out, falls to OFF at once
    EXPECT_EQ(panel.apu_selector, 0);
    EXPECT_THAT(events.sent, ElementsAre(kApuStart));  // no stop event
}

TEST_F(Apu, TheStopTimerKeepsItsStartWhileTheKnobIsOffTheOnPosition) {
    panel.apu_selector = 1;
    Frame(1000, 0);
    panel.apu_selector = 0;  // clicked down to OFF
    Frame(2000, 0);
    panel.apu_selector = 1;  // and up to ON again 3100 ms after the timer started
    Frame(4100, 0);
    EXPECT_EQ(panel.apu_selector, 0);  // at once, not three seconds after the second ON
}

TEST_F(Apu, LeavingStartEndsTheStartSoTheNextStartSendsAgain) {
    panel.apu_selector = 2;
    Frame(1000, 60);
    panel.apu_selector = 1;  // START back to ON by hand
    Frame(2000, 60);
    panel.apu_selector = 2;
    Frame(3000, 60);
    EXPECT_THAT(events.sent, ElementsAre(kApuStart, kApuStart));
    Frame(8000, 60);
    EXPECT_EQ(panel.apu_selector, 2);  // timed from the second START
    Frame(8001, 60);
    EXPECT_EQ(panel.apu_selector, 1);
}

TEST_F(Apu, TheTimersRunAcrossTheClocksWrap) {
    panel.apu_selector = 2;
    Frame(0xfffff000u, 60);
    Frame(0xfffff000u + 5000u, 60);  // wrapped past zero, 5000 ms on
    EXPECT_EQ(panel.apu_selector, 2);
    Frame(0xfffff000u + 5001u, 60);
    EXPECT_EQ(panel.apu_selector, 1);
    panel.apu_selector = 1;
    Frame(0xffffff00u, 0);
    Frame(0xffffff00u + 3000u, 0);
    EXPECT_EQ(panel.apu_selector, 1);
    Frame(0xffffff00u + 3001u, 0);
    EXPECT_EQ(panel.apu_selector, 0);
}

}  // namespace
