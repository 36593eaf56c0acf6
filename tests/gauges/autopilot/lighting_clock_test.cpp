// Backlighting, night artwork and the alert gate, decided once per frame.
#include "gauges/autopilot/lighting_clock.h"

#include <gtest/gtest.h>

#include "state/panel_state.h"

namespace {

// The words the step decides, bound to a panel state as the gauge binds them.
LightingWords WordsOf(PanelState& panel) {
    return {panel.time_of_day, panel.backlight_on, panel.night_artwork, panel.alerts_enabled};
}

// Returns inputs with lighting and alerts powered and no slewing, so a test changes just the field
// it is about. The zulu time is the same on each call; a test that runs many frames has to move
// it, or the clock will count as standing.
LightingClockInputs Powered(double time_of_day, double panel_switch) {
    LightingClockInputs in;
    in.lighting_power = 1;
    in.panel_light_switch = panel_switch;
    in.alert_power = 1;
    in.time_of_day = time_of_day;
    in.slew_active = 0;
    in.zulu_time = 1000;
    return in;
}

TEST(LightingClockStep, LightingWordsByTimeOfDaySwitchAndPower) {
    struct Case {
        double time_of_day;
        double panel_switch;
        double lighting_power;
        int backlight_on;
        int night_artwork;
    };
    const Case cases[] = {
        {1, 1, 1, 0, 0},      // day: nothing lit whatever the switch and power
        {1, 0, 1, 0, 0},
        {2, 0, 1, 1, 0},      // dusk, switch off: backlight only
        {3, 0, 1, 1, 0},      // night, switch off
        {2, 1, 1, 1, 1},      // switch on: night artwork too
        {3, 1, 0.01, 1, 1},
        {3, 1, 0, 0, 0},      // power exactly 0: both off
        {3, 1, -1, 0, 0},
        {0, 1, 1, 1, 1},      // anything but 1 counts as not day
    };
    for (const Case& c : cases) {
        PanelState panel;
        LightingClockState clock;
        LightingClockInputs in = Powered(c.time_of_day, c.panel_switch);
        in.lighting_power = c.lighting_power;
        LightingClockStep(WordsOf(panel), clock, in);
        SCOPED_TRACE(testing::Message() << "time " << c.time_of_day << " switch " << c.panel_switch << " power "
                                        << c.lighting_power);
        EXPECT_EQ(panel.backlight_on, c.backlight_on);
        EXPECT_EQ(panel.night_artwork, c.night_artwork);
        EXPECT_EQ(panel.time_of_day, c.time_of_day);
    }
}

TEST(LightingClockStep, AlertGateNeedsPowerNoSlewAndARunningClock) {
    PanelState panel;
    LightingClockState clock;
    LightingClockInputs in = Powered(1, 0);
    LightingClockStep(WordsOf(panel), clock, in);
    EXPECT_EQ(panel.alerts_enabled, 1);

    in.alert_power = 0;
    in.zulu_time += 1;
    LightingClockStep(WordsOf(panel), clock, in);
    EXPECT_EQ(panel.alerts_enabled, 0) << "alert power exactly 0";

    in.alert_power = 1;
    in.slew_active = 1;
    in.zulu_time += 1;
    LightingClockStep(WordsOf(panel), clock, in);
    EXPECT_EQ(panel.alerts_enabled, 0) << "slewing silences in the same frame";

    in.slew_active = 0;
    in.zulu_time += 1;
    LightingClockStep(WordsOf(panel), clock, in);
    EXPECT_EQ(panel.alerts_enabled, 1) << "and the gate returns as soon as slewing ends";
}

// Runs `frames` frames with the zulu time given by `zulu(frame)`, frame counted from 1.
template <typename Zulu>
void RunFrames(PanelState& panel, LightingClockState& clock, int first, int last, Zulu zulu) {
    for (int frame = first; frame <= last; ++frame) {
        LightingClockInputs in = Powered(1, 0);
        in.zulu_time = zulu(frame);
        LightingClockStep(WordsOf(panel), clock, in);
    }
}

// Frame 50 closes the window. It finds 500 at both ends and, in that same step, sets sim_frozen,
// shuts the alert gate and returns the count to 0 for the next window.
TEST(LightingClockStep, StandingClockOverAWholeWindowFreezesFromItsFiftiethFrame) {
    PanelState panel;
    LightingClockState clock;
    RunFrames(panel, clock, 1, 49, [](int) { return 500.0; });
    EXPECT_EQ(clock.sim_frozen, 0);
    EXPECT_EQ(panel.alerts_enabled, 1);
    EXPECT_EQ(clock.clock_check_frames, 49);
    RunFrames(panel, clock, 50, 50, [](int) { return 500.0; });
    EXPECT_EQ(clock.sim_frozen, 1);
    EXPECT_EQ(panel.alerts_enabled, 0);
    EXPECT_EQ(clock.clock_check_frames, 0);
}

// Frames 2 to 49 read 9 to 56 and frames 1 and 50 both read 7. Comparing neighbouring frames would
// find movement here, so this test fails if the check is changed to work that way.
TEST(LightingClockStep, OnlyTheFirstAndLastFrameOfAWindowAreCompared) {
    PanelState panel;
    LightingClockState clock;
    // The clock moves in the middle of the window but stands at its two ends: still frozen.
    RunFrames(panel, clock, 1, 50, [](int frame) { return frame == 1 || frame == 50 ? 7.0 : 7.0 + frame; });
    EXPECT_EQ(clock.sim_frozen, 1);
}

// The two readings are compared exactly, without a tolerance: 100 plus 1e-9 is a different double
// from 100, which is enough.
TEST(LightingClockStep, AnyChangeOverTheWindowCountsAsRunning) {
    PanelState panel;
    LightingClockState clock;
    RunFrames(panel, clock, 1, 50, [](int frame) { return frame < 50 ? 100.0 : 100.0 + 1e-9; });
    EXPECT_EQ(clock.sim_frozen, 0);
    EXPECT_EQ(panel.alerts_enabled, 1);
}

TEST(LightingClockStep, AVerdictStandsForTheNextWindowAndResumingClearsIt) {
    PanelState panel;
    LightingClockState clock;
    RunFrames(panel, clock, 1, 50, [](int) { return 42.0; });
    // The rest of the test is about leaving the frozen state, so it has no meaning unless the
    // first window ended in it.
    ASSERT_EQ(clock.sim_frozen, 1);
    // The simulation resumes at once: the word keeps its value until the window closes.
    RunFrames(panel, clock, 51, 99, [](int frame) { return 42.0 + frame; });
    EXPECT_EQ(clock.sim_frozen, 1);
    EXPECT_EQ(panel.alerts_enabled, 0);
    // The second window runs from frame 51, which reads 93, to frame 100, which reads 142. The
    // difference clears the verdict, and the alert gate opens in the same frame.
    RunFrames(panel, clock, 100, 100, [](int frame) { return 42.0 + frame; });
    EXPECT_EQ(clock.sim_frozen, 0);
    EXPECT_EQ(panel.alerts_enabled, 1);
}

// The first window compares 10 at frame 1 with 200 at frame 50 and sees movement, although the
// clock has stood since frame 20. The second reads 200 at both ends, so the stop shows at frame
// 100, 80 frames after it happened.
TEST(LightingClockStep, AStopMidWindowIsNoticedAtTheEndOfTheNextFullWindow) {
    PanelState panel;
    LightingClockState clock;
    // Running for 20 frames, then stopped for good.
    auto zulu = [](int frame) { return frame <= 20 ? 10.0 * frame : 200.0; };
    RunFrames(panel, clock, 1, 50, zulu);
    EXPECT_EQ(clock.sim_frozen, 0) << "the first window saw the clock move";
    RunFrames(panel, clock, 51, 99, zulu);
    EXPECT_EQ(clock.sim_frozen, 0);
    RunFrames(panel, clock, 100, 100, zulu);
    EXPECT_EQ(clock.sim_frozen, 1) << "within 50 to 99 frames of the stop";
}

}  // namespace
