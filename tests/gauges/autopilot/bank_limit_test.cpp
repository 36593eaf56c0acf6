/*
 * Checks the bank limit selector: stepping between position 0 (Auto) and 5, the day picture, which
 * also drives the simulator's maximum bank by events, and the night picture. Each test builds its
 * own state, calls the rules directly and reads what was sent from a recording sink. Because
 * drawing the day picture is also a control step, each call stands for one frame, and the number
 * of calls matters.
 */
#include "gauges/autopilot/bank_limit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "state/panel_state.h"
#include "tests/support/recording_sinks.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr SentEvent kDown{0x10496, 1};
constexpr SentEvent kUp{0x10495, 1};

TEST(BankLimitStep, MovesBetweenAutoAndTheMarks) {
    struct Case {
        int32_t from;
        StepDirection direction;
        int32_t to;
        std::vector<SentEvent> sent;
    };
    // An event goes out only for a move between two marks: 2 down to 1 sends kDown, while 1 to 0
    // and 0 to 1 change the position silently. At the ends, 0 and 5, a further step changes and
    // sends nothing.
    const Case cases[] = {
        {0, StepDirection::kDown, 0, {}},      {1, StepDirection::kDown, 0, {}}, {2, StepDirection::kDown, 1, {kDown}},
        {5, StepDirection::kDown, 4, {kDown}}, {0, StepDirection::kUp, 1, {}},   {1, StepDirection::kUp, 2, {kUp}},
        {4, StepDirection::kUp, 5, {kUp}},     {5, StepDirection::kUp, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << (c.direction == StepDirection::kUp ? " up" : " down"));
        BankLimitState state;
        state.bank_limit_pos = c.from;
        RecordedEvents events;
        BankLimitStep(state, c.direction, events);
        EXPECT_EQ(state.bank_limit_pos, c.to);
        EXPECT_EQ(events.sent, c.sent);
    }
}

TEST(BankLimitDay, AtAutoDrivesTheMaximumBankTo25OneStepPerFrame) {
    PanelState panel;
    BankLimitState state;
    RecordedEvents events;
    EXPECT_EQ(BankLimitDayPicture(panel.night_artwork, state, 30.0, events), 0);
    EXPECT_THAT(events.sent, ElementsAre(kDown));
    BankLimitDayPicture(panel.night_artwork, state, 27.5, events);
    BankLimitDayPicture(panel.night_artwork, state, 25.9, events);  // truncated to 25: there
    EXPECT_THAT(events.sent, ElementsAre(kDown, kDown));
    events.sent.clear();
    BankLimitDayPicture(panel.night_artwork, state, 20, events);
    EXPECT_THAT(events.sent, ElementsAre(kUp));
}

TEST(BankLimitDay, AtTheFirstMarkDrivesTowards4AndLeavesHigherMarksAlone) {
    PanelState panel;
    BankLimitState state;
    RecordedEvents events;
    state.bank_limit_pos = 1;
    EXPECT_EQ(BankLimitDayPicture(panel.night_artwork, state, 5, events), 1);
    EXPECT_THAT(events.sent, ElementsAre(kDown));
    events.sent.clear();
    state.bank_limit_pos = 3;
    // From position 3 a bank of 5 and one of 30 both send nothing, so the picture corrects the
    // bank only at the two lowest positions tested here.
    EXPECT_EQ(BankLimitDayPicture(panel.night_artwork, state, 5, events), 3);
    EXPECT_EQ(BankLimitDayPicture(panel.night_artwork, state, 30, events), 3);
    EXPECT_THAT(events.sent, IsEmpty());
}

TEST(BankLimit, DayAndNightPicturesAreNeverShownTogether) {
    PanelState panel;
    BankLimitState state;
    state.bank_limit_pos = 2;
    RecordedEvents events;
    EXPECT_EQ(BankLimitDayPicture(panel.night_artwork, state, 25, events), 2);
    EXPECT_EQ(BankLimitNightPicture(panel.night_artwork, state), -1);
    panel.night_artwork = 1;
    EXPECT_EQ(BankLimitDayPicture(panel.night_artwork, state, 25, events), -1);
    EXPECT_EQ(BankLimitNightPicture(panel.night_artwork, state), 2);
}

}  // namespace
