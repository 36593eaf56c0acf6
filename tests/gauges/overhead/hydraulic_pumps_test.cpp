// The three demand-pump sequencers: one flip of the simulator's switch, then a wait for the
// pressure to cross 3000 psi (rising) or 1000 psi (falling), with no time limit.
#include "gauges/overhead/hydraulic_pumps.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "gauges/overhead/control_words.h"
#include "tests/support/recording_sinks.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// psi = raw x 144 / 16384 = raw x 9 / 1024: raw 341333 is 2999.997 psi and 341334 is 3000.006 psi;
// raw 113777 is 999.996 psi and 113778 is 1000.004 psi.
constexpr double kJustBelow3000Psi = 341333;
constexpr double kJustAbove3000Psi = 341334;
constexpr double kJustBelow1000Psi = 113777;
constexpr double kJustAbove1000Psi = 113778;

class HydraulicPumps : public ::testing::Test {
protected:
    void SetUp() override {
        inputs.electrical_power = 0;  // the centre system stays out of the left and right cases
        controls.c_elec_pumps_on = 0;
    }
    void Frame() { HydraulicPumpLogic(state, controls, inputs, events); }

    HydraulicPumpState state;
    OverheadControls controls;
    HydraulicPumpInputs inputs;
    RecordedEvents events;
};

TEST_F(HydraulicPumps, PressureInPsi) {
    EXPECT_DOUBLE_EQ(HydraulicPressurePsi(16384), 144);
    EXPECT_LT(HydraulicPressurePsi(kJustBelow3000Psi), 3000);
    EXPECT_GT(HydraulicPressurePsi(kJustAbove3000Psi), 3000);
    EXPECT_LT(HydraulicPressurePsi(kJustBelow1000Psi), 1000);
    EXPECT_GT(HydraulicPressurePsi(kJustAbove1000Psi), 1000);
    EXPECT_EQ(HydraulicPressurePsi(1024 * 333), 2997);  // exact in doubles: 9 psi per 1024
}

TEST_F(HydraulicPumps, LeftPumpOnWaitsForThePressureThenOffWaitsForItToFall) {
    inputs.engines.left_engine_running_copy = 1;  // L ELEC at AUTO, switch 1 off
    Frame();
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{0x10498, 1}));
    EXPECT_EQ(state.left, PumpSequence::kWaitingForPressureRise);
    // The simulator's switch comes on; no further event until the pressure exceeds 3000 psi.
    inputs.pump_switch_1 = 1;
    for (double raw : {0.0, 1024.0 * 333, kJustBelow3000Psi}) {
        inputs.left_pressure_raw = raw;
        Frame();
    }
    controls.l_elec_pump_selector = 0;
    Frame();
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{0x10498, 1}));
    EXPECT_EQ(state.left, PumpSequence::kWaitingForPressureRise);
    inputs.left_pressure_raw = kJustAbove3000Psi;
    Frame();
    EXPECT_EQ(state.left, PumpSequence::kIdle);
    // With the selector at OFF and the switch still on: one more flip, then a wait below 1000 psi.
    Frame();
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{0x10498, 1}, SentEvent{0x10498, 1}));
    EXPECT_EQ(state.left, PumpSequence::kWaitingForPressureFall);
    inputs.pump_switch_1 = 0;
    inputs.left_pressure_raw = kJustAbove1000Psi;
    Frame();
    EXPECT_EQ(state.left, PumpSequence::kWaitingForPressureFall);
    inputs.left_pressure_raw = kJustBelow1000Psi;
    Frame();
    EXPECT_EQ(state.left, PumpSequence::kIdle);
    Frame();
    EXPECT_EQ(events.sent.size(), 2u);
}

TEST_F(HydraulicPumps, WithItsEngineStoppedALeftOrRightSystemIsLeftAlone) {
    controls.l_elec_pump_selector = 0;
    controls.r_elec_pump_selector = 2;
    inputs.pump_switch_1 = 1;  // OFF with the switch on, ON with it off: both would flip
    inputs.pump_switch_2 = 0;
    Frame();
    EXPECT_THAT(events.sent, IsEmpty());
    inputs.engines.right_engine_running_copy = 1;
    Frame();
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{0x10498, 2}));
}

TEST_F(HydraulicPumps, APressureThatNeverArrivesKeepsTheSequencerWaiting) {
    inputs.engines.left_engine_running_copy = 1;
    inputs.left_pressure_raw = std::numeric_limits<double>::quiet_NaN();
    for (int frame = 0; frame < 1000; ++frame) Frame();
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{0x10498, 1}));
    EXPECT_EQ(state.left, PumpSequence::kWaitingForPressureRise);
}

TEST_F(HydraulicPumps, CentreSystemFollowsBothSwitchesAndElectricalPower) {
    struct Case {
        const char* what;
        uint32_t elec_on, air_selector;
        double power, pump_switch_3;
        std::vector<SentEvent> sent;
        PumpSequence after;
    };
    using enum PumpSequence;
    const Case cases[] = {
        {"both on, powered, switch off: on", 1, 1, 28, 0, {{0x10498, 3}}, kWaitingForPressureRise},
        {"AIR at ON counts as on", 1, 2, 28, 0, {{0x10498, 3}}, kWaitingForPressureRise},
        {"both on, powered, switch already on", 1, 1, 28, 1, {}, kIdle},
        {"ELEC off with the switch on: off", 0, 1, 28, 1, {{0x10498, 3}}, kWaitingForPressureFall},
        {"AIR at OFF with the switch on: off", 1, 0, 28, 1, {{0x10498, 3}}, kWaitingForPressureFall},
        {"no electrical power with the switch on: off", 1, 1, 0, 1, {{0x10498, 3}}, kWaitingForPressureFall},
        {"no electrical power, switch off", 1, 1, 0, 0, {}, kIdle},
        // A negative power is neither above 0 nor 0: the sequencer does nothing either way.
        {"negative power, switch off", 1, 1, -1, 0, {}, kIdle},
        {"negative power, switch on", 1, 1, -1, 1, {}, kIdle},
    };
    for (const Case& c : cases) {
        HydraulicPumpState fresh;
        RecordedEvents sent;
        OverheadControls set;
        set.c_elec_pumps_on = c.elec_on;
        set.c_air_pumps_selector = c.air_selector;
        HydraulicPumpInputs in;
        in.electrical_power = c.power;
        in.pump_switch_3 = c.pump_switch_3;
        in.centre_pressure_raw = 2000.0 * 16384 / 144;  // between the thresholds: the wait holds
        HydraulicPumpLogic(fresh, set, in, sent);
        EXPECT_EQ(sent.sent, c.sent) << c.what;
        EXPECT_EQ(fresh.centre, c.after) << c.what;
    }
}

TEST_F(HydraulicPumps, FlipsGoOutLeftRightCentreAndAPressureAlreadyThereSettlesAtOnce) {
    controls.c_elec_pumps_on = 1;
    inputs.electrical_power = 28;
    inputs.engines = {1, 1};
    inputs.right_pressure_raw = kJustAbove3000Psi;
    Frame();
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{0x10498, 1}, SentEvent{0x10498, 2}, SentEvent{0x10498, 3}));
    EXPECT_EQ(state.left, PumpSequence::kWaitingForPressureRise);
    EXPECT_EQ(state.right, PumpSequence::kIdle);
    EXPECT_EQ(state.centre, PumpSequence::kWaitingForPressureRise);
}

}  // namespace
