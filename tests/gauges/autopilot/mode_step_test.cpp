/*
 * Runs the per-frame mode step and checks the events it sends and the words it keeps. It finishes
 * what the buttons start: an LNAV selection waiting for 400 ft, and the take-over by VNAV or FLCH
 * above 400 ft, after which a climb or descent schedule sends vertical speed and, for VNAV,
 * airspeed or Mach. Flags in ModeState keep one-time actions from repeating, so results depend on
 * earlier frames, and tests either run frames in sequence or set those flags by hand.
 */
#include "gauges/autopilot/mode_step.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gauges/autopilot/mode_buttons.h"
#include "gauges/autopilot/panel_mode_words.h"
#include "state/panel_state.h"
#include "tests/support/recording_sinks.h"

namespace {

// The mode step on a panel state's words, as the gauge binds them.
void RunModeStep(PanelState& panel, ModeState& modes, const ModeStepInputs& inputs, EventSink& events) {
    const ModeStepWords words{panel.lnav_mode, panel.radio_altitude, panel.mcp_altitude, panel.mcp_vs};
    // The first group holds the words the step writes back: it ends modes, sets vnav_speed at the
    // take-over and stores weight_factor.
    ModeStep({panel.vnav_engaged, panel.vnav_speed, panel.flch_engaged, panel.weight_factor}, words, modes, inputs,
             events);
}

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr uint32_t kNavHoldOn = 0x10113;
constexpr uint32_t kNavSourceSwitch = 0x10347;
constexpr uint32_t kAltitudeHoldOn = 0x10110;
constexpr uint32_t kAltitudeHoldOff = 0x10118;
constexpr uint32_t kAirspeedHoldOn = 0x1022d;
constexpr uint32_t kAirspeedHoldOff = 0x1022e;
constexpr uint32_t kMachHoldOn = 0x10230;
constexpr uint32_t kSetVerticalSpeed = 0x101f4;
constexpr uint32_t kSetAirspeed = 0x101f5;
// Takes Mach in hundredths: 83 stands for Mach .83.
constexpr uint32_t kSetMach = 0x101f6;
constexpr uint32_t kSetAltitude = 0x1024c;

class ModeStepTest : public ::testing::Test {
protected:
    // One simulated frame. Words, flags and recorded events carry over to the next call, as no
    // member is reset here.
    void Frame() { RunModeStep(panel, modes, inputs, events); }
    // VNAV (or FLCH) flying its schedule above 400 ft, the take-over already done.
    void ScheduleRunning(bool vnav) {
        // Writes both words so that exactly one mode is on, whatever a previous table row engaged.
        panel.vnav_engaged = vnav ? 1 : 0;
        panel.flch_engaged = vnav ? 0 : 1;
        panel.radio_altitude = 5000;
        // Marks the take-over as done; otherwise its five events would go out first.
        modes.vnav_schedule_active = 1;
    }

    PanelState panel;
    ModeState modes;
    ModeStepInputs inputs;
    RecordedEvents events;
};

// On the ground VNAV only arms: vnav_speed stays 0 until the take-over. That comes in the first
// frame above 400 ft, so 400 sends nothing and 401 sends all five events, with the selected
// altitude last.
TEST_F(ModeStepTest, VnavPressedOnTheGroundTakesOverOnceAtTheFirstFrameAbove400Ft) {
    panel.radio_altitude = 0;
    inputs.on_ground = 1;
    panel.mcp_altitude = 12000;
    VnavPush(VerticalModes(panel), modes, panel.radio_altitude);
    EXPECT_EQ(panel.vnav_engaged, 1);
    EXPECT_EQ(panel.vnav_speed, 0);

    Frame();
    inputs.on_ground = 0;
    panel.radio_altitude = 399;
    Frame();
    panel.radio_altitude = 400;  // not yet: the take-over needs more than 400 ft
    Frame();
    EXPECT_THAT(events.sent, IsEmpty());
    EXPECT_EQ(panel.vnav_speed, 0);

    panel.radio_altitude = 401;
    Frame();
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{kAirspeedHoldOff, 1}, SentEvent{kAirspeedHoldOn, 1},
                                         SentEvent{kAltitudeHoldOff, 1}, SentEvent{kAltitudeHoldOn, 1},
                                         SentEvent{kSetAltitude, 12000}));
    EXPECT_EQ(panel.vnav_speed, 1);
    EXPECT_EQ(modes.vnav_schedule_active, 1);

    events.sent.clear();
    panel.radio_altitude = 800;
    // vnav_schedule_active now blocks a second take-over. The schedule itself is silent too,
    // because the vertical speed window still reads 0.
    Frame();
    EXPECT_THAT(events.sent, IsEmpty());
}

// The same five events as for VNAV, but vnav_speed stays 0: FLCH leaves the speed alone.
TEST_F(ModeStepTest, FlchTakesOverWithoutCommandingTheSpeed) {
    panel.flch_engaged = 1;
    panel.radio_altitude = 1500;
    panel.mcp_altitude = 9000;
    Frame();
    EXPECT_EQ(events.sent.size(), 5u);
    EXPECT_EQ(panel.vnav_speed, 0);
    EXPECT_EQ(modes.vnav_schedule_active, 1);
}

TEST_F(ModeStepTest, AtOrBelow400FtTheAltitudeHoldIsReleasedTwice) {
    panel.vnav_engaged = 1;
    panel.radio_altitude = 400;
    inputs.altitude_hold = 1;
    Frame();
    // Both releases come from a single frame; the exact list pins the count as well as the event.
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{kAltitudeHoldOff, 1}, SentEvent{kAltitudeHoldOff, 1}));
}

TEST_F(ModeStepTest, TakeoffSpeedFollowsTheWeightAndIsSentOnce) {
    struct Case {
        double weight;
        uint32_t speed_kt;
    };
    // 37 x 0.0662 + 143 = 145.4; 136 x 0.0662 + 143 = 152.0; 80 -> 148.29.
    for (const Case& c : {Case{0, 145}, Case{500000, 152}, Case{80000, 148}}) {
        // The weight factor is the weight divided by 1000, held between 37 and 136. Weight 0
        // therefore counts as 37 and 500000 as 136, while 80000 gives 80 unchanged.
        SCOPED_TRACE(c.weight);
        PanelState fresh_panel;
        ModeState fresh_modes;
        RecordedEvents sent;
        ModeStepInputs on_the_ramp;
        on_the_ramp.on_ground = 1;
        on_the_ramp.autothrottle_active = 1;
        on_the_ramp.weight = c.weight;
        fresh_panel.vnav_engaged = 1;
        RunModeStep(fresh_panel, fresh_modes, on_the_ramp, sent);
        // The inputs are the same as in the first frame and still show no target speed, so it is
        // the step's own memory that stops a second send.
        RunModeStep(fresh_panel, fresh_modes, on_the_ramp, sent);
        EXPECT_THAT(sent.sent, ElementsAre(SentEvent{kSetAirspeed, c.speed_kt}));
    }
}

// A target speed already present, here 160 kt, is not overwritten by the computed takeoff speed.
TEST_F(ModeStepTest, NoTakeoffSpeedOnceATargetSpeedIsSet) {
    panel.vnav_engaged = 1;
    inputs.on_ground = 1;
    inputs.autothrottle_active = 1;
    inputs.target_airspeed_kt = 160;
    Frame();
    EXPECT_THAT(events.sent, IsEmpty());
}

// One row of the schedule table; vnav chooses between VNAV (true) and FLCH (false). FLCH rows
// expect a vertical speed only, VNAV rows also a hold event and a speed or Mach.
struct ScheduleCase {
    const char* name;
    bool vnav;
    double weight;
    double altitude_ft;
    double target_ft;
    double airspeed_kt;
    double descent_speed_ms;
    std::vector<SentEvent> sent;
};

TEST_F(ModeStepTest, SendsTheScheduleWithItsCorrections) {
    const ScheduleCase cases[] = {
        // 12000 ft, 290 kt: 1500 ft/min at 315 kt. At factor 136 the correction truncates to 1400.
        {"VNAV climb, heaviest", true, 500000, 12000, 20000, 290, 0,
         {{kSetVerticalSpeed, 1400}, {kAirspeedHoldOn, 1}, {kSetAirspeed, 315}}},
        {"VNAV climb, lightest", true, 0, 12000, 20000, 290, 0,
         {{kSetVerticalSpeed, 2200}, {kAirspeedHoldOn, 1}, {kSetAirspeed, 315}}},
        // FLCH: 1500 x 0.8 = 1200, then the weight correction; no speed.
        {"FLCH climb, heaviest", false, 500000, 12000, 20000, 290, 0, {{kSetVerticalSpeed, 1100}}},
        {"FLCH climb, lightest", false, 0, 12000, 20000, 290, 0, {{kSetVerticalSpeed, 1700}}},
        // Above 32000 ft no weight correction: 1100 at Mach .83.
        {"VNAV climb above 32000", true, 0, 33000, 37000, 280, 0,
         {{kSetVerticalSpeed, 1100}, {kMachHoldOn, 1}, {kSetMach, 83}}},
        // Descent at 36000 ft, 0x340 = 257.2: -2400 at Mach .83.
        {"VNAV descent", true, 80000, 36000, 10000, 280, 257.2,
         {{kSetVerticalSpeed, Signed(-2400)}, {kMachHoldOn, 1}, {kSetMach, 83}}},
        {"FLCH descent", false, 80000, 36000, 10000, 280, 257.2, {{kSetVerticalSpeed, Signed(-2400)}}},
    };
    for (const ScheduleCase& c : cases) {
        SCOPED_TRACE(c.name);
        events.sent.clear();
        // Drops the targets and flags of the previous row. It has to come before ScheduleRunning,
        // which sets vnav_schedule_active in this same object.
        modes = ModeState{};
        ScheduleRunning(c.vnav);
        // Must be neither 0, which counts as levelled off and sends nothing, nor equal to a row's
        // target, which would need no correction.
        panel.mcp_vs = 700;
        inputs.weight = c.weight;
        inputs.present_altitude_ft = c.altitude_ft;
        inputs.target_altitude_ft = c.target_ft;
        inputs.airspeed_kt = c.airspeed_kt;
        inputs.descent_speed_ms = c.descent_speed_ms;
        Frame();
        EXPECT_EQ(events.sent, c.sent);
    }
}

// Events go out only when the window differs from the target. With -500 in both nothing is sent,
// which fails if one side is compared as an unsigned number. With -400 the vertical speed is sent
// again, together with the speed hold and its 240 kt.
TEST_F(ModeStepTest, ADescendingTargetIsComparedAsASignedValue) {
    ScheduleRunning(true);
    // 10500 ft at 300 kt descending: -500 ft/min at 240 kt.
    inputs.present_altitude_ft = 10500;
    inputs.target_altitude_ft = 3000;
    inputs.airspeed_kt = 300;
    panel.mcp_vs = -500;
    Frame();
    EXPECT_EQ(modes.vnav_target_vs, -500);
    EXPECT_THAT(events.sent, IsEmpty());

    panel.mcp_vs = -400;
    Frame();
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{kSetVerticalSpeed, Signed(-500)}, SentEvent{kAirspeedHoldOn, 1},
                                         SentEvent{kSetAirspeed, 240}));
}

TEST_F(ModeStepTest, NothingIsSentOnceTheSimulatorHasLevelledOff) {
    ScheduleRunning(true);
    inputs.present_altitude_ft = 12000;
    inputs.target_altitude_ft = 20000;
    inputs.airspeed_kt = 290;
    panel.mcp_vs = 0;
    Frame();
    EXPECT_THAT(events.sent, IsEmpty());
    EXPECT_EQ(modes.vnav_target_speed, 315u);  // the schedule still ran
}

// The target is 1500 x 0.8 = 1200, corrected for weight to 1100. If frames below the schedule
// height applied the 0.8 to the stored value again, it would fall to 880 after one frame and
// shrink further over the ten.
TEST_F(ModeStepTest, BelowTheScheduleHeightAFlchClimbTargetDoesNotDecay) {
    ScheduleRunning(false);
    inputs.weight = 500000;
    inputs.present_altitude_ft = 12000;
    inputs.target_altitude_ft = 20000;
    inputs.airspeed_kt = 290;
    Frame();
    ASSERT_EQ(modes.vnav_target_vs, 1100);
    panel.radio_altitude = 300;
    for (int frame = 0; frame < 10; ++frame) Frame();
    EXPECT_EQ(modes.vnav_target_vs, 1100);
}

// The counterpart of an LnavPush below 400 ft, which leaves lnav_pending set and the nav hold off.
// At 399 ft the step still waits; at exactly 400 it engages the hold and clears the flag.
TEST_F(ModeStepTest, LnavSelectedBelow400FtEngagesOnceAt400Ft) {
    panel.lnav_mode = 1;
    modes.lnav_pending = 1;
    panel.radio_altitude = 399;
    Frame();
    EXPECT_THAT(events.sent, IsEmpty());
    panel.radio_altitude = 400;
    Frame();
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{kNavHoldOn, 1}));
    EXPECT_EQ(modes.lnav_pending, 0);

    // The latch is never cleared: a second arming does not engage again.
    events.sent.clear();
    modes.lnav_pending = 1;
    Frame();
    EXPECT_THAT(events.sent, IsEmpty());
}

// The test leaves nav_source_flag at 1 throughout, so the second frame shows that the switch is
// not repeated while LNAV stays off. A repeat would flip the source back. One frame with LNAV on
// arms the reset again, and the uncleared list ends with two events.
TEST_F(ModeStepTest, TheNavigationSourceIsResetOnceEachTimeLnavIsOff) {
    inputs.nav_source_flag = 1;
    Frame();
    Frame();
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{kNavSourceSwitch, 1}));
    panel.lnav_mode = 1;
    Frame();
    panel.lnav_mode = 0;
    Frame();
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{kNavSourceSwitch, 1}, SentEvent{kNavSourceSwitch, 1}));
}

// Both conditions are needed: the approach hold on and the altitude hold off. vnav_speed is
// cleared along with the modes.
TEST_F(ModeStepTest, ApproachCaptureEndsVnavAndFlch) {
    panel.vnav_engaged = 1;
    panel.vnav_speed = 1;
    panel.flch_engaged = 1;
    inputs.approach_hold = 1;
    inputs.altitude_hold = 1;
    Frame();
    EXPECT_EQ(panel.vnav_engaged, 1);  // the altitude hold is still flying
    inputs.altitude_hold = 0;
    Frame();
    EXPECT_EQ(panel.vnav_engaged, 0);
    EXPECT_EQ(panel.vnav_speed, 0);
    EXPECT_EQ(panel.flch_engaged, 0);
}

// With the flag back at 0, a later climb above 400 ft gets its take-over again.
TEST_F(ModeStepTest, LandingWithVnavEndsTheSchedule) {
    ScheduleRunning(true);
    panel.radio_altitude = 0;
    inputs.on_ground = 1;
    Frame();
    EXPECT_EQ(modes.vnav_schedule_active, 0);
}

// No mode is engaged here, yet the factor is stored: 80000 / 1000 = 80.
TEST_F(ModeStepTest, WeightFactorIsKeptEveryFrame) {
    inputs.weight = 80000;
    Frame();
    EXPECT_EQ(panel.weight_factor, 80);
}

}  // namespace
