/*
 * Drives the autobrake rules through take-off, arming and disarming cases and checks the panel
 * words, the latch and the events they leave. Step runs the rule once for a set of flight values,
 * and Select turns the knob by drawing its picture, which publishes the switch position to
 * autobrake_selector. The order therefore matters: a position is selected before the step that is
 * to act on it. Both work on the fixture's one panel, so a test reads as a sequence in time.
 */
#include "gauges/eicas/autobrake.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "state/panel_state.h"
#include "tests/support/recording_sinks.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The event that sets the host's switch; the value sent with it is the position, and 1 is OFF.
constexpr uint32_t kSwitchSet = 0x104a3;
// One above 13600, a reading that still does not count as landing flaps.
constexpr double kLandingFlaps = 13601;
constexpr double kMetresPerSecond(double knots) { return knots / 1.94; }

class Autobrake : public ::testing::Test {
protected:
    void Step(double on_ground, double flaps, double knots, uint32_t now_ms = 0) {
        AutobrakeInputs inputs;
        inputs.on_ground = on_ground;
        inputs.flap_position = flaps;
        inputs.speed_ms = kMetresPerSecond(knots);
        inputs.now_ms = now_ms;
        AutobrakeStep({panel.autobrake_selector, panel.autobrake_state}, state, inputs, events);
    }
    // The crew turns the knob: the host's switch, drawn by the knob picture.
    void Select(int32_t position) { Knob(true, position); }
    // A knob picture of the given lighting, reading and writing the panel's autobrake words.
    double Knob(bool lighting, int32_t position) {
        return AutobrakeKnobPicture(panel.autobrake_selector, panel.autobrake_state, lighting, position);
    }

    PanelState panel;  // the shared words autobrake_selector and autobrake_state, as the module starts them
    AutobrakeState state;
    RecordedEvents events;
};

TEST_F(Autobrake, RtoOnTheGroundGoesToOffAtLiftOffOnce) {
    Select(0);
    Step(1, 0, 100);
    EXPECT_EQ(state.rto_latch, 1);
    EXPECT_THAT(events.sent, IsEmpty());
    Step(0, 0, 160);  // lift-off
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{kSwitchSet, 1}));
    // The step sets the selector itself, without waiting for the knob to be drawn with the switch
    // at OFF.
    EXPECT_EQ(panel.autobrake_selector, 1);
    EXPECT_EQ(state.rto_latch, 0);
    // The latch is clear now, so a further step in the air sends nothing.
    Step(0, 0, 170);
    EXPECT_EQ(events.sent.size(), 1u) << "once";
}

TEST_F(Autobrake, RtoSelectedInTheAirDoesNothingUntilItIsOnTheGround) {
    Select(0);
    Step(0, 0, 250);
    Step(0, 0, 250);
    EXPECT_EQ(state.rto_latch, 0);
    EXPECT_THAT(events.sent, IsEmpty());
    Step(1, 0, 100);  // after the landing
    EXPECT_EQ(state.rto_latch, 1);
    Select(1);
    Step(1, 0, 100);
    EXPECT_EQ(state.rto_latch, 0) << "any other position clears the latch";
}

TEST_F(Autobrake, ALandingSettingArmsInFlightAndDisarmsAtTheEndOfTheRoll) {
    Select(4);  // AUTOBRAKE 3
    Step(0, 13600, 150);
    EXPECT_EQ(panel.autobrake_state, kAutobrakeIdle) << "flaps at 13600 are not landing flaps";
    Step(0, kLandingFlaps, 150);
    EXPECT_EQ(panel.autobrake_state, kAutobrakeArmed);
    Step(1, kLandingFlaps, 45, 1000);  // touchdown at 45 kt
    EXPECT_EQ(panel.autobrake_state, kAutobrakeArmed);
    Step(1, kLandingFlaps, 30, 2000);
    EXPECT_EQ(panel.autobrake_state, kAutobrakeArmed) << "30 kt is not below 30";
    EXPECT_THAT(events.sent, IsEmpty());
    // The limit is strict: 30 leaves it armed, 29.9 disarms, and the time of this step, 10000,
    // starts the 3000 ms.
    Step(1, kLandingFlaps, 29.9, 10000);
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{kSwitchSet, 1}));
    EXPECT_EQ(panel.autobrake_selector, 1);
    EXPECT_EQ(panel.autobrake_state, kAutobrakeDisarmed);

    // The host's switch now reads OFF: the knob shows DISARM for 3000 ms.
    EXPECT_EQ(Knob(true, 1), 7);
    Step(1, kLandingFlaps, 10, 13000);
    EXPECT_EQ(panel.autobrake_state, kAutobrakeDisarmed);
    Step(1, kLandingFlaps, 5, 13001);
    EXPECT_EQ(panel.autobrake_state, kAutobrakeIdle);
    EXPECT_EQ(Knob(true, 1), 1) << "the plain OFF picture";
    EXPECT_EQ(events.sent.size(), 1u);
}

TEST_F(Autobrake, TheDisarmTimeRunsAcrossTheMillisecondClocksWrap) {
    Select(3);
    Step(0, kLandingFlaps, 150);
    Step(1, kLandingFlaps, 10, 0xFFFFF000u);
    EXPECT_EQ(panel.autobrake_state, kAutobrakeDisarmed);
    // 0x100 - 0xFFFFF000 in 32-bit arithmetic is 0x1100 = 4352, past the 3000 ms.
    Step(1, kLandingFlaps, 10, 0x00000100u);  // 4352 ms later
    EXPECT_EQ(panel.autobrake_state, kAutobrakeIdle);
}

TEST_F(Autobrake, FlapsRetractedBeforeTheSpeedFallsLeaveItArmed) {
    Select(5);
    Step(0, kLandingFlaps, 150);
    Step(1, kLandingFlaps, 60);
    // The flaps come up while the speed is still above 30 kt, so at 20 kt the landing-flaps
    // condition is missing and nothing disarms.
    Step(1, 13600, 40);
    Step(1, 13600, 20);
    Step(1, 0, 5);
    EXPECT_EQ(panel.autobrake_state, kAutobrakeArmed);
    EXPECT_THAT(events.sent, IsEmpty());
}

TEST_F(Autobrake, ArmedSurvivesOffAndIsTakenBackOnlyByRto) {
    Select(2);
    Step(0, kLandingFlaps, 150);
    ASSERT_EQ(panel.autobrake_state, kAutobrakeArmed);
    Select(1);
    Step(0, kLandingFlaps, 150);
    EXPECT_EQ(panel.autobrake_state, kAutobrakeArmed);
    // 10 kt with landing flaps would disarm under a landing setting; with OFF selected the state
    // is left alone.
    Step(1, kLandingFlaps, 10);
    EXPECT_EQ(panel.autobrake_state, kAutobrakeArmed) << "OFF does not disarm on the ground either";
    Select(6);
    Step(1, kLandingFlaps, 10);
    EXPECT_EQ(panel.autobrake_state, kAutobrakeDisarmed) << "a landing setting reselected: acted on again";
    // Armed by hand so that RTO can be shown to clear it to idle, without passing through DISARM.
    panel.autobrake_state = kAutobrakeArmed;
    Select(0);
    Step(1, kLandingFlaps, 10);
    EXPECT_EQ(panel.autobrake_state, kAutobrakeIdle);
}

TEST_F(Autobrake, KnobPicturesFollowTheSwitchAndPublishIt) {
    const struct {
        bool lighting;
        int32_t position;
        int32_t autobrake_state;
        double picture;
        int32_t selector;  // afterwards, from 3
    } cases[] = {
        {true, 0, 0, 0, 0},  {true, 1, 0, 1, 1},  {true, 4, 0, 4, 4},  {true, 6, 0, 6, 6}, {true, 1, 2, 7, 1},
        {true, 4, 2, 4, 4},  {true, 7, 0, -1, 3}, {true, -1, 0, -1, 3}, {false, 5, 0, -1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "position " << c.position << " state " << c.autobrake_state);
        // Starting from 3, a position no row selects, tells a published position from an untouched
        // selector.
        panel.autobrake_selector = 3;
        panel.autobrake_state = c.autobrake_state;
        // State 2 changes the picture at OFF but not at a landing setting: position 1 gives 7,
        // position 4 still gives 4. Positions 7 and -1, or lighting off, give -1 and leave the
        // selector at 3.
        EXPECT_EQ(Knob(c.lighting, c.position), c.picture);
        EXPECT_EQ(panel.autobrake_selector, c.selector);
    }
}

}  // namespace
