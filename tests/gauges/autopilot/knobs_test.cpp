/*
 * Checks the rules behind the heading, altitude and speed knobs, the IAS/MACH switch and the A/T
 * push. Each call takes the panel words it may read or change, the simulator's readings in
 * KnobInputs and a recording sink for events. The tests follow one pattern: set the mode words,
 * turn or press, then compare both the window value and the exact order of events. What is sent
 * can differ from what the window shows, because under a hold the present value goes out instead.
 */
#include "gauges/autopilot/knobs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "state/panel_state.h"
#include "tests/support/recording_sinks.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr uint32_t kSetHeading = 0x101fa;
constexpr uint32_t kSetAltitude = 0x1024c;
constexpr uint32_t kSetAirspeed = 0x101f5;

TEST(HeadingStep, WrapsEachStepItsOwnWay) {
    struct Case {
        double from;
        int32_t step;
        double to;
    };
    // Single steps run from 1 to 360: 360 + 1 gives 1, and 1 - 1 gives 360. Steps of ten carry the
    // remainder over: 355 + 10 is 365 and becomes 5, while 5 - 10 is -5 and becomes 355. The two
    // differ at zero, since 10 - 10 stays at 0. A start of 0.5 stepped down by one ends on the
    // whole degree 359.
    const Case cases[] = {
        {360, 1, 1},  {1, -1, 360}, {5, -10, 355},  {355, 10, 5},   {359, 1, 360},  {2, -1, 1},
        {0, -1, 359}, {10, -10, 0}, {350, 10, 360}, {100, 10, 110}, {100, -10, 90}, {0.5, -1, 359},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " by " << c.step);
        PanelState panel;
        panel.mcp_heading = c.from;
        RecordedEvents events;
        HeadingStep(panel.mcp_heading, panel.hdg_hold_engaged, c.step, {}, events);
        EXPECT_EQ(panel.mcp_heading, c.to);
    }
}

TEST(HeadingStep, SendsTheSelectionOrUnderHdgHoldThePresentHeading) {
    PanelState panel;
    panel.mcp_heading = 100;
    KnobInputs inputs;
    inputs.present_heading_deg = 87.6;
    RecordedEvents events;
    HeadingStep(panel.mcp_heading, panel.hdg_hold_engaged, 1, inputs, events);
    panel.hdg_hold_engaged = 1;
    HeadingStep(panel.mcp_heading, panel.hdg_hold_engaged, 10, inputs, events);
    // The first turn sends the new selection, 101. Under heading hold the second sends the present
    // heading, 87.6 cut to 87, yet the window still moves on from 101 to 111.
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{kSetHeading, 101}, SentEvent{kSetHeading, 87}));
    EXPECT_EQ(panel.mcp_heading, 111);
}

TEST(AltitudeStep, StaysWithin0And50000Ft) {
    struct Case {
        double from;
        int32_t step;
        double to;
    };
    // Results are clamped to the range: 49500 + 1000 would be 50500 and becomes 50000, and 50 -
    // 100 would be -50 and becomes 0.
    const Case cases[] = {
        {49500, 1000, 50000}, {50, -100, 0},       {0, -1000, 0},
        {50000, 100, 50000},  {10000, 100, 10100}, {10000, -1000, 9000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " by " << c.step);
        PanelState panel;
        KnobState state;
        panel.mcp_altitude = c.from;
        RecordedEvents events;
        AltitudeStep(panel.mcp_altitude, {panel.alt_hold_engaged, panel.vs_engaged}, state, c.step, {}, events);
        EXPECT_EQ(panel.mcp_altitude, c.to);
        // The target is sent even when the clamp leaves it unchanged, as in the rows that start at
        // 0 and 50000.
        EXPECT_THAT(events.sent, ElementsAre(SentEvent{kSetAltitude, static_cast<uint32_t>(c.to)}));
    }
}

TEST(AltitudeStep, UnderAltHoldSendsThePresentAltitude) {
    PanelState panel;
    KnobState state;
    panel.alt_hold_engaged = 1;
    panel.mcp_altitude = 10000;
    KnobInputs inputs;
    inputs.present_altitude_ft = 7012.5;
    RecordedEvents events;
    AltitudeStep(panel.mcp_altitude, {panel.alt_hold_engaged, panel.vs_engaged}, state, 100, inputs, events);
    // The fraction of 7012.5 is dropped for the event, while the window takes the step as usual
    // and reaches 10100.
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{kSetAltitude, 7012}));
    EXPECT_EQ(panel.mcp_altitude, 10100);
}

TEST(AltitudeStep, InVsANewTargetReengagesTheAltitudeHold) {
    PanelState panel;
    KnobState state;
    panel.vs_engaged = 1;
    panel.mcp_altitude = 10000;
    KnobInputs inputs;
    inputs.altitude_hold = 1;
    RecordedEvents events;
    AltitudeStep(panel.mcp_altitude, {panel.alt_hold_engaged, panel.vs_engaged}, state, 100, inputs, events);
    // The order counts here: the new target goes out first, and the two follow-up events come
    // after it.
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{kSetAltitude, 10100}, SentEvent{0x10118, 1}, SentEvent{0x10110, 1}));

    // At the top of the range the target does not change: only the target is sent.
    events.sent.clear();
    panel.mcp_altitude = 50000;
    // The last sent target is set to match the clamped result, so the step counts as no change and
    // the follow-up events stay away.
    state.mcp_altitude_sent = 50000;
    AltitudeStep(panel.mcp_altitude, {panel.alt_hold_engaged, panel.vs_engaged}, state, 1000, inputs, events);
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{kSetAltitude, 50000}));

    // Without the simulator's altitude hold, only the target.
    events.sent.clear();
    panel.mcp_altitude = 9000;
    inputs.altitude_hold = 0;
    AltitudeStep(panel.mcp_altitude, {panel.alt_hold_engaged, panel.vs_engaged}, state, 100, inputs, events);
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{kSetAltitude, 9100}));
    // The last sent target is recorded even when no follow-up events go out, so later turns are
    // compared with the right value.
    EXPECT_EQ(state.mcp_altitude_sent, 9100);
}

TEST(SpeedWindowStep, StepsIasOrMachUnlessVnavCommandsTheSpeed) {
    PanelState panel;
    SpeedModeState ias;
    SpeedModeState mach;
    mach.mcp_speed_mach = 1;
    RecordedEvents events;
    SpeedWindowStep(panel.vnav_speed, ias, StepDirection::kDown, events);
    SpeedWindowStep(panel.vnav_speed, ias, StepDirection::kUp, events);
    SpeedWindowStep(panel.vnav_speed, mach, StepDirection::kDown, events);
    SpeedWindowStep(panel.vnav_speed, mach, StepDirection::kUp, events);
    // A default SpeedModeState selects IAS and its pair of events; mcp_speed_mach = 1 selects the
    // other pair. Down comes before up in both.
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{0x10169, 1}, SentEvent{0x10168, 1}, SentEvent{0x1017d, 1},
                                         SentEvent{0x1017c, 1}));
    events.sent.clear();
    panel.vnav_speed = 1;
    SpeedWindowStep(panel.vnav_speed, ias, StepDirection::kUp, events);
    EXPECT_THAT(events.sent, IsEmpty());
}

TEST(SpeedKnobStep, StepsTheTargetByTenKnots) {
    PanelState panel;
    SpeedModeState ias;
    KnobInputs inputs;
    inputs.target_airspeed_kt = 250.7;
    RecordedEvents events;
    SpeedKnobStep(panel.vnav_speed, ias, StepDirection::kDown, inputs, events);
    SpeedKnobStep(panel.vnav_speed, ias, StepDirection::kUp, inputs, events);
    // Both steps start from the same reading, because the sink only records and the target in
    // inputs never moves: 250.7 gives 240 down and 260 up, without the fraction.
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{kSetAirspeed, 240}, SentEvent{kSetAirspeed, 260}));

    events.sent.clear();
    inputs.target_airspeed_kt = 10;  // not above 10: no step down
    SpeedKnobStep(panel.vnav_speed, ias, StepDirection::kDown, inputs, events);
    EXPECT_THAT(events.sent, IsEmpty());

    SpeedModeState mach;
    mach.mcp_speed_mach = 1;
    // The target is still 10 here, which blocked the IAS step down. In Mach mode that limit plays
    // no part, and the knob sends the same events as the window steps.
    SpeedKnobStep(panel.vnav_speed, mach, StepDirection::kDown, inputs, events);
    SpeedKnobStep(panel.vnav_speed, mach, StepDirection::kUp, inputs, events);
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{0x1017d, 1}, SentEvent{0x1017c, 1}));

    events.sent.clear();
    panel.vnav_speed = 1;
    SpeedKnobStep(panel.vnav_speed, ias, StepDirection::kUp, inputs, events);
    EXPECT_THAT(events.sent, IsEmpty());
}

TEST(IasMachSwitch, HandsAFlyingHoldOverToTheOther) {
    PanelState panel;
    SpeedModeState mode;
    KnobInputs inputs;
    inputs.airspeed_hold = 1;
    RecordedEvents events;
    IasMachSwitch(panel.vnav_speed, mode, inputs, events);
    EXPECT_EQ(mode.mcp_speed_mach, 1);
    // The old hold is released before the other is engaged, and the window mode flips in the same
    // press.
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{0x10143, 0}, SentEvent{0x1017e, 1}));

    events.sent.clear();
    // The test plays the simulator's part by swapping the hold readings itself. The switch sends
    // events and changes the mode, but the readings stay as they were set.
    inputs.airspeed_hold = 0;
    inputs.mach_hold = 1;
    IasMachSwitch(panel.vnav_speed, mode, inputs, events);
    EXPECT_EQ(mode.mcp_speed_mach, 0);
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{0x1017e, 0}, SentEvent{0x10143, 1}));

    events.sent.clear();
    inputs.mach_hold = 0;
    IasMachSwitch(panel.vnav_speed, mode, inputs, events);
    EXPECT_EQ(mode.mcp_speed_mach, 1);
    // With no hold flying, the press changes only what the window shows.
    EXPECT_THAT(events.sent, IsEmpty());

    panel.vnav_speed = 1;
    IasMachSwitch(panel.vnav_speed, mode, inputs, events);
    // The mode was already 1, and a press that took effect would have turned it to 0. Staying at 1
    // shows that VNAV speed blocks the switch.
    EXPECT_EQ(mode.mcp_speed_mach, 1);
}

TEST(AtPush, EngagesTheHoldOfTheWindowOrReleasesTheOneFlying) {
    struct Case {
        const char* name;
        int32_t mach_mode;
        double airspeed_hold;
        double mach_hold;
        SentEvent sent;
    };
    // A hold that is flying decides before the window mode does: with the airspeed hold on, the
    // row in MACH mode still sends the airspeed event. With both on, the airspeed hold comes first
    // and one event is sent.
    const Case cases[] = {
        {"IAS, no hold", 0, 0, 0, {0x1022d, 1}},  {"MACH, no hold", 1, 0, 0, {0x10230, 1}},
        {"airspeed hold", 1, 1, 0, {0x1022e, 0}}, {"Mach hold", 0, 0, 1, {0x10231, 1}},
        {"both", 0, 1, 1, {0x1022e, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PanelState panel;
        SpeedModeState mode;
        mode.mcp_speed_mach = c.mach_mode;
        KnobInputs inputs;
        inputs.airspeed_hold = c.airspeed_hold;
        inputs.mach_hold = c.mach_hold;
        RecordedEvents events;
        AtPush(panel.vnav_engaged, panel.vnav_speed, mode, inputs, events);
        EXPECT_THAT(events.sent, ElementsAre(c.sent));
    }
}

TEST(AtPush, DoesNothingUnderVnav) {
    // The loop walks over pointers to members, setting one word per pass on a fresh panel. Either
    // word alone must therefore be enough to block the push.
    for (int32_t PanelState::*word : {&PanelState::vnav_engaged, &PanelState::vnav_speed}) {
        PanelState panel;
        panel.*word = 1;
        RecordedEvents events;
        AtPush(panel.vnav_engaged, panel.vnav_speed, SpeedModeState{}, {}, events);
        EXPECT_THAT(events.sent, IsEmpty());
    }
}

}  // namespace
