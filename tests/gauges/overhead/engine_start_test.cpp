// The START selectors: the start request, the selector's return to NORM once the engine runs, and
// the end of a start when the selector leaves START first.
#include "gauges/overhead/engine_start.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gauges/overhead/control_words.h"
#include "tests/support/recording_sinks.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Steps EngineStartLogic through start sequences and checks the events sent, the selector words
// and the stored sequence. The logic both reads and writes the controls: the tests move a selector
// to START, and the logic itself puts it back to NORM when the engine runs. The state carried
// between frames is what makes a request go out once, so each scenario needs a START frame before
// the frame that completes or ends the start.
constexpr uint32_t kStart = 0, kNorm = 1, kCon = 2;

class EngineStart : public ::testing::Test {
protected:
    void Frame() { EngineStartLogic(state, controls, inputs, events); }
    EngineStartState state;
    OverheadControls controls;
    EngineStartInputs inputs;
    RecordedEvents events;
};

TEST_F(EngineStart, StartWithTheEngineStoppedRequestsTheStartOnceThenNormOnceItRuns) {
    controls.l_start_selector = kStart;
    Frame();
    Frame();
    Frame();
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{0x1018c, 1}));
    inputs.left_engine_running = 1;
    Frame();
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{0x1018c, 1}, SentEvent{0x102fc, 1}));
    EXPECT_EQ(controls.l_start_selector, kNorm);
    EXPECT_EQ(state.left, EngineStartSequence::kIdle);
    Frame();
    EXPECT_EQ(events.sent.size(), 2u);
}

TEST_F(EngineStart, LeavingStartBeforeTheEngineRunsEndsTheStart) {
    for (uint32_t to : {kNorm, kCon}) {
        EngineStartState fresh;
        // The fixture serves both rounds, so the sequence and the recorded events are cleared; the
        // selector left over from the first round is set back to START below.
        state = fresh;
        events.sent.clear();
        controls.r_start_selector = kStart;
        Frame();
        controls.r_start_selector = to;
        Frame();
        // The same closing event, 0x1018d, is expected for NORM and CON: leaving START matters,
        // not where the selector goes.
        EXPECT_THAT(events.sent, ElementsAre(SentEvent{0x10192, 1}, SentEvent{0x1018d, 1})) << to;
        EXPECT_EQ(controls.r_start_selector, to);
        Frame();
        EXPECT_EQ(events.sent.size(), 2u) << to;
    }
}

TEST_F(EngineStart, AnEngineRunningAfterTheSelectorLeftStartStillEndsTheStart) {
    controls.l_start_selector = kStart;
    Frame();
    controls.l_start_selector = kNorm;
    inputs.left_engine_running = 1;  // both in the same frame: the selector is no longer at START
    Frame();
    // Leaving START takes precedence over the engine running, so the second event is 0x10187 and
    // not the 0x102fc of a completed start.
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{0x1018c, 1}, SentEvent{0x10187, 1}));
    EXPECT_EQ(controls.l_start_selector, kNorm);
}

TEST_F(EngineStart, ARunningEngineAtStartOrAnySelectorAtConDoesNothing) {
    controls.l_start_selector = kStart;
    inputs.left_engine_running = 1;
    controls.r_start_selector = kCon;
    Frame();
    EXPECT_THAT(events.sent, IsEmpty());
    // No start was begun, so there is nothing to complete and the selector is not moved to NORM.
    EXPECT_EQ(controls.l_start_selector, kStart);
}

TEST_F(EngineStart, BothSidesRunTheirOwnSequenceLeftFirst) {
    controls.l_start_selector = kStart;
    controls.r_start_selector = kStart;
    Frame();
    inputs.left_engine_running = 1;
    inputs.right_engine_running = 1;
    Frame();
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{0x1018c, 1}, SentEvent{0x10192, 1}, SentEvent{0x102fc, 1},
                                         SentEvent{0x102fd, 1}));
    EXPECT_EQ(controls.l_start_selector, kNorm);
    EXPECT_EQ(controls.r_start_selector, kNorm);
}

}  // namespace
