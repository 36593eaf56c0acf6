// The display select panel ("MFDC") through the real module: a click on each page button writes the
// lower display's page in the frame of the click, the page already up clicked again changes nothing,
// the buttons without an area do nothing; and the built-in pages scenario, which walks all eight
// pages with the aircraft giving each page something to show.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "host/scenario/builtin_scenarios.h"
#include "host/scenario/scenario_runner.h"
#include "host/simulator/session.h"
#include "state/panel_state.h"

namespace torvik_host {
namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The eight page buttons, at points inside their boxes, and the page each one chooses.
struct PageButton {
    const char* label;
    int32_t x, y;
    int area;  // 1-based, in the panel's list order
    int32_t page;
};
const PageButton kPageButtons[] = {
    {"ENG", 41, 68, 1, 0},    {"STAT", 161, 68, 2, 7}, {"ELEC", 24, 103, 3, 2}, {"HYD", 74, 103, 4, 6},
    {"FUEL", 125, 103, 5, 4}, {"DOOR", 25, 136, 6, 1}, {"GEAR", 77, 136, 7, 5}, {"FCTL", 125, 136, 8, 3},
};

// The buttons on the picture that choose nothing, at their legends.
struct DeadButton {
    const char* label;
    int32_t x, y;
};
const DeadButton kDeadButtons[] = {
    {"L INBD", 40, 32}, {"LWR CTR", 100, 32}, {"R INBD", 160, 32}, {"CANC/RCL", 100, 68},
    {"AIR", 175, 103},  {"CHKL", 175, 136},   {"COMM", 47, 151},   {"NAV", 150, 151},
};

class DisplaySelectClicks : public ::testing::Test {
protected:
    void SetUp() override {
        session.Start();
        session.Step();
    }
    // A click between frames, the frame that follows it, and the page the panel then holds.
    int32_t ClickThenFrame(int32_t x, int32_t y, ClickResult* result = nullptr) {
        session.BeginFrame();
        const ClickResult clicked = session.Click("MFDC", x, y);
        if (result != nullptr) *result = clicked;
        session.RunFrame();
        return session.Panel()->lower_display_page;
    }

    Session session{SessionOptions{}};
};

TEST_F(DisplaySelectClicks, EachPageButtonChoosesItsPageFromAnyOther) {
    ASSERT_NE(session.Panel(), nullptr);
    EXPECT_EQ(session.Panel()->lower_display_page, 0) << "ENG before any click";
    for (const PageButton& from : kPageButtons) {
        for (const PageButton& to : kPageButtons) {
            SCOPED_TRACE(std::string(from.label) + " then " + to.label);
            ASSERT_EQ(ClickThenFrame(from.x, from.y), from.page);
            ClickResult result;
            EXPECT_EQ(ClickThenFrame(to.x, to.y, &result), to.page);
            EXPECT_EQ(result.area, to.area);
            EXPECT_TRUE(result.had_handler);
            EXPECT_EQ(result.handler_result, 1);
        }
    }
}

TEST_F(DisplaySelectClicks, TheOtherButtonsDoNothing) {
    const int32_t pages[] = {0, 3, 7};  // ENG, FCTL, STAT
    for (int32_t page : pages) {
        for (const PageButton& button : kPageButtons) {
            if (button.page == page) {
                ASSERT_EQ(ClickThenFrame(button.x, button.y), page);
            }
        }
        for (const DeadButton& button : kDeadButtons) {
            SCOPED_TRACE(button.label);
            ClickResult result;
            EXPECT_EQ(ClickThenFrame(button.x, button.y, &result), page);
            EXPECT_TRUE(result.gauge_found);
            EXPECT_EQ(result.area, 0);
        }
    }
}

// The lower display's page runs by page value, as chain indices; the frame (index 0) is on every page.
struct PageRun {
    int first, last;
};
const PageRun kLowerPageRuns[] = {{1, 31}, {32, 37}, {38, 48}, {49, 61}, {62, 73}, {74, 77}, {78, 87}, {88, 100}};

TEST_F(DisplaySelectClicks, TheLowerDisplayShowsTheChosenPageInTheFrameAfterTheClickAndHidesEveryOtherRun) {
    // From the page before in the list, so that every click changes the page.
    const PageButton* previous = &kPageButtons[std::size(kPageButtons) - 1];
    for (const PageButton& button : kPageButtons) {
        SCOPED_TRACE(std::string(previous->label) + " then " + button.label);
        ASSERT_EQ(ClickThenFrame(previous->x, previous->y), previous->page);
        ASSERT_EQ(ClickThenFrame(button.x, button.y), button.page);
        const PageRun run = kLowerPageRuns[button.page];
        // Elements by their 1-based position in tree order: the chain index plus one.
        EXPECT_TRUE(session.Runner().Element("EICAS2", 1)->drawn) << "the frame";
        for (int chain = 1; chain <= 100; ++chain) {
            const bool on_page = chain >= run.first && chain <= run.last;
            EXPECT_EQ(session.Runner().Element("EICAS2", chain + 1)->hidden_flag, !on_page) << "chain index " << chain;
        }
        EXPECT_TRUE(session.Runner().Element("EICAS2", run.first + 1)->drawn) << "the page's background";
        previous = &button;
    }
}

// Frame n runs at n / 18 s.
constexpr uint64_t FrameAt(double seconds) { return static_cast<uint64_t>(seconds * 18 + 0.5); }

struct Sample {
    uint64_t frame;
    PanelState panel;
    double gear_left, gear_extension;  // 0x14d, 0x14e
    double hydraulic_psi[3];           // left, right, centre
    double crossfeed;
};

class PagesScenario : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const BuiltinScenario* builtin = FindBuiltinScenario("pages");
        ASSERT_NE(builtin, nullptr);
        samples = new std::vector<Sample>;
        RunOptions options;
        options.after_frame = [](Session& session) {
            const Simulator& sim = session.Sim();
            Sample sample{sim.Frame(), *session.Panel(), sim.Variable(0x14d), sim.Variable(0x14e), {}, 0};
            const uint32_t pressures[] = {0x2dc, 0x2de, 0x2e0};
            for (int i = 0; i < 3; ++i) sample.hydraulic_psi[i] = sim.Variable(pressures[i]) * 144 / 16384;
            sample.crossfeed = sim.Expression("(A:FUEL CROSS FEED, bool)");
            samples->push_back(sample);
        };
        report = new RunReport(RunScenario(LoadBuiltinScenario(*builtin), options));
    }
    static void TearDownTestSuite() {
        delete report;
        delete samples;
    }
    static const Sample& At(double seconds) {
        const uint64_t frame = FrameAt(seconds);
        EXPECT_LT(frame, samples->size());
        return (*samples)[std::min<size_t>(frame, samples->size() - 1)];
    }
    static std::vector<const TimelineEntry*> Entries(const std::string& category, const std::string& gauge = "") {
        std::vector<const TimelineEntry*> found;
        for (const TimelineEntry& entry : report->timeline.Entries()) {
            if (entry.category == category && (gauge.empty() || entry.gauge == gauge)) found.push_back(&entry);
        }
        return found;
    }

    static std::vector<Sample>* samples;
    static RunReport* report;
};
std::vector<Sample>* PagesScenario::samples = nullptr;
RunReport* PagesScenario::report = nullptr;

TEST_F(PagesScenario, RunsCleanWithEveryFrameSampled) {
    EXPECT_THAT(report->faults, IsEmpty());
    EXPECT_THAT(report->warnings, IsEmpty());
    ASSERT_EQ(samples->size(), FrameAt(74) + 1);
    for (size_t i = 0; i < samples->size(); ++i) ASSERT_EQ((*samples)[i].frame, i);
}

TEST_F(PagesScenario, WalksEveryPageByClicksAndTheTimelineNamesEach) {
    // The page word as it changes, frame by frame: ENG from the start, then each button's page in the
    // frame of its click.
    struct Change {
        uint64_t frame;
        int32_t page;
        bool operator==(const Change&) const = default;
    };
    std::vector<Change> changes;
    for (const Sample& sample : *samples) {
        if (changes.empty() || changes.back().page != sample.panel.lower_display_page) {
            changes.push_back({sample.frame, sample.panel.lower_display_page});
        }
    }
    const std::vector<Change> expected = {
        {0, 0},           {FrameAt(5), 1},  {FrameAt(16), 2}, {FrameAt(23), 4},
        {FrameAt(30), 5}, {FrameAt(49), 6}, {FrameAt(56), 3}, {FrameAt(70), 7},
    };
    EXPECT_EQ(changes, expected);

    std::vector<std::string> named;
    for (const TimelineEntry* entry : Entries("panel")) {
        if (entry->text.starts_with("lower_display_page")) named.push_back(entry->text);
    }
    EXPECT_THAT(
        named, ElementsAreArray({"lower_display_page 0 -> 1 (ENG -> DOOR)", "lower_display_page 1 -> 2 (DOOR -> ELEC)",
                                 "lower_display_page 2 -> 4 (ELEC -> FUEL)", "lower_display_page 4 -> 5 (FUEL -> GEAR)",
                                 "lower_display_page 5 -> 6 (GEAR -> HYD)", "lower_display_page 6 -> 3 (HYD -> FCTL)",
                                 "lower_display_page 3 -> 7 (FCTL -> STAT)"}));
}

TEST_F(PagesScenario, EngAgainAndAirChangeNothing) {
    std::vector<std::string> clicks;
    for (const TimelineEntry* entry : Entries("click", "MFDC")) {
        if (entry->frame == FrameAt(3) || entry->frame == FrameAt(4)) clicks.push_back(entry->text);
    }
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_THAT(clicks[0], HasSubstr("area 1 \"MFDC ENG button\": its handler returned 1"));
    EXPECT_THAT(clicks[1], HasSubstr("outside every mouse area of MFDC: nothing happens"));
    for (double t : {3.0, 4.0}) EXPECT_EQ(At(t).panel.lower_display_page, 0) << t;
    // No click on the panel sends anything: no event in the frame of any of its clicks (the scenario
    // clicks nothing else in those frames).
    std::set<uint64_t> click_frames;
    for (const TimelineEntry* entry : Entries("click", "MFDC")) click_frames.insert(entry->frame);
    EXPECT_EQ(click_frames.size(), 9u);
    for (const SentEvent& sent : report->events) {
        EXPECT_EQ(click_frames.count(sent.frame), 0u)
            << std::hex << "event 0x" << sent.event << " at frame " << std::dec << sent.frame;
    }
}

TEST_F(PagesScenario, EachPageHasSomethingToShowWhileItIsUp) {
    // ELEC: the APU is running and its generator on line, the left generator off and back.
    EXPECT_EQ(At(16).panel.apu_running, 1);
    EXPECT_EQ(report->final_variables.at(0x3d2), 1);
    // FUEL: the crossfeed valve opens with both engines running.
    EXPECT_EQ(At(26.9).crossfeed, 0);
    EXPECT_EQ(At(27.1).crossfeed, 1);
    // GEAR: the left gear position, which the door boxes follow, travels with the gear both ways and
    // stops when it is down and locked again, before the page is left.
    EXPECT_EQ(At(30).gear_left, 16383);
    EXPECT_GT(At(34).gear_left, 0);
    EXPECT_LT(At(34).gear_left, 16383);
    EXPECT_EQ(At(34).gear_left, At(34).gear_extension);
    EXPECT_EQ(At(37).gear_left, At(37).gear_extension);
    EXPECT_LT(At(37).gear_left, 16383.0 / 18);
    const uint64_t locked = std::find_if(samples->begin() + FrameAt(38), samples->end(), [](const Sample& s) {
                                return s.gear_left == 16383;
                            })->frame;
    EXPECT_LE(locked, FrameAt(43.1));
    EXPECT_LT(locked + FrameAt(5.1), FrameAt(49));  // the last door box has gone before HYD
    // HYD: with every electric pump off the centre system, which has no engine pump, loses its pressure,
    // below 1000 psi (amber) before FCTL is chosen and below 144 psi (the crossed box) while it is up; the
    // left and right systems keep their engines' 2900 psi; the centre's pumps bring it back.
    constexpr int kCentre = 2;
    EXPECT_GE(At(49).hydraulic_psi[kCentre], 3000);
    EXPECT_LT(At(55).hydraulic_psi[kCentre], 1000);
    EXPECT_LT(At(56).hydraulic_psi[kCentre], 144);
    EXPECT_LT(At(60).hydraulic_psi[kCentre], 144);
    EXPECT_GE(At(64).hydraulic_psi[kCentre], 3000);
    for (int system : {0, 1}) {
        SCOPED_TRACE(system);
        EXPECT_GE(At(49).hydraulic_psi[system], 3000);
        // Back at AUTO their electric pumps stand by while the engines' pumps hold the pressure.
        for (double t : {55.0, 56.0, 60.0, 64.0}) EXPECT_NEAR(At(t).hydraulic_psi[system], 2900, 1) << t;
    }
    // STAT: the APU's speed figures, at dusk the panel's legends lit.
    EXPECT_EQ(At(70).panel.apu_rpm_pct, 100);
    EXPECT_EQ(At(73).panel.backlight_on, 1);
}

}  // namespace
}  // namespace torvik_host
