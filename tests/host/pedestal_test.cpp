// The pedestal through the real module loaded by the reference host: a click on a "RADIO" knob sends
// its event and the figure changes in a later frame; a click on the thrust levers sends the value of
// its height; the control stand's pictures follow the aircraft; the built-in scenario tells the story.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/scenario/builtin_scenarios.h"
#include "host/scenario/scenario_runner.h"
#include "host/simulator/session.h"

namespace torvik_host {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr const char* kCom1Active = "(A:Com active frequency:1,kilohertz)";
constexpr const char* kCom1Standby = "(A:Com standby frequency:1,kilohertz)";
constexpr const char* kCom2Active = "(A:Com active frequency:2,kilohertz)";
constexpr const char* kCom2Standby = "(A:Com standby frequency:2,kilohertz)";
constexpr const char* kNav1 = "(A:Nav active frequency:1,Megahertz)";
constexpr const char* kNav2 = "(A:Nav active frequency:2,Megahertz)";
constexpr const char* kAdf1 = "(A:Adf active frequency:1,Kilohertz)";
constexpr const char* kAdf2 = "(A:Adf active frequency:2,Kilohertz)";
constexpr const char* kTransponder = "(A:TRANSPONDER1 CODE, number)";

// A session with the radios tuned as a crew finds them.
class Pedestal : public ::testing::Test {
protected:
    void SetUp() override {
        const std::pair<const char*, double> tuned[] = {
            {kCom1Active, 118000},  {kCom1Standby, 121500}, {kCom2Active, 124850},
            {kCom2Standby, 119100}, {kNav1, 110.5},         {kNav2, 113},
            {kAdf1, 350},           {kAdf2, 415.5},         {kTransponder, 1200},
        };
        for (const auto& [expression, value] : tuned) session.Sim().SetExpression(expression, value);
        session.Sim().SetVariable(0x2d, 90);
        session.Start();
        session.Step();
        session.Step();  // past the first frame, in which no thrust lever shows
    }
    // Element n of a gauge as numbered in its table (from 0).
    const ElementView& Shown(const char* gauge, int n) {
        const ElementView* view = session.Runner().Element(gauge, n + 1);
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // A click between frames, then the frame that follows it.
    ClickResult ClickThenFrame(const char* gauge, int32_t x, int32_t y) {
        session.BeginFrame();
        const ClickResult result = session.Click(gauge, x, y);
        session.RunFrame();
        return result;
    }

    Session session{SessionOptions{}};
};

TEST_F(Pedestal, EachRadioKnobSendsItsEventAndTheFigureChangesInTheNextFrame) {
    struct Case {
        const char* what;
        int32_t x, y;
        uint32_t event;
        int element;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"radio 1 standby knob, left half up", 142, 48, 0x10065, 5, "121500", "122500"},
        {"radio 1 standby knob, right half down", 161, 67, 0x10066, 5, "122500", "122475"},
        {"radio 1 transfer: active", 101, 37, 0x10344, 4, "118000", "122475"},
        {"radio 2 standby knob, the long lower right half", 545, 90, 0x10386, 7, "119100", "119075"},
        {"radio 2 standby knob, left half down", 526, 67, 0x10384, 7, "119075", "118075"},
        {"radio 2 transfer", 482, 37, 0x1038c, 6, "124850", "118075"},
        {"NAV 1, left half up", 239, 35, 0x10069, 9, "110.500", "111.500"},
        {"NAV 1, right half up", 261, 35, 0x1006b, 9, "111.500", "111.550"},
        {"NAV 2, left half down", 321, 44, 0x1006c, 10, "113.000", "112.000"},
        {"NAV 2, right half up", 343, 35, 0x1006f, 10, "112.000", "112.050"},
        {"course up", 248, 67, 0x1007f, 12, "090", "091"},
        {"course down", 234, 67, 0x1007e, 12, "091", "090"},
        {"ADF 1, left part up", 239, 92, 0x103ee, 11, "350.0", "351.0"},
        {"ADF 1, right part down", 256, 100, 0x1039d, 11, "351.0", "350.9"},
        {"ADF 2, left part down", 330, 100, 0x103f9, 21, "415.5", "414.5"},
        {"ADF 2, right part up", 349, 92, 0x103fa, 21, "414.5", "414.6"},
        {"transponder, first column up", 65, 136, 0x10073, 8, "1200", "2200"},
        {"transponder, second column down", 83, 154, 0x10398, 8, "2200", "2100"},
        {"transponder, third column up", 113, 136, 0x10075, 8, "2100", "2110"},
        {"transponder, fourth column down", 131, 154, 0x1039a, 8, "2110", "2117"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Shown("RADIO", c.element).text, c.before);
        const size_t sent_before = session.Sim().Events().size();
        const ClickResult click = ClickThenFrame("RADIO", c.x, c.y);
        EXPECT_FALSE(click.had_handler);
        EXPECT_EQ(click.event, c.event);
        ASSERT_EQ(session.Sim().Events().size(), sent_before + 1);
        const SentEvent& sent = session.Sim().Events().back();
        EXPECT_EQ(sent.event, c.event);
        EXPECT_EQ(sent.origin, EventOrigin::kMouseArea);
        EXPECT_EQ(Shown("RADIO", c.element).text, c.after);
    }
    // The transfer swapped radio 1's standby with its active frequency.
    EXPECT_EQ(Shown("RADIO", 5).text, "118000");
    EXPECT_TRUE(session.Runner().Faults().empty());
}

TEST_F(Pedestal, AnAudioButtonLightsItsLightInTheNextFrame) {
    EXPECT_FALSE(Shown("RADIO", 19).drawn);
    ClickThenFrame("RADIO", 521, 102);  // MKR, whose light reads 0x371
    EXPECT_EQ(session.Sim().Variable(0x371), 1);
    EXPECT_TRUE(Shown("RADIO", 19).drawn);
    EXPECT_FALSE(Shown("RADIO", 20).drawn);
    ClickThenFrame("RADIO", 521, 102);
    EXPECT_FALSE(Shown("RADIO", 19).drawn);
}

TEST_F(Pedestal, AClickOnTheThrustLeversSendsTheValueOfItsHeightToBoth) {
    struct Case {
        int32_t x, y;
        int32_t value;
    };
    for (const Case& c : {Case{300, 0, 16383}, Case{240, 200, 8128}, Case{419, 386, 254}}) {
        SCOPED_TRACE(testing::Message() << "y " << c.y);
        const size_t sent_before = session.Sim().Events().size();
        const ClickResult click = ClickThenFrame("THR", c.x, c.y);
        EXPECT_TRUE(click.had_handler);
        EXPECT_EQ(click.area, 1);
        EXPECT_EQ(click.handler_result, 1);
        const auto& events = session.Sim().Events();
        ASSERT_EQ(events.size(), sent_before + 2);
        EXPECT_EQ(events[sent_before].event, 0x1011cu);
        EXPECT_EQ(static_cast<int32_t>(events[sent_before].value), c.value);
        EXPECT_EQ(events[sent_before + 1].event, 0x1011du);
        EXPECT_EQ(static_cast<int32_t>(events[sent_before + 1].value), c.value);
        EXPECT_EQ(events[sent_before].origin, EventOrigin::kModule);
        EXPECT_EQ(session.Sim().Variable(0x80), c.value);
        EXPECT_EQ(session.Sim().Variable(0xa3), c.value);
        EXPECT_TRUE(Shown("THR", 3).drawn);
    }
    // Below the area (y 387 and lower) nothing is reached.
    EXPECT_EQ(ClickThenFrame("THR", 300, 387).area, 0);
}

TEST_F(Pedestal, TheFlapLeverWalksItsDetentsOnePictureEach) {
    std::vector<int> pictures;
    for (int i = 0; i < 7; ++i) {
        ClickThenFrame("THR", 468, 350);  // the lower half of the travel: down a detent
        pictures.push_back(Shown("THR", 15).picture);
    }
    EXPECT_THAT(pictures, ElementsAre(1, 2, 3, 4, 5, 6, 6));
    ClickThenFrame("THR", 468, 200);
    EXPECT_EQ(Shown("THR", 15).picture, 5);
    EXPECT_FALSE(Shown("THR", 16).drawn);  // the night lever, by day
}

TEST_F(Pedestal, TheReverseLeversReplaceTheThrustLeversOneFrameLate) {
    session.Sim().SetVariable(0x80, -2500);
    session.Step();
    EXPECT_TRUE(Shown("THR", 3).drawn);  // the frame of the change: still the slider lever
    EXPECT_FALSE(Shown("THR", 4).drawn);
    session.Step();
    EXPECT_FALSE(Shown("THR", 3).drawn);
    EXPECT_TRUE(Shown("THR", 4).drawn);
    EXPECT_EQ(Shown("THR", 4).picture, 3);
    EXPECT_TRUE(Shown("THR", 7).drawn);  // the right lever stays forward
    // A click on the levers brings both out of reverse.
    ClickThenFrame("THR", 300, 386);
    session.Step();
    EXPECT_TRUE(Shown("THR", 3).drawn);
    EXPECT_FALSE(Shown("THR", 4).drawn);
}

TEST_F(Pedestal, SpeedbrakeFuelControlParkingBrakeAndTrimAnswerTheirClicks) {
    ClickThenFrame("THR", 179, 218);  // ARMED
    EXPECT_EQ(Shown("THR", 21).picture, 1);
    ClickThenFrame("THR", 179, 356);  // UP
    EXPECT_EQ(Shown("THR", 21).picture, 2);
    ClickThenFrame("THR", 179, 120);  // DOWN
    EXPECT_EQ(Shown("THR", 21).picture, 0);
    ClickThenFrame("THR", 361, 421);  // R FUEL CONTROL RUN
    EXPECT_EQ(Shown("THR", 19).picture, 1);
    ClickThenFrame("THR", 361, 459);  // CUTOFF
    EXPECT_EQ(Shown("THR", 19).picture, 0);
    ClickThenFrame("THR", 28, 433);  // parking brake
    EXPECT_EQ(Shown("THR", 25).picture, 1);
    ClickThenFrame("THR", 124, 282);  // trim switch, lower half: the trim rises
    EXPECT_EQ(session.Sim().Variable(0x30f), 0.01);
    EXPECT_EQ(Shown("THR", 23).values[1], 40);    // the switch shows pushed
    EXPECT_EQ(Shown("THR", 12).values[1], 1.25);  // the pointer, 125 pixels per unit
    for (int i = 0; i < 16; ++i) session.Step();
    EXPECT_EQ(Shown("THR", 23).values[1], 0);  // more than 15 ticks later
    EXPECT_TRUE(session.Runner().Faults().empty());
}

class PedestalScenario : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const BuiltinScenario* pedestal = FindBuiltinScenario("pedestal");
        ASSERT_NE(pedestal, nullptr);
        RunOptions options;
        options.after_frame = [](Session& session) {
            // Every figure and picture as it changes, in order.
            auto follow = [&](const std::string& key, const std::string& now) {
                std::vector<std::string>& seen = (*shown)[key];
                if (seen.empty() || seen.back() != now) seen.push_back(now);
            };
            for (int n : {4, 5, 6, 7, 8, 9, 10, 11, 12, 21}) {
                follow("RADIO " + std::to_string(n), session.Runner().Element("RADIO", n + 1)->text);
            }
            for (int n : {4, 15, 21, 25}) {
                const ElementView* view = session.Runner().Element("THR", n + 1);
                follow("THR " + std::to_string(n), view->drawn ? std::to_string(view->picture) : "-");
            }
            const ElementView* lever = session.Runner().Element("THR", 4);
            follow("THR 3", lever->drawn ? std::to_string(static_cast<int>(lever->values[1])) : "-");
        };
        shown = new std::map<std::string, std::vector<std::string>>;
        report = new RunReport(RunScenario(LoadBuiltinScenario(*pedestal), options));
    }
    static void TearDownTestSuite() {
        delete report;
        delete shown;
    }
    static std::vector<std::string> Seen(const std::string& key) { return (*shown)[key]; }
    static std::map<std::string, std::vector<std::string>>* shown;
    static RunReport* report;
};
std::map<std::string, std::vector<std::string>>* PedestalScenario::shown = nullptr;
RunReport* PedestalScenario::report = nullptr;

TEST_F(PedestalScenario, TheRadiosAndTheTransponderAreTuned) {
    EXPECT_THAT(Seen("RADIO 4"), ElementsAre("118000", "122525"));
    EXPECT_THAT(Seen("RADIO 5"), ElementsAre("121500", "122500", "122525", "118000"));
    EXPECT_THAT(Seen("RADIO 6"), ElementsAre("124850", "119075"));
    EXPECT_THAT(Seen("RADIO 7"), ElementsAre("119100", "119075", "124850"));
    EXPECT_THAT(Seen("RADIO 9"), ElementsAre("110.500", "111.500", "111.550"));
    EXPECT_THAT(Seen("RADIO 10"), ElementsAre("113.000", "113.950"));
    EXPECT_THAT(Seen("RADIO 11"), ElementsAre("350.0", "351.0", "350.9"));
    EXPECT_THAT(Seen("RADIO 21"), ElementsAre("415.5", "415.6"));
    EXPECT_THAT(Seen("RADIO 12"), ElementsAre("090", "091", "090"));
    EXPECT_THAT(Seen("RADIO 8"), ElementsAre("1200", "2200", "2100", "2107"));
}

TEST_F(PedestalScenario, TheFlapsSpeedbrakeAndParkingBrakeMove) {
    EXPECT_THAT(Seen("THR 15"), ElementsAre("0", "1", "2", "3", "4", "5", "6", "5", "4"));
    EXPECT_THAT(Seen("THR 21"), ElementsAre("0", "1", "2", "0"));
    EXPECT_THAT(Seen("THR 25"), ElementsAre("1", "0", "1"));
}

TEST_F(PedestalScenario, TheThrustLeversGoIntoReverseAndBack) {
    // Hidden in the first frame, then at idle; half way, full forward and the lowest row; at idle as
    // the ramp starts and, for the one frame the visibility lags, just into reverse; hidden while the
    // reverse levers are up, and back at the lowest row.
    EXPECT_THAT(Seen("THR 3"), ElementsAre("-", "0", "8128", "16383", "254", "0", "-97", "-", "254"));
    EXPECT_THAT(Seen("THR 4"), ElementsAre("-", "0", "1", "2", "3", "4", "-"));
}

TEST_F(PedestalScenario, TheTimelineNamesWhatTheAircraftDid) {
    const std::string text = report->timeline.Render();
    for (const char* line : {"(A:Com standby frequency:1,kilohertz) 121500 -> 122500 (radio 1 standby whole MHz up)",
                             "(A:TRANSPONDER1 CODE, number) 2100 -> 2107 (transponder fourth digit down)",
                             "0x1011c value 8128 from the module: left thrust lever set",
                             "0x148 13653 -> 16384 (flaps down one detent)", "0x30f 0.03 -> 0.02 (pitch trim down)"}) {
        EXPECT_THAT(text, HasSubstr(line));
    }
    EXPECT_TRUE(report->faults.empty());
}

}  // namespace
}  // namespace torvik_host
