// The EXT PWR ON lights on the millisecond clock: PRIMARY at once when parked with both engines
// stopped, SECONDARY after more than 20000 ms, both out as soon as a condition fails.
#include "gauges/overhead/external_power.h"

#include <gtest/gtest.h>

#include <limits>

#include "state/panel_state.h"

namespace {

// Sets the ground flag and the clock only. Engines and speed keep the defaults of
// ExternalPowerInputs, which have to stand for stopped and still, or PRIMARY would not light in
// these tests.
ExternalPowerInputs Parked(uint32_t now_ms) {
    ExternalPowerInputs inputs;
    inputs.on_ground = 1;
    inputs.now_ms = now_ms;
    return inputs;
}

class ExternalPower : public ::testing::Test {
protected:
    // One call is one frame. Lights and timer state live in the fixture and carry over from call
    // to call, while GoogleTest builds a new fixture for each test.
    void Frame(const ExternalPowerInputs& inputs) {
        ExternalPowerLogic({panel.ext_power_primary_lit, panel.ext_power_secondary_lit}, state, inputs);
    }
    PanelState panel;
    ExternalPowerState state;
};

TEST_F(ExternalPower, PrimaryAtOnceSecondaryAfterTwentySeconds) {
    // Timing starts at 500, so 20501 is 20001 ms later, the first checked frame past the limit.
    Frame(Parked(500));
    EXPECT_EQ(panel.ext_power_primary_lit, 1);
    EXPECT_EQ(panel.ext_power_secondary_lit, 0);
    Frame(Parked(20500));  // 20000 ms: not yet
    EXPECT_EQ(panel.ext_power_secondary_lit, 0);
    Frame(Parked(20501));
    EXPECT_EQ(panel.ext_power_primary_lit, 1);
    EXPECT_EQ(panel.ext_power_secondary_lit, 1);
}

TEST_F(ExternalPower, AnyFailedConditionPutsBothOutInTheSameFrame) {
    struct Case {
        const char* what;
        void (*change)(ExternalPowerInputs&);
    };
    // NaN fails every ordering comparison, so a rule written as "speed above 0 puts the lights
    // out" would leave them on in the last case.
    const Case cases[] = {
        {"left engine started", [](ExternalPowerInputs& i) { i.left_engine_running = 1; }},
        {"right engine started", [](ExternalPowerInputs& i) { i.right_engine_running = 1; }},
        {"airborne", [](ExternalPowerInputs& i) { i.on_ground = 0; }},
        {"rolling", [](ExternalPowerInputs& i) { i.speed_ms = 0.01; }},
        {"a speed that is not a number is not standing still",
         [](ExternalPowerInputs& i) { i.speed_ms = std::numeric_limits<double>::quiet_NaN(); }},
    };
    for (const Case& c : cases) {
        PanelState fresh;
        // The fixture lasts through the whole loop, so lights and timer return to their start;
        // otherwise a case would inherit the outcome of the one before it.
        panel = fresh;
        state = ExternalPowerState{};
        Frame(Parked(1000));
        Frame(Parked(30000));
        // SECONDARY has to be lit first, or its zero below would prove nothing about the changed
        // input.
        ASSERT_EQ(panel.ext_power_secondary_lit, 1) << c.what;
        ExternalPowerInputs moved = Parked(30055);
        c.change(moved);
        Frame(moved);
        EXPECT_EQ(panel.ext_power_primary_lit, 0) << c.what;
        EXPECT_EQ(panel.ext_power_secondary_lit, 0) << c.what;
    }
}

TEST_F(ExternalPower, NeverLitWhileNotParkedAndTimedAfreshWhenParkedAgain) {
    ExternalPowerInputs running = Parked(1000);
    running.left_engine_running = 1;
    Frame(running);
    EXPECT_EQ(panel.ext_power_primary_lit, 0);
    Frame(Parked(2000));
    Frame(Parked(22000));
    ASSERT_EQ(panel.ext_power_secondary_lit, 0);
    Frame(Parked(22001));
    ASSERT_EQ(panel.ext_power_secondary_lit, 1);
    running.now_ms = 23000;
    Frame(running);
    Frame(Parked(40000));  // parked again: the PRIMARY at once, the SECONDARY timed from here
    EXPECT_EQ(panel.ext_power_primary_lit, 1);
    EXPECT_EQ(panel.ext_power_secondary_lit, 0);
    // Counted from 40000 this is exactly 20000 ms, still dark. A timer left over from 2000 would
    // stand at 58000 and light it.
    Frame(Parked(60000));
    EXPECT_EQ(panel.ext_power_secondary_lit, 0);
    Frame(Parked(60001));
    EXPECT_EQ(panel.ext_power_secondary_lit, 1);
}

}  // namespace
