/*
 * Runs the command word rule frame by frame and checks the two things it produces: events in a
 * recording sink, and changes to the panel's mode words and range selector. CommandWordState
 * carries what must survive between frames, such as the frame count of command 85, so tests about
 * timing or one-time actions reuse one state across calls. Tests of a single command start from
 * fresh objects instead. The second input is the autothrottle, which matters here for command 61.
 */
#include "gauges/autopilot/command_word.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gauges/autopilot/panel_mode_words.h"
#include "state/panel_state.h"
#include "tests/support/recording_sinks.h"

namespace {

// The command word on a panel state's words, as the gauge binds them.
void RunCommandWord(PanelState& panel, ModeState& modes, CommandWordState& state, const CommandWordInputs& inputs,
                    EventSink& events) {
    // The braces bundle the panel's own words for the rule, so its changes land in the caller's
    // panel and can be checked there after the call.
    CommandWordStep({VerticalModes(panel), panel.lnav_mode, panel.efis_range_sel}, modes, state, inputs, events);
}

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr SentEvent kDone{0x10081, 0};

struct CommandCase {
    double command;
    std::vector<SentEvent> sent;
};

TEST(CommandWordStep, EachCommandSendsItsEvents) {
    // A single frame is run per row. Command 61 sends its own event without kDone in that first
    // frame, and 70.5 sends nothing, so a fraction is not cut down to command 70.
    const CommandCase cases[] = {
        {70, {{0x100a4, 0}, kDone}},  {75, {{0x100a4, 1}, kDone}},  {65, {{0x10034, 1}, kDone}},
        {81, {kDone}},                {109, {kDone}},               {91, {kDone}},
        {95, {kDone}},                {99, {kDone}},                {103, {kDone}},
        {121, {{0x10347, 1}, kDone}}, {61, {{0x10145, 0}}},         {0, {}},
        {62, {}},                     {70.5, {}},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.command);
        PanelState panel;
        ModeState modes;
        CommandWordState state;
        RecordedEvents events;
        RunCommandWord(panel, modes, state, {c.command, 0}, events);
        EXPECT_EQ(events.sent, c.sent);
    }
}

TEST(CommandWordStep, ModeCommandsSetTheirWords) {
    PanelState panel;
    ModeState modes;
    CommandWordState state;
    RecordedEvents events;
    // One panel runs through the whole test, so each command starts from the words the previous
    // one left. Here FLCH is set beforehand to show that 81 clears it as well as setting VNAV.
    panel.flch_engaged = 1;
    RunCommandWord(panel, modes, state, {81, 0}, events);
    EXPECT_EQ(panel.vnav_engaged, 1);
    EXPECT_EQ(panel.flch_engaged, 0);

    panel.vnav_speed = 1;
    RunCommandWord(panel, modes, state, {109, 0}, events);
    EXPECT_EQ(panel.vnav_engaged, 0);
    EXPECT_EQ(panel.vnav_speed, 0);
    EXPECT_EQ(panel.flch_engaged, 1);

    RunCommandWord(panel, modes, state, {103, 0}, events);
    EXPECT_EQ(panel.flch_engaged, 0);
    RunCommandWord(panel, modes, state, {99, 0}, events);
    EXPECT_EQ(panel.flch_engaged, 1);

    RunCommandWord(panel, modes, state, {91, 0}, events);
    EXPECT_EQ(panel.lnav_mode, 1);
    RunCommandWord(panel, modes, state, {95, 0}, events);
    EXPECT_EQ(panel.lnav_mode, 0);

    // These words are set so that command 121 has something to clear. LNAV is 0 from command 95,
    // VNAV is 0 from 109 and FLCH is 1 from 99, so each expectation below marks a real change.
    panel.vnav_speed = 1;
    panel.alt_hold_engaged = 1;
    panel.vs_engaged = 1;
    RunCommandWord(panel, modes, state, {121, 0}, events);
    EXPECT_EQ(panel.vnav_speed, 0);
    EXPECT_EQ(panel.lnav_mode, 1);
    EXPECT_EQ(panel.vnav_engaged, 1);
    EXPECT_EQ(panel.flch_engaged, 0);
    EXPECT_EQ(panel.alt_hold_engaged, 0);
    EXPECT_EQ(panel.vs_engaged, 0);
    EXPECT_EQ(modes.lnav_pending, 1);
}

TEST(CommandWordStep, Command61SendsItsEventOnceAndOnlyWithoutAutothrottle) {
    PanelState panel;
    ModeState modes;
    CommandWordState state;
    RecordedEvents events;
    // With the autothrottle on, the first frame goes straight to kDone. It doesn't use up the
    // one-time event: the next frame, with the autothrottle off, still sends it, and only the
    // frame after that sends kDone.
    RunCommandWord(panel, modes, state, {61, 1}, events);
    EXPECT_THAT(events.sent, ElementsAre(kDone));
    events.sent.clear();
    RunCommandWord(panel, modes, state, {61, 0}, events);
    RunCommandWord(panel, modes, state, {61, 0}, events);
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{0x10145, 0}, kDone));
}

TEST(CommandWordStep, Command85LeftSetZoomsTheRangeOutAndBackOnceThenKeepsSendingDone) {
    PanelState panel;
    ModeState modes;
    CommandWordState state;
    RecordedEvents events;
    // The zoom starts only from selector 1, so a different default would make the frame counts
    // below meaningless; ASSERT stops the test here in that case.
    ASSERT_EQ(panel.efis_range_sel, 1);  // 10
    for (int frame = 1; frame <= 30; ++frame) RunCommandWord(panel, modes, state, {85, 0}, events);
    EXPECT_EQ(panel.efis_range_sel, 1);
    RunCommandWord(panel, modes, state, {85, 0}, events);   // frame 31
    EXPECT_EQ(panel.efis_range_sel, 5);                     // 160
    for (int frame = 32; frame <= 50; ++frame) RunCommandWord(panel, modes, state, {85, 0}, events);
    EXPECT_EQ(panel.efis_range_sel, 5);
    EXPECT_THAT(events.sent, IsEmpty());
    RunCommandWord(panel, modes, state, {85, 0}, events);  // frame 51
    EXPECT_EQ(panel.efis_range_sel, 1);
    EXPECT_THAT(events.sent, ElementsAre(kDone));
    for (int frame = 52; frame <= 60; ++frame) RunCommandWord(panel, modes, state, {85, 0}, events);
    // Frame 51 sent the first kDone and frames 52 to 60 one each, which makes ten.
    EXPECT_EQ(events.sent.size(), 10u);
    EXPECT_EQ(panel.efis_range_sel, 1);

    // Never reset: set again later, it only sends the event.
    events.sent.clear();
    RunCommandWord(panel, modes, state, {0, 0}, events);
    panel.efis_range_sel = 1;
    for (int frame = 0; frame < 60; ++frame) RunCommandWord(panel, modes, state, {85, 0}, events);
    EXPECT_EQ(panel.efis_range_sel, 1);
    EXPECT_EQ(events.sent.size(), 60u);
}

TEST(CommandWordStep, Command85WaitsForTheCrewsRangeSetting) {
    PanelState panel;
    ModeState modes;
    CommandWordState state;
    RecordedEvents events;
    panel.efis_range_sel = 3;
    for (int frame = 0; frame < 40; ++frame) RunCommandWord(panel, modes, state, {85, 0}, events);
    EXPECT_EQ(panel.efis_range_sel, 3);
    panel.efis_range_sel = 1;
    // The 40 frames at selector 3 were counted although nothing moved. Once the selector is back
    // at 1, this 41st frame zooms at once instead of waiting another 30.
    RunCommandWord(panel, modes, state, {85, 0}, events);  // the count is already past 30
    EXPECT_EQ(panel.efis_range_sel, 5);
}

TEST(CommandWordStep, Command85FrameCountStopsAtItsTop) {
    PanelState panel;
    ModeState modes;
    CommandWordState state;
    RecordedEvents events;
    panel.efis_range_sel = 3;
    // Starting at the largest int32_t shows that the count saturates. One more increment would be
    // signed overflow, which is undefined behaviour in C++.
    state.command_85_frames = INT32_MAX;
    RunCommandWord(panel, modes, state, {85, 0}, events);
    EXPECT_EQ(state.command_85_frames, INT32_MAX);
}

}  // namespace
