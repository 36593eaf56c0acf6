// The simulator's side of the panel services: variables, expressions, clock, windows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "host/simulator/simulator.h"

namespace torvik_host {
namespace {

using ::testing::ElementsAre;

TEST(Simulator, VariablesNobodySetReadZeroAndServicesFillRecords) {
    Simulator simulator;
    simulator.SetVariable(0x2ee, 1.5);
    ModuleVar known{0x2ee, 0, 0, 0, 0};
    // This record starts out with a 7 in it, so the 0 expected below has to be written by the
    // service and cannot be a leftover.
    ModuleVar unknown{0x999, 0, 0, 7, 0};
    simulator.InitializeVariable(&known);
    simulator.InitializeVariable(&unknown);
    EXPECT_EQ(known.value, 1.5);
    EXPECT_EQ(unknown.value, 0);
    simulator.SetVariable(0x2ee, 3);
    simulator.LookupVariable(&known);
    EXPECT_EQ(known.value, 3);
    // A lookup moves the record's old value to previous_value before it writes the new one: 1.5
    // gives way to 3.
    EXPECT_EQ(known.previous_value, 1.5);
    EXPECT_THAT(simulator.InitializedVariables(), ElementsAre(0x2eeu, 0x999u));
    // Initializing a variable does not count as a lookup, so 0x999 is missing here. The list
    // covers one frame and BeginFrame empties it.
    EXPECT_THAT(simulator.LookupsThisFrame(), ElementsAre(0x2eeu));
    simulator.BeginFrame(1);
    EXPECT_TRUE(simulator.LookupsThisFrame().empty());
}

TEST(Simulator, EveryIdHoldsItsOwnValueWhateverItsSize) {
    Simulator simulator;
    // The ids lie on both sides of 0x1000 and reach the largest 32-bit number, so small and large
    // ids are both tried, along with the step between them.
    const uint32_t ids[] = {0x0, 0x2ee, 0xfff, 0x1000, 0x12345, 0xffffffff};
    // The added 1 keeps id 0 from being given 0, which would look the same as a variable nobody
    // set.
    for (uint32_t id : ids) simulator.SetVariable(id, id / 2.0 + 1);
    for (uint32_t id : ids) EXPECT_EQ(simulator.Variable(id), id / 2.0 + 1) << id;
    // Neighbours of ids that were set still read 0, so no value has spilled over to the id beside
    // it.
    EXPECT_EQ(simulator.Variable(0xffe), 0);
    EXPECT_EQ(simulator.Variable(0x1001), 0);
    // A variable that becomes a text is no longer a number, small id or large.
    simulator.SetText(0x2ee, "ABC");
    simulator.SetText(0x12345, "DEF");
    EXPECT_EQ(simulator.Variable(0x2ee), 0);
    EXPECT_EQ(simulator.Variable(0x12345), 0);
    std::vector<uint32_t> listed;
    for (const auto& [id, value] : simulator.Variables()) listed.push_back(id);
    // The list comes in ascending order of id, holds id 0 like any other, and leaves out the two
    // ids that became texts.
    EXPECT_THAT(listed, ElementsAre(0x0u, 0xfffu, 0x1000u, 0xffffffffu));
    // The change works the other way too: a number set on a text's id removes the text.
    simulator.SetVariable(0x2ee, 5);
    EXPECT_EQ(simulator.Variables().at(0x2ee), 5);
    EXPECT_EQ(simulator.Texts().count(0x2ee), 0u);
}

TEST(Simulator, DefaultExpressions) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"(P:TIME OF DAY, number)", 1},
        {"(A:IS SLEW ACTIVE, bool)", 0},
        {"(A:AUTOPILOT MAX BANK,degrees)", 25},
        {"(P:ZULU TIME, seconds)", 43200},
        {"(A:LEADING EDGE FLAPS LEFT PERCENT,Percent)", 0},
    };
    Simulator simulator;
    for (const Case& c : cases) {
        // Starts at -1 because two of the answers are 0, which an untouched 0 would pass for.
        double number = -1;
        EXPECT_EQ(simulator.ExecuteCalculatorCode(c.text, &number), 1) << c.text;
        EXPECT_EQ(number, c.value) << c.text;
    }
}

TEST(Simulator, TheAutobrakeSwitchIsDeliveredAsAnIntegerInTheValueField) {
    Simulator simulator;
    struct Case {
        double set;
        int32_t delivered;
    };
    // The fraction is cut off, not rounded: 6.7 gives 6. NaN becomes 0 and 1e300 stops at the
    // largest int32_t; a bare cast of either would be undefined in C++.
    for (const Case& c : {Case{4, 4}, Case{0, 0}, Case{6.7, 6}, Case{-1, -1}, Case{std::nan(""), 0}, Case{1e300, INT32_MAX}}) {
        simulator.SetVariable(0x2e7, c.set);
        // The 123.0 fills the record with other bits first, so a delivery that wrote just four
        // bytes would leave some of them in the high half.
        ModuleVar record{0x2e7, 0, 0, 123.0, 0};
        simulator.LookupVariable(&record);
        int32_t low = 0;
        uint32_t high = 1;
        // On a little-endian machine the integer sits in the first four bytes of the double. As a
        // double, 4 has zeros there, so a module reading an integer would see 0. memcpy is used
        // because reading a double through an int pointer breaks C++'s aliasing rules.
        std::memcpy(&low, &record.value, sizeof low);
        std::memcpy(&high, reinterpret_cast<const char*>(&record.value) + 4, sizeof high);
        EXPECT_EQ(low, c.delivered) << c.set;
        EXPECT_EQ(high, 0u) << c.set;
    }
    simulator.SetVariable(0x2e8, 4);
    ModuleVar other{0x2e8, 0, 0, 0, 0};
    simulator.LookupVariable(&other);
    EXPECT_EQ(other.value, 4) << "every other variable is a double";
}

TEST(Simulator, AnUnknownExpressionLeavesTheNumberAloneAndIsReportedOnce) {
    Simulator simulator;
    double number = 12.5;
    // 0 means not answered, and the caller's number keeps its 12.5.
    EXPECT_EQ(simulator.ExecuteCalculatorCode("(A:GEAR POSITION, percent)", &number), 0);
    EXPECT_EQ(number, 12.5);
    simulator.ExecuteCalculatorCode("(A:GEAR POSITION, percent)", &number);
    // A null text is not answered either, and it adds nothing to the list of unknown expressions.
    EXPECT_EQ(simulator.ExecuteCalculatorCode(nullptr, &number), 0);
    EXPECT_THAT(simulator.TakeNewUnknownExpressions(), ElementsAre("(A:GEAR POSITION, percent)"));
    // Taking the list does not make the simulator forget what it reported: asked again, the same
    // text is not listed a second time.
    simulator.ExecuteCalculatorCode("(A:GEAR POSITION, percent)", &number);
    EXPECT_TRUE(simulator.TakeNewUnknownExpressions().empty());
}

TEST(Simulator, ABufferRewrittenWithAnotherKnownExpressionAnswersForTheTextItHoldsNow) {
    Simulator simulator;
    simulator.SetExpression("(L:A, number)", 1);
    simulator.SetExpression("(L:AB, number)", 2);
    simulator.SetExpression("(L:B, number)", 3);
    // One buffer, written anew before each call: every answer is for the text it holds then, a text
    // that only begins as an earlier one did included.
    struct Case {
        const char* text;
        int32_t answered;
        double number;
    };
    const Case cases[] = {
        {"(L:A, number)", 1, 1}, {"(L:AB, number)", 1, 2}, {"(L:A, number)", 1, 1}, {"(L:B, number)", 1, 3},
        {"(L:A, numbe", 0, -1},  {"(L:A, number)", 1, 1},  {"(L:B, number)", 1, 3},
    };
    // The address stays the same for all the questions, so an answer remembered by address alone
    // would be wrong as soon as the text changes.
    char buffer[32] = {};
    for (const Case& c : cases) {
        std::snprintf(buffer, sizeof buffer, "%s", c.text);
        // Set to -1 anew for each case, so the unanswered one shows that nothing was written, not
        // even the answer before it.
        double number = -1;
        EXPECT_EQ(simulator.ExecuteCalculatorCode(buffer, &number), c.answered) << c.text;
        EXPECT_EQ(number, c.number) << c.text;
    }
    // An expression the scenario sets after the first question answers from then on.
    std::snprintf(buffer, sizeof buffer, "%s", "(L:C, number)");
    double number = -1;
    // This first question finds the text unknown. That result must not be kept once SetExpression
    // has given the text a value.
    EXPECT_EQ(simulator.ExecuteCalculatorCode(buffer, &number), 0);
    simulator.SetExpression("(L:C, number)", 7);
    EXPECT_EQ(simulator.ExecuteCalculatorCode(buffer, &number), 1);
    EXPECT_EQ(number, 7);
}

TEST(Simulator, TextsAtManyAddressesAllAnswer) {
    Simulator simulator;
    simulator.SetExpression("(L:A, number)", 1);
    simulator.SetExpression("(L:B, number)", 2);
    // More addresses than the host keeps answers for: each still answers for its own text.
    std::vector<std::string> texts;
    // The vector is filled before any address is taken, so the texts stay where they are through
    // both rounds. By remainder of three they are worth 1, worth 2 and unknown.
    for (int i = 0; i < 10000; ++i) texts.emplace_back(i % 3 == 0 ? "(L:A, number)" : i % 3 == 1 ? "(L:B, number)" : "(L:Z, number)");
    // The second round comes back to addresses after thousands of others have been asked, when an
    // answer kept for one may have made way for another's.
    for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i < texts.size(); ++i) {
            double number = -1;
            const int32_t answered = simulator.ExecuteCalculatorCode(texts[i].c_str(), &number);
            ASSERT_EQ(answered, i % 3 == 2 ? 0 : 1) << i;
            ASSERT_EQ(number, i % 3 == 0 ? 1 : i % 3 == 1 ? 2 : -1) << i;
        }
    }
}

// The value can change before, between and after questions, and the answer is the one held at the
// moment of asking. Setting another expression in between must not disturb it.
TEST(Simulator, AnExpressionAnswersWhatItHoldsNowWhetherSetBeforeOrAfterTheModuleFirstAsked) {
    Simulator simulator;
    double number = 0;
    // The module's text need not be a literal: a buffer it writes the expression into reads the same.
    char text[] = "(L:TEST VALUE, number)";
    EXPECT_EQ(simulator.ExecuteCalculatorCode(text, &number), 0);
    simulator.SetExpression("(L:TEST VALUE, number)", 3);
    EXPECT_EQ(simulator.ExecuteCalculatorCode(text, &number), 1);
    EXPECT_EQ(number, 3);
    simulator.SetExpression("(L:TEST VALUE, number)", 4);
    simulator.SetExpression("(L:OTHER, number)", 5);
    EXPECT_EQ(simulator.ExecuteCalculatorCode(text, &number), 1);
    EXPECT_EQ(number, 4);
    // Index 3 is the first letter after "(L:", so TEST becomes XEST, which nobody set. The number
    // below therefore stays at 4.
    text[3] = 'X';  // the same buffer, another expression
    EXPECT_EQ(simulator.ExecuteCalculatorCode(text, &number), 0);
    EXPECT_EQ(number, 4);
    EXPECT_EQ(simulator.ExecuteCalculatorCode("(L:OTHER, number)", &number), 1);
    EXPECT_EQ(number, 5);
    // A text asked while it was unknown stays reported even though it was given a value later.
    EXPECT_THAT(simulator.TakeNewUnknownExpressions(),
                ElementsAre("(L:TEST VALUE, number)", "(L:XEST VALUE, number)"));
    // Answered or not, each text asked so far is listed once. The order is alphabetical: OTHER was
    // asked last and stands first.
    EXPECT_THAT(simulator.EvaluatedExpressions(),
                ElementsAre("(L:OTHER, number)", "(L:TEST VALUE, number)", "(L:XEST VALUE, number)"));
    // The clock's own expression moves on under the module's eyes.
    EXPECT_EQ(simulator.ExecuteCalculatorCode("(P:ZULU TIME, seconds)", &number), 1);
    EXPECT_EQ(number, 43200);
    // 18 frames are one second, so the expression goes from 43200 to 43201 without anyone setting
    // it.
    simulator.BeginFrame(18);
    simulator.ExecuteCalculatorCode("(P:ZULU TIME, seconds)", &number);
    EXPECT_EQ(number, 43201);
}

TEST(Simulator, TheClockRunsAtEighteenFramesPerSecondAndZuluTimeStopsWhileFrozen) {
    Simulator simulator;
    simulator.BeginFrame(18);
    EXPECT_EQ(simulator.Variable(0x1), 18);
    EXPECT_EQ(simulator.Milliseconds(), 1000u);
    EXPECT_DOUBLE_EQ(simulator.Expression("(P:ZULU TIME, seconds)"), 43201);
    simulator.SetFrozen(true);
    // Frames 18 to 36 pass while frozen: one more second for the ticks and milliseconds, none for
    // the zulu time.
    simulator.BeginFrame(36);
    EXPECT_EQ(simulator.Variable(0x1), 36);  // ticks and milliseconds go on
    EXPECT_EQ(simulator.Milliseconds(), 2000u);
    EXPECT_DOUBLE_EQ(simulator.Expression("(P:ZULU TIME, seconds)"), 43201);
    simulator.SetFrozen(false);
    // Nine frames after the freeze add half a second, to 43201.5. The frozen second is not made
    // up, so from here on zulu time trails the millisecond clock.
    simulator.BeginFrame(45);
    EXPECT_DOUBLE_EQ(simulator.Expression("(P:ZULU TIME, seconds)"), 43201.5);
    EXPECT_EQ(simulator.Milliseconds(), 2500u);
}

TEST(Simulator, TheMillisecondClockWrapsAt32Bits) {
    Simulator simulator;
    // 2^32 ms is 4294967.296 s: the frame at 4294968 s reads 704 ms past the wrap.
    simulator.BeginFrame(uint64_t{4294968} * 18);
    EXPECT_EQ(simulator.Milliseconds(), 704u);
}

TEST(Simulator, WindowsExistByTitleOrClass) {
    Simulator simulator;
    EXPECT_TRUE(simulator.FindWindow(nullptr, "FS98MAIN"));  // the simulator's main window by default
    EXPECT_FALSE(simulator.FindWindow("Some Title", nullptr));
    // SetWindows replaces the list, the default main window included.
    simulator.SetWindows({});
    EXPECT_FALSE(simulator.FindWindow(nullptr, "FS98MAIN"));
    simulator.SetWindows({"Some Title"});
    // One list serves both kinds of question: a name in it is found as a title here, as FS98MAIN
    // was by class above.
    EXPECT_TRUE(simulator.FindWindow("Some Title", nullptr));
    EXPECT_FALSE(simulator.FindWindow(nullptr, nullptr));
    // Lookups that found nothing are recorded too, the one with two nulls among them: two found
    // and three not.
    ASSERT_EQ(simulator.WindowLookups().size(), 5u);
    EXPECT_TRUE(simulator.WindowLookups()[0].by_class);
    EXPECT_TRUE(simulator.WindowLookups()[0].found);
}

TEST(Simulator, EventsAreRecordedWithFrameAndTime) {
    Simulator simulator;
    simulator.BeginFrame(36);
    EXPECT_EQ(simulator.TriggerHostEvent(0x1010f, 1), 1);
    simulator.SendAreaEvent(0x102f0, 0);
    // A toggle is kept in a list of its own, so the events below still number two.
    EXPECT_EQ(simulator.TogglePanelWindow(500), 1);
    ASSERT_EQ(simulator.Events().size(), 2u);
    EXPECT_EQ(simulator.Events()[0].frame, 36u);
    // Time follows from the frame: 36 / 18 = 2 s.
    EXPECT_DOUBLE_EQ(simulator.Events()[0].time_s, 2.0);
    EXPECT_EQ(simulator.Events()[1].origin, EventOrigin::kMouseArea);
    ASSERT_EQ(simulator.Toggles().size(), 1u);
    EXPECT_EQ(simulator.Toggles()[0].window, 500u);
    // Taking hands the events over once: the first call gets both, the second finds none.
    EXPECT_EQ(simulator.TakeUnappliedEvents().size(), 2u);
    EXPECT_TRUE(simulator.TakeUnappliedEvents().empty());
}

}  // namespace
}  // namespace torvik_host
