// The upper EICAS, the master lights and the autobrake selector through the real module loaded by
// the reference host: clicks on their real areas, what the panel shows in the next frame, and the
// built-in "alerts" scenario's timeline.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "host/scenario/builtin_scenarios.h"
#include "host/scenario/scenario_runner.h"
#include "host/simulator/session.h"
#include "state/panel_state.h"
#include "tests/support/timeline_entries.h"

namespace torvik_host {
namespace {

using ::testing::HasSubstr;

// Elements by their 1-based position in tree order, as the host reports them: the EICAS chain index
// plus one.
constexpr int kFirstMessageElement = 6;  // memo line 1, chain index 5
constexpr int kLastMessageElement = 14;  // caution line 3, chain index 13
constexpr int kWarningLine = 11;
constexpr int kWarningLightUnlitPanel = 5;  // "MC" chain index 4

class EicasThroughTheHost : public ::testing::Test {
protected:
    void SetUp() override {
        session.Sim().SetVariable(0x2ee, 1);
        session.Sim().SetVariable(0x2f2, 1);
        session.Sim().SetVariable(0x27e, 6000);
        session.Sim().SetVariable(0x291, 6000);
        session.Sim().SetVariable(0x2e7, 1);
        session.Start();
        session.Step();
    }
    void ClickThenFrame(const char* gauge, int32_t x, int32_t y) {
        session.BeginFrame();
        last_click = session.Click(gauge, x, y);
        session.RunFrame();
    }
    const ElementView& Element(const char* gauge, int index) { return *session.Runner().Element(gauge, index); }

    Session session{SessionOptions{}};
    ClickResult last_click;
};

TEST_F(EicasThroughTheHost, ThePageToggleHidesEveryMessageElementInTheNextFrame) {
    for (int i = kFirstMessageElement; i <= kLastMessageElement; ++i) EXPECT_TRUE(Element("EICAS", i).drawn) << i;
    ClickThenFrame("EICAS", 200, 100);
    EXPECT_EQ(last_click.area, 1);
    EXPECT_EQ(last_click.handler_result, 1);
    for (int i = kFirstMessageElement; i <= kLastMessageElement; ++i) {
        EXPECT_TRUE(Element("EICAS", i).hidden_flag) << i;
        EXPECT_FALSE(Element("EICAS", i).drawn) << i;
    }
    EXPECT_TRUE(Element("EICAS", 1).drawn) << "the frame stays";
    EXPECT_TRUE(Element("EICAS", 60).drawn) << "the secondary page's background";
    ClickThenFrame("EICAS", 200, 100);
    EXPECT_TRUE(Element("EICAS", kWarningLine).drawn);
    EXPECT_FALSE(Element("EICAS", 60).drawn);
    EXPECT_TRUE(session.Runner().Faults().empty());
}

TEST_F(EicasThroughTheHost, TheLowerHalfTogglesWindow502) {
    ClickThenFrame("EICAS", 200, 300);
    EXPECT_EQ(last_click.area, 2);
    EXPECT_EQ(last_click.handler_result, 1) << "the service's result";
    ASSERT_EQ(session.Sim().Toggles().size(), 1u);
    EXPECT_EQ(session.Sim().Toggles()[0].window, 502u);
}

TEST_F(EicasThroughTheHost, AClickOnMasterWarningAcknowledgesIt) {
    session.Sim().SetVariable(0x44, 1);
    session.Step();
    EXPECT_EQ(Element("EICAS", kWarningLine).text, "OVERSPEED     ");
    EXPECT_TRUE(Element("MC", kWarningLightUnlitPanel).drawn);
    EXPECT_FALSE(Element("MC", kWarningLightUnlitPanel + 1).drawn) << "never both pictures of a light";
    ClickThenFrame("MC", 20, 10);
    EXPECT_EQ(last_click.area, 2);
    EXPECT_FALSE(Element("MC", kWarningLightUnlitPanel).drawn);
    EXPECT_EQ(Element("EICAS", kWarningLine).text, "OVERSPEED     ") << "the message stays";
}

TEST_F(EicasThroughTheHost, TheAutobrakeKnobStepsTheHostsSwitchWithinItsRange) {
    struct Step {
        int32_t x;
        double switch_after;
    };
    const Step steps[] = {{90, 2}, {90, 3}, {30, 2}, {30, 1}, {30, 0}, {30, 0}, {90, 1}, {90, 2}, {90, 3},
                          {90, 4}, {90, 5}, {90, 6}, {90, 6}};
    for (const Step& s : steps) {
        ClickThenFrame("ABK", s.x, 45);
        session.Step();  // the host applies the click's event on the next frame
        EXPECT_EQ(session.Sim().Variable(0x2e7), s.switch_after);
        EXPECT_EQ(session.Panel()->autobrake_selector, s.switch_after) << "the knob publishes the host's position";
        EXPECT_EQ(Element("ABK", 4).picture, static_cast<int>(s.switch_after)) << "the day knob";
    }
}

struct Line {
    uint64_t frame;
    const char* category;
    const char* text;
};

class AlertsScenario : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const BuiltinScenario* alerts = FindBuiltinScenario("alerts");
        ASSERT_NE(alerts, nullptr);
        report = new RunReport(RunScenario(LoadBuiltinScenario(*alerts), RunOptions{}));
    }
    static void TearDownTestSuite() { delete report; }
    static RunReport* report;
};
RunReport* AlertsScenario::report = nullptr;

TEST_F(AlertsScenario, RunsWithoutAFault) { EXPECT_TRUE(report->faults.empty()); }

// Each line in its frame, in this order (other lines may come between): 18 frames a second, so the
// overspeed at 2 s is frame 36; the disconnect alert raised at frame 252 lasts until the tick
// counter is more than 50 past it; the autobrake disarms in the first frame below 30 kt (0x340 below
// 15.46 m/s on its ramp from 70 at 36 s to 5 at 50 s: 47.75 s) and shows AUTOBRAKE DISA until more
// than 3000 ms have passed.
TEST_F(AlertsScenario, TheTimelineShowsEveryMessageAndChimeInOrder) {
    // The flying aircraft: flaps 25 above their placard at 4 s, acknowledged at 6 s, the speed below it at
    // 11.2 s; flaps up at 145 kt (AIRSPEED LOW at 78.6 s), acknowledged at 82 s, flaps back out; the
    // autopilot off at 125 s; the autobrake armed with flaps 30 and disarmed at the end of the roll.
    const Line expected[] = {
        {72, "sound", "TK_WARN.wav at volume 100"},
        {72, "text", "EICAS #11 \"EICAS warning line\" (string) \"           \" -> \"OVERSPEED     \""},
        {72, "picture", "MC #5 \"MC WARNING light\" (icon 6432) appears"},
        {108, "click", "MC (20, 10): area 2"},
        {108, "picture", "MC #5 \"MC WARNING light\" (icon 6432) disappears"},
        {202, "text", "EICAS #11 \"EICAS warning line\" (string) \"OVERSPEED     \" -> \"           \""},
        {1414, "sound", "TK_CAT.wav at volume 100"},
        {1414, "text", "EICAS #12 \"EICAS caution line 1\" (string) \"              \" -> \"AIRSPEED LOW  \""},
        {1414, "picture", "MC #3 \"MC CAUTION light\" (icon 6416) appears"},
        {1476, "click", "MC (20, 30): area 1"},
        {1476, "picture", "MC #3 \"MC CAUTION light\" (icon 6416) disappears"},
        {1645, "text", "EICAS #12 \"EICAS caution line 1\" (string) \"AIRSPEED LOW  \" -> \"              \""},
        {2250, "event", "0x1002c value 0 from the module"},
        {2250, "sound", "TK_WARN.wav at volume 100"},
        {2250, "text", "EICAS #11 \"EICAS warning line\" (string) \"           \" -> \"AUTOPILOT DISC\""},
        {2250, "picture", "MC #5 \"MC WARNING light\" (icon 6432) appears"},
        {2301, "text", "EICAS #11 \"EICAS warning line\" (string) \"AUTOPILOT DISC\" -> \"           \""},
        {2340, "click", "EICAS (200, 100): area 1"},
        {2340, "text", "EICAS #6 \"EICAS memo line 1 (bottom)\" (string) disappears"},
        {2394, "text", "EICAS #6 \"EICAS memo line 1 (bottom)\" (string) appears"},
        {2412, "window", "panel window 502 toggled"},
        // Memo line 1 (the overhead's passenger signs may show above it).
        {2430, "text", "-> \"AUTOBRAKE 1   \""},
        {2466, "text", "\"AUTOBRAKE 2   \" -> \"AUTOBRAKE 3   \""},
        {2577, "panel", "autobrake_state 0 -> 1"},
        {5149, "event", "0x104a3 value 1 from the module"},
        {5150, "sim", "0x2e7 4 -> 1"},
        {5150, "picture", "ABK #4 \"ABK knob, day\" (icon 4144) shows picture 7"},
        {5150, "text", "EICAS #12 \"EICAS caution line 1\" (string) \"              \" -> \"AUTOBRAKE DISA\""},
        {5204, "panel", "autobrake_state 2 -> 0"},
        {5204, "text", "EICAS #12 \"EICAS caution line 1\" (string) \"AUTOBRAKE DISA\" -> \"              \""},
    };
    const std::vector<TimelineEntry>& entries = report->timeline.Entries();
    size_t at = 0;
    for (const Line& line : expected) {
        SCOPED_TRACE(testing::Message() << "f" << line.frame << " " << line.category << " " << line.text);
        while (at < entries.size() &&
               !(entries[at].frame == line.frame && entries[at].category == line.category &&
                 entries[at].text.find(line.text) != std::string::npos)) {
            ++at;
        }
        ASSERT_LT(at, entries.size()) << "not in the timeline, or not in this order";
    }
}

TEST_F(AlertsScenario, EachChimeSoundsOnceForItsAlert) {
    std::vector<std::string> chimes;
    for (const TimelineEntry& entry : EntriesOf(report->timeline, "sound")) {
        if (entry.text.find("TK_WARN") != std::string::npos || entry.text.find("TK_CAT") != std::string::npos) {
            chimes.push_back(entry.text.find("TK_WARN") != std::string::npos ? "warning" : "caution");
        }
    }
    EXPECT_EQ(chimes, (std::vector<std::string>{"warning", "caution", "warning"}));
}

// The command a panel developer types: the scenario is listed, and --elements shows the EICAS chain
// as the last frame drew it.
std::string HostOutput(const std::string& arguments) {
    const std::string command = std::string("'") + TORVIK_HOST_PATH + "' " + arguments + " 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    if (pipe == nullptr) return out;
    char chunk[4096];
    for (size_t read; (read = std::fread(chunk, 1, sizeof chunk, pipe.get())) > 0;) out.append(chunk, read);
    return out;
}

TEST(AlertsCommand, IsListedAndItsElementsShowTheEicasChain) {
    EXPECT_THAT(HostOutput("list"), HasSubstr("alerts"));
    const std::string out = HostOutput("run alerts --no-sound --elements");
    EXPECT_THAT(out, HasSubstr("EICAS #1 \"EICAS frame\" (static 4864): drawn"));
    EXPECT_THAT(out, HasSubstr("EICAS #11 \"EICAS warning line\" (string): \"           \""));
    EXPECT_THAT(out, HasSubstr("EICAS #59 \"EICAS gear indicator\" (icon 640): picture 2")) << "the gear down";
    EXPECT_THAT(out, HasSubstr("EICAS #90 \"EICAS right vibration bar\" (slider 4912)"));
    EXPECT_THAT(out, HasSubstr("ABK #4 \"ABK knob, day\" (icon 4144): picture 1")) << "OFF after the disarm";
}

}  // namespace
}  // namespace torvik_host
