/*
 * Drives the autoland step one call at a time, each call standing for one frame, and checks the
 * events it sends and the state it leaves. A frame reads the panel's words and the simulator
 * inputs; the active flag, the stage and the entry check carry over to the next frame, so the
 * order of the frames matters. The first tests cover the entry check that arms the sequence, the
 * later ones the stages after it: approach speeds, trim ramps, touchdown and rollout. Some tests
 * fly through the stages in turn, others set the stage by hand and start midway.
 */
#include "gauges/autopilot/autoland.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "state/panel_state.h"
#include "tests/support/recording_sinks.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr uint32_t kSetAirspeed = 0x101f5;
constexpr uint32_t kTrim = 0x100aa;
constexpr uint32_t kAutoland10044 = 0x10044;
// 30 degrees of flap read as 16384 units, so 25 degrees read as about 13653.
constexpr double kFlapUnitsPerDegree = 16384.0 / 30;

int32_t Stage(const PanelState& panel) { return panel.autoland_stage; }

// The autoland on a panel state's words, as the gauge binds them.
void Autoland(PanelState& panel, AutolandState& state, const AutolandInputs& inputs, EventSink& events) {
    // The three words are what the step reads. The active flag and the stage go in apart from
    // them, and what the step writes to those two is seen in the panel after the call.
    const AutolandWords words{panel.radio_altitude, panel.weight_factor, panel.fd_switch_value};
    AutolandStep({panel.autoland_active, panel.autoland_stage}, words, state, inputs, events);
}

// The panel, the state and the inputs persist between calls of Frame(), so a test changes only
// what differs in the next frame. Sent events pile up until a test clears them.
class AutolandTest : public ::testing::Test {
protected:
    // A stabilised approach: 1199 ft, autopilot, approach and airspeed holds on, flaps 30, 150 kt,
    // factor 80, course 90 degrees (1.5708 rad) and heading 88, limit 0, deviations 0.
    void SetUp() override {
        panel.radio_altitude = 1199;
        panel.weight_factor = 80;
        panel.fd_switch_value = 1;
        inputs.autopilot_engaged = 1;
        inputs.approach_hold = 1;
        inputs.airspeed_hold = 1;
        inputs.airspeed_kt = 150;
        inputs.present_heading_deg = 88;
        // Course 90 against heading 88 gives 90 + (359 - 88) + 1 = 362, inside the 356 to 364 the
        // entry check accepts.
        inputs.course_rad = 1.5708;
        SetFlapDeg(30);
    }
    void SetFlapDeg(double degrees) { inputs.flap_position = degrees * kFlapUnitsPerDegree; }
    void Frame() { Autoland(panel, state, inputs, events); }
    // The bound itself is left out: below 2950 gives 0 to 2900, below 1000 gives 0 to 900, and
    // below 0 gives nothing.
    std::vector<SentEvent> TrimRamp(uint32_t below) {
        std::vector<SentEvent> ramp;
        for (uint32_t value = 0; value < below; value += 100) ramp.push_back({kTrim, value});
        return ramp;
    }

    PanelState panel;
    AutolandState state;
    AutolandInputs inputs;
    RecordedEvents events;
};

TEST_F(AutolandTest, ArmsAndSetsTheApproachSpeedInTheSameFrame) {
    Frame();
    EXPECT_EQ(panel.autoland_active, 1);
    // x = (80 - 37) x 10/63 = 6.8 -> 6: 133 + 6.
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{kSetAirspeed, 139}));
    // Arming and the first speed command share one frame, which therefore already ends in stage 1.
    EXPECT_EQ(Stage(panel), 1);
}

TEST_F(AutolandTest, NeedsAutopilotApproachAndAirspeedHoldsBelow1200Ft) {
    // One hold is dropped at a time, on copies, so that no case sees the outcome of another. The
    // event list is shared, and the check at the end of the test covers all of them.
    for (double AutolandInputs::*hold :
         {&AutolandInputs::autopilot_engaged, &AutolandInputs::approach_hold, &AutolandInputs::airspeed_hold}) {
        AutolandState fresh;
        PanelState p = panel;
        AutolandInputs in = inputs;
        in.*hold = 0;
        Autoland(p, fresh, in, events);
        EXPECT_EQ(p.autoland_active, 0);
        EXPECT_EQ(fresh.autoland_check, AutolandCheck::kNotEvaluated);
    }
    // The height limit is strict: 1200 ft is not evaluated at all, while the 1199 ft of SetUp
    // arms.
    panel.radio_altitude = 1200;
    Frame();
    EXPECT_EQ(state.autoland_check, AutolandCheck::kNotEvaluated);
    EXPECT_THAT(events.sent, IsEmpty());
}

// One approach and the outcome of its first frame. The check alone does not tell whether the
// autoland armed: kNotArmed is left both by an approach that arms and by one whose deviation is
// too large, so the active flag is compared as well.
struct EntryCase {
    const char* name;
    double flap_deg;
    double airspeed_kt;
    double weight_factor;
    double course_deg;
    double heading_deg;
    double limit;
    double deviation_narrow;
    double deviation_wide;
    AutolandCheck check;
    int32_t active;
};

TEST_F(AutolandTest, EntryTestOutcomes) {
    const EntryCase cases[] = {
        {"armed", 30, 150, 80, 90, 88, 0, 0, 0, AutolandCheck::kNotArmed, 1},
        {"flaps 20", 20, 150, 80, 90, 88, 0, 0, 0, AutolandCheck::kRejected, 0},
        {"flaps 23", 23, 150, 80, 90, 88, 0, 0, 0, AutolandCheck::kRejected, 0},
        {"158 kt", 30, 158, 80, 90, 88, 0, 0, 0, AutolandCheck::kRejected, 0},
        {"too heavy", 30, 150, 100.5, 90, 88, 0, 0, 0, AutolandCheck::kRejected, 0},
        {"factor 100", 30, 150, 100, 90, 88, 0, 0, 0, AutolandCheck::kNotArmed, 1},
        // d = course + (359 - heading) + 1 must lie strictly between 356 and 364.
        {"course just over 4 left", 30, 150, 80, 85.99, 90, 0, 0, 0, AutolandCheck::kRejected, 0},
        {"course 3.9 left", 30, 150, 80, 86.1, 90, 0, 0, 0, AutolandCheck::kNotArmed, 1},
        {"course just over 4 right", 30, 150, 80, 94.01, 90, 0, 0, 0, AutolandCheck::kRejected, 0},
        // No wrap-around: 2 degrees against 359 gives d = 3.
        {"across north", 30, 150, 80, 2, 359, 0, 0, 0, AutolandCheck::kRejected, 0},
        {"limit 6", 30, 150, 80, 90, 88, 6, 0, 0, AutolandCheck::kRejected, 0},
        {"limit 5", 30, 150, 80, 90, 88, 5, 0, 0, AutolandCheck::kNotArmed, 1},
        {"deviation 15", 30, 150, 80, 90, 88, 0, 15, 0, AutolandCheck::kNotArmed, 0},
        {"deviation -15", 30, 150, 80, 90, 88, 0, -15, 0, AutolandCheck::kNotArmed, 0},
        {"deviation 14", 30, 150, 80, 90, 88, 0, 14, 0, AutolandCheck::kNotArmed, 1},
        {"wide deviation 40", 30, 150, 80, 90, 88, 0, 0, 40, AutolandCheck::kNotArmed, 0},
        {"wide deviation -39", 30, 150, 80, 90, 88, 0, 0, -39, AutolandCheck::kNotArmed, 1},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own panel and state, because a check that has been made is kept and
        // would decide the next case too.
        PanelState p;
        p.radio_altitude = 1000;
        p.weight_factor = c.weight_factor;
        AutolandState s;
        AutolandInputs in = inputs;
        in.flap_position = c.flap_deg * kFlapUnitsPerDegree;
        in.airspeed_kt = c.airspeed_kt;
        // The table is in degrees and the input in radians. The course cases stay off the exact
        // limits, where rounding could tip the result: against heading 90, course 85.99 gives
        // 355.99 and is rejected, 86.1 gives 356.1 and arms.
        in.course_rad = c.course_deg / 57.29577951471995;
        in.present_heading_deg = c.heading_deg;
        in.autoland_limit = c.limit;
        in.deviation_narrow = c.deviation_narrow;
        in.deviation_wide = c.deviation_wide;
        RecordedEvents sent;
        Autoland(p, s, in, sent);
        EXPECT_EQ(s.autoland_check, c.check);
        EXPECT_EQ(p.autoland_active, c.active);
        // Arming sends exactly one event, the approach speed; an approach that does not arm sends
        // none.
        EXPECT_EQ(sent.sent.size(), c.active != 0 ? 1u : 0u);
    }
}

TEST_F(AutolandTest, ARejectedApproachIsNotEvaluatedAgainUntilBelow80Kt) {
    SetFlapDeg(20);
    Frame();
    ASSERT_EQ(state.autoland_check, AutolandCheck::kRejected);
    SetFlapDeg(30);
    // The flaps are right by now, yet the rejection holds at every one of these speeds, 80 kt
    // included, since only a speed below 80 clears it.
    for (double speed : {150.0, 120.0, 80.0}) {
        inputs.airspeed_kt = speed;
        Frame();
        EXPECT_EQ(panel.autoland_active, 0);
        EXPECT_EQ(state.autoland_check, AutolandCheck::kRejected);
    }
    // This frame only clears the check. Arming takes a further frame with a speed the entry check
    // accepts.
    inputs.airspeed_kt = 79;
    Frame();
    EXPECT_EQ(state.autoland_check, AutolandCheck::kNotEvaluated);
    inputs.airspeed_kt = 150;
    Frame();
    EXPECT_EQ(panel.autoland_active, 1);
}

TEST_F(AutolandTest, DeviationTooLargeIsNotRetriedOnThisApproach) {
    inputs.deviation_narrow = 15;
    Frame();
    ASSERT_EQ(state.autoland_check, AutolandCheck::kNotArmed);
    // Centring the deviation does not help: the check already reads kNotArmed, and the entry test
    // is not run again.
    inputs.deviation_narrow = 0;
    Frame();
    EXPECT_EQ(panel.autoland_active, 0);
    EXPECT_THAT(events.sent, IsEmpty());
}

TEST_F(AutolandTest, WalksItsStagesOnePerFrameDownToTheRunway) {
    Frame();
    ASSERT_EQ(Stage(panel), 1);
    events.sent.clear();

    // Inputs for one frame and the stage it must end in. The table continues from stage 1, so its
    // rows depend on their order.
    struct Step {
        double radio_altitude;
        double on_ground;
        double airspeed_kt;
        int32_t stage_after;
    };
    // Each height crosses several thresholds at once; the stage still advances one at a time.
    const Step steps[] = {
        {1100, 0, 140, 1}, {1099, 0, 140, 2}, {10, 0, 140, 3}, {10, 0, 140, 4}, {10, 0, 140, 5},
        {10, 0, 140, 6},   {10, 0, 140, 7},   {0, 0, 140, 7},  {0, 1, 140, 8},  {0, 1, 80, 8},
        {0, 1, 79, 9},     {0, 1, 10, 9},
    };
    for (const Step& step : steps) {
        panel.radio_altitude = step.radio_altitude;
        inputs.on_ground = step.on_ground;
        inputs.airspeed_kt = step.airspeed_kt;
        Frame();
        EXPECT_EQ(Stage(panel), step.stage_after) << "at " << step.radio_altitude << " ft";
        EXPECT_EQ(panel.autoland_active, 1);
    }
    // Turning the flight director off ends the sequence; the next approach is evaluated afresh.
    panel.fd_switch_value = 0;
    Frame();
    EXPECT_EQ(panel.autoland_active, 0);
    EXPECT_EQ(Stage(panel), 0);
    EXPECT_EQ(state.autoland_check, AutolandCheck::kNotEvaluated);
}

TEST_F(AutolandTest, SpeedsByFlapSetting) {
    struct Case {
        double flap_deg;
        uint32_t speeds[3];
    };
    // x = 6 at factor 80.
    for (const Case& c : {Case{30, {139, 132, 129}}, Case{25, {147, 141, 136}}}) {
        SCOPED_TRACE(c.flap_deg);
        PanelState p = panel;
        AutolandState s;
        RecordedEvents sent;
        AutolandInputs in = inputs;
        in.flap_position = c.flap_deg * kFlapUnitsPerDegree;
        Autoland(p, s, in, sent);
        // The same panel and state go through three frames at falling heights, 1199, 1000 and 299
        // ft, and each frame sends the next speed.
        p.radio_altitude = 1000;
        Autoland(p, s, in, sent);
        p.radio_altitude = 299;
        Autoland(p, s, in, sent);
        EXPECT_THAT(sent.sent, ElementsAre(SentEvent{kSetAirspeed, c.speeds[0]}, SentEvent{kSetAirspeed, c.speeds[1]},
                                           SentEvent{kSetAirspeed, c.speeds[2]}));
    }
}

TEST_F(AutolandTest, SpeedIncrementByWeight) {
    // The result is cut to a whole number, not rounded: factor 136 gives 99 x 10/63 = 15.7, hence
    // 15.
    EXPECT_EQ(AutolandSpeedIncrement(37), 0);
    EXPECT_EQ(AutolandSpeedIncrement(80), 6);
    EXPECT_EQ(AutolandSpeedIncrement(136), 15);
}

// One trim ramp, run from the stage that sends it. Stages 4, 5 and 6 send the first, second and
// third ramp, each whole within a single frame.
struct TrimCase {
    const char* name;
    int32_t stage;
    double flap_deg;
    double trim;
    double radio_altitude;
    uint32_t ramp_below;  // the ramp sends 0, 100, ... while below this
    bool sends_10044;
};

TEST_F(AutolandTest, FlareTrimRampsWithinOneFrame) {
    const TrimCase cases[] = {
        // Stage 4 at 450 with flaps 30: E = 2950, the ramp ends on 2900.
        {"first, trim 450", 4, 30, 450, 54, 2950, false},
        {"first, trim -3000", 4, 30, -3000, 54, 0, false},  // E = -500: nothing
        {"first, flaps 25", 4, 25, 0, 54, 2000, false},
        {"first, trim 450.9 truncated", 4, 30, 450.9, 54, 2950, false},
        {"first, trim -450.9 toward zero", 4, 30, -450.9, 54, 2050, false},
        {"second", 5, 30, 100, 29, 2400, true},
        {"second, flaps 25", 5, 25, 100, 29, 2100, true},
        {"third", 6, 30, 0, 11, 1000, true},  // E = 1000: 0 ... 900
        {"third, flaps 25", 6, 25, 0, 11, 1500, true},
    };
    for (const TrimCase& c : cases) {
        SCOPED_TRACE(c.name);
        PanelState p = panel;
        // The sequence is entered midway by setting its flag and stage, with the check as an armed
        // approach leaves it.
        p.autoland_active = 1;
        p.autoland_stage = c.stage;
        p.radio_altitude = c.radio_altitude;
        AutolandState s;
        s.autoland_check = AutolandCheck::kNotArmed;
        AutolandInputs in = inputs;
        in.flap_position = c.flap_deg * kFlapUnitsPerDegree;
        in.trim = c.trim;
        RecordedEvents sent;
        Autoland(p, s, in, sent);
        std::vector<SentEvent> expected = TrimRamp(c.ramp_below);
        if (c.sends_10044) expected.push_back({kAutoland10044, 1});
        // Comparing whole lists also fixes the order: the ramp comes first, and the closing event
        // of the second and third ramps after it.
        EXPECT_EQ(sent.sent, expected);
        EXPECT_EQ(p.autoland_stage, c.stage + 1);
    }
}

TEST_F(AutolandTest, TrimRampWaitsForItsHeight) {
    panel.autoland_active = 1;
    panel.autoland_stage = 4;
    // The limit is strict here too: 55 ft waits, while the 54 ft of the table above starts the
    // ramp.
    panel.radio_altitude = 55;
    Frame();
    EXPECT_THAT(events.sent, IsEmpty());
    EXPECT_EQ(Stage(panel), 4);
}

TEST_F(AutolandTest, AnAbsurdTrimReadingStaysDefined) {
    panel.autoland_active = 1;
    panel.autoland_stage = 4;
    panel.radio_altitude = 50;
    // No integer type holds this value, and converting it directly would be undefined in C++. The
    // expected outcome is that of any very low trim: no ramp, but the stage moves on.
    inputs.trim = -1e300;
    Frame();
    EXPECT_THAT(events.sent, IsEmpty());
    EXPECT_EQ(Stage(panel), 5);
    // A trim that is not a number counts as 0, which leaves the flaps 30 base of 2500 and a ramp
    // from 0 to 2400. The frame before sent nothing, so the list needs no clearing.
    inputs.trim = std::nan("");
    panel.autoland_stage = 4;
    Frame();
    EXPECT_EQ(events.sent, TrimRamp(2500));
}

TEST_F(AutolandTest, RolloutReleasesTheHoldsAndTheAutopilotBelow80Kt) {
    panel.autoland_active = 1;
    panel.autoland_stage = 7;
    // The height is still 1199 ft from SetUp: leaving stage 7 depends on the ground contact, not
    // on the radio altitude.
    inputs.on_ground = 1;
    inputs.airspeed_kt = 120;
    Frame();
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{0x10116, 1}, SentEvent{0x1022e, 1}, SentEvent{0x10231, 1},
                                         SentEvent{kAutoland10044, 1}));
    events.sent.clear();
    // Stage 8 sends nothing while the speed is 80 kt or more, so the four touchdown events go out
    // once.
    Frame();
    EXPECT_THAT(events.sent, IsEmpty());
    inputs.airspeed_kt = 79.9;
    Frame();
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{0x1002c, 0}));
    EXPECT_EQ(Stage(panel), 9);
}

TEST_F(AutolandTest, TurningTheAutopilotOffDoesNotStopARunningSequence) {
    Frame();
    // These holds are conditions for arming only. Once active, the sequence goes by height, and
    // 900 ft takes it from stage 1 to 2.
    inputs.autopilot_engaged = 0;
    inputs.approach_hold = 0;
    panel.radio_altitude = 900;
    Frame();
    EXPECT_EQ(panel.autoland_active, 1);
    EXPECT_EQ(Stage(panel), 2);
}

}  // namespace
