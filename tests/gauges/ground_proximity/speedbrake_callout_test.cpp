// The speedbrake callout: requested every frame in flight while the lever is out, once after
// touchdown for a callout armed in flight, disarmed by slowing down or clearing the input, and
// waiting, armed, while the alerts are silenced.
#include "gauges/ground_proximity/speedbrake_callout.h"

#include <gtest/gtest.h>

#include "state/panel_state.h"
#include "tests/support/recording_sinks.h"

namespace {

// Drives the speedbrake callout frame by frame and counts the requests made in each. Frame writes
// the ground, lever and speed inputs, runs the update and returns the new requests; the arming
// input and the alerts switch are set by the tests and hold until changed. The state persists
// between frames, so the order of calls matters: an airborne frame arms the callout, and ground
// frames then use it up or disarm it.
constexpr double kLeverOut = 12000;
constexpr double kLeverIn = 0;

class SpeedbrakeCallout : public ::testing::Test {
protected:
    void SetUp() override {
        panel.sounds.snd_spd_brake = reinterpret_cast<AlertSound*>(&slot);
        inputs.arming = 1;
        inputs.airspeed_kt = 150;
    }
    // One frame; returns how many requests it made.
    size_t Frame(double on_ground, double lever, double ias_kt = 150) {
        inputs.on_ground = on_ground;
        inputs.speedbrake_lever = lever;
        inputs.airspeed_kt = ias_kt;
        // The record grows through the whole test, so the count before the update is subtracted to
        // get this frame's share.
        const size_t before = sounds.played.size();
        SpeedbrakeCalloutUpdate(state, inputs, {panel.alerts_enabled, panel.sounds.snd_spd_brake}, sounds);
        for (size_t i = before; i < sounds.played.size(); ++i) {
            EXPECT_EQ(sounds.played[i], (PlayedSound{reinterpret_cast<AlertSound*>(&slot), 100, 0}));
        }
        return sounds.played.size() - before;
    }

    PanelState panel;
    SpeedbrakeCalloutState state;
    SpeedbrakeInputs inputs;
    RecordedSounds sounds;
    char slot = 0;
};

TEST_F(SpeedbrakeCallout, InFlightItIsRequestedInEveryFrameTheLeverIsOut) {
    EXPECT_EQ(Frame(0, kLeverOut), 1u);
    EXPECT_EQ(Frame(0, kLeverOut), 1u);
    EXPECT_EQ(Frame(0, kLeverOut), 1u);
    EXPECT_EQ(Frame(0, kLeverIn), 0u);
    EXPECT_EQ(state.spdbrk_alert_armed, 1);
}

TEST_F(SpeedbrakeCallout, AfterTouchdownACalloutArmedInFlightSoundsOnce) {
    EXPECT_EQ(Frame(0, kLeverIn), 0u);
    EXPECT_EQ(state.spdbrk_alert_armed, 1);
    // Touching down with the lever in uses nothing up; the callout waits for the lever.
    EXPECT_EQ(Frame(1, kLeverIn, 140), 0u);
    EXPECT_EQ(Frame(1, kLeverOut, 140), 1u);
    EXPECT_EQ(state.spdbrk_alert_armed, 0);
    EXPECT_EQ(Frame(1, kLeverOut, 130), 0u);
    EXPECT_EQ(Frame(1, kLeverIn, 130), 0u);
    // Moving the lever in and out again on the ground does not re-arm the callout.
    EXPECT_EQ(Frame(1, kLeverOut, 120), 0u);
}

TEST_F(SpeedbrakeCallout, WhatDisarmsIt) {
    struct Case {
        const char* what;
        double arming_on_ground;  // the arming input once on the ground
        double ias_in_flight;     // the last airborne frame's speed
        double ias_on_ground;
        size_t heard_on_the_ground;
    };
    // The speed limit includes 100 kt itself: 100 in flight disarms, 100.5 does not. The last row
    // shows the same limit on the ground, in the very frame that has the lever out.
    const Case cases[] = {
        {"armed in flight, fast on the ground", 1, 150, 140, 1},
        {"slowed to 100 kt in flight", 1, 100, 140, 0},
        {"slowed to 100.5 kt in flight", 1, 100.5, 140, 1},
        {"the arming input cleared on the ground", 0, 150, 140, 0},
        {"100 kt on the ground", 1, 150, 100, 0},
    };
    for (const Case& c : cases) {
        state = SpeedbrakeCalloutState{};
        sounds.played.clear();
        inputs.arming = 1;
        // Arms the callout at 150 kt first, so the second airborne frame tests disarming and not a
        // failure to arm.
        Frame(0, kLeverIn, 150);
        Frame(0, kLeverIn, c.ias_in_flight);
        inputs.arming = c.arming_on_ground;
        EXPECT_EQ(Frame(1, kLeverOut, c.ias_on_ground), c.heard_on_the_ground) << c.what;
    }
}

TEST_F(SpeedbrakeCallout, OnTheGroundWithoutArmingInFlightNothingSounds) {
    EXPECT_EQ(Frame(1, kLeverOut, 140), 0u);
    inputs.arming = 0;
    EXPECT_EQ(Frame(0, kLeverOut, 150), 0u);  // airborne but not armed
    EXPECT_EQ(state.spdbrk_alert_armed, 0);
}

TEST_F(SpeedbrakeCallout, TheLeverMustBeBeyond10000) {
    EXPECT_EQ(Frame(0, 10000), 0u);
    EXPECT_EQ(Frame(0, 10000.5), 1u);
}

TEST_F(SpeedbrakeCallout, SilencedAlertsLeaveItArmedUntilTheyReturn) {
    panel.alerts_enabled = 0;
    EXPECT_EQ(Frame(0, kLeverOut), 0u);
    // A silenced frame on the ground with the lever out would normally use the callout up; here it
    // stays armed and sounds in the first frame after the alerts return.
    EXPECT_EQ(Frame(1, kLeverOut, 140), 0u);
    EXPECT_EQ(state.spdbrk_alert_armed, 1);
    panel.alerts_enabled = 1;
    EXPECT_EQ(Frame(1, kLeverOut, 140), 1u);
    EXPECT_EQ(Frame(1, kLeverOut, 140), 0u);
}

}  // namespace
