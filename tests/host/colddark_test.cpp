// The built-in cold-and-dark start, through the real module: every event of the overhead panels in
// order, the chimes, and the lights coming on and going out when the documents say.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "host/scenario/builtin_scenarios.h"
#include "host/scenario/scenario_runner.h"
#include "state/panel_state.h"
#include "tests/support/timeline_entries.h"

namespace torvik_host {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::StartsWith;

struct Sent {
    uint32_t event;
    int32_t value;
    EventOrigin origin;
    bool operator==(const Sent&) const = default;
};
void PrintTo(const Sent& sent, std::ostream* out) {
    *out << std::hex << "0x" << sent.event << std::dec << " (" << sent.value << ")"
         << (sent.origin == EventOrigin::kMouseArea ? " click" : " module");
}

// Frame n runs at n / 18 s and reads floor(n x 1000 / 18) ms on the module's clock.
constexpr uint64_t FrameAt(double seconds) { return static_cast<uint64_t>(seconds * 18 + 0.5); }

struct Sample {
    uint64_t frame;
    PanelState panel;
};

class ColdDark : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const BuiltinScenario* builtin = FindBuiltinScenario("colddark");
        ASSERT_NE(builtin, nullptr);
        samples = new std::vector<Sample>;
        RunOptions options;
        options.after_frame = [](Session& session) { samples->push_back({session.Sim().Frame(), *session.Panel()}); };
        report = new RunReport(RunScenario(LoadBuiltinScenario(*builtin), options));
    }
    static void TearDownTestSuite() {
        delete report;
        delete samples;
    }
    // The first frame from `from` on at which `holds` is true, or none.
    template <typename Predicate>
    static uint64_t FirstFrame(Predicate holds, uint64_t from = 0) {
        for (const Sample& sample : *samples) {
            if (sample.frame >= from && holds(sample.panel)) return sample.frame;
        }
        return UINT64_MAX;
    }
    static const SentEvent* FirstEvent(uint32_t event) {
        for (const SentEvent& sent : report->events) {
            if (sent.event == event) return &sent;
        }
        return nullptr;
    }
    static bool TimelineHas(uint64_t frame, const std::string& category, const std::string& text) {
        return std::any_of(report->timeline.Entries().begin(), report->timeline.Entries().end(), [&](const TimelineEntry& e) {
            return e.frame == frame && e.category == category && e.text.find(text) != std::string::npos;
        });
    }

    static std::vector<Sample>* samples;
    static RunReport* report;
};
std::vector<Sample>* ColdDark::samples = nullptr;
RunReport* ColdDark::report = nullptr;

TEST_F(ColdDark, RunsWithoutFaults) { EXPECT_TRUE(report->faults.empty()); }

TEST_F(ColdDark, EveryOverheadEventInOrder) {
    // The overhead's own events and those of its areas; other gauges' events are theirs to check.
    const std::set<uint32_t> overhead = {0x10490, 0x10491, 0x10498, 0x1018c, 0x10192, 0x102fc, 0x102fd, 0x10187,
                                         0x1018d, 0x10219, 0x10218, 0x10321, 0x103b4, 0x103b5, 0x102c1, 0x1033b,
                                         0x1033c, 0x10492, 0x10324, 0x10325, 0x10424, 0x102bf, 0x1034b, 0x10348,
                                         0x1034a, 0x100d7, 0x10017, 0x102c0, 0x10018};
    constexpr EventOrigin M = EventOrigin::kModule;
    constexpr EventOrigin C = EventOrigin::kMouseArea;
    const std::vector<Sent> expected = {
        {0x10218, 1, M},  // the wing anti-ice at AUTO finds input X off, in the first frame
        {0x102c1, 0, C},  // BATTERY
        {0x10498, 3, M},  // powered: the centre pumps want their switch on
        {0x10490, 1, M},  // the APU knob at START
        {0x10492, 0, C},  // APU GEN
        {0x10324, 0, C},  // left fuel pumps
        {0x10325, 0, C},  // right fuel pumps
        {0x1018c, 1, M},  // L START
        {0x102fc, 1, M},  // the left engine runs at START: the knob returns to NORM
        {0x10498, 1, M},  // the left demand pump, once its engine runs
        {0x10192, 1, M},  // R START
        {0x102fd, 1, M},
        {0x10498, 2, M},
        {0x102bf, 0, C},  {0x1034b, 0, C}, {0x10348, 0, C}, {0x1034a, 0, C},  // BEACON, NAV, LOGO, WING
        {0x100d7, 0, C},  {0x10017, 0, C}, {0x102c0, 0, C},                   // LANDING, RUNWAY TURNOFF, TAXI
        {0x10018, 0, C},  // STROBE, from the exterior lighting strip
        {0x10492, 0, C},  // APU GEN off
        {0x10491, 1, M},  // the APU knob from ON to OFF
    };
    std::vector<Sent> sent;
    for (const SentEvent& event : report->events) {
        if (overhead.count(event.event) != 0) sent.push_back({event.event, static_cast<int32_t>(event.value), event.origin});
    }
    EXPECT_THAT(sent, ElementsAreArray(expected));
}

TEST_F(ColdDark, TheUpperEicasShowsApuRunningWhileTheApuIsUp) {
    // The upper EICAS draws before the overhead in the linkage, so its memo follows the APU word one
    // frame later, both ways.
    const uint64_t up = FirstFrame([](const PanelState& p) { return p.apu_running == 1; });
    ASSERT_NE(up, UINT64_MAX);
    const uint64_t down = FirstFrame([](const PanelState& p) { return p.apu_running == 0; }, up);
    ASSERT_NE(down, UINT64_MAX);
    auto memo_changes = [](const TimelineEntry& e, bool appearing) {
        return e.category == "text" && e.gauge == "EICAS" &&
               e.text.find(appearing ? "-> \"APU RUNNING   \"" : "\"APU RUNNING   \" ->") != std::string::npos;
    };
    std::vector<uint64_t> shown, gone;
    for (const TimelineEntry& entry : report->timeline.Entries()) {
        if (memo_changes(entry, true)) shown.push_back(entry.frame);
        if (memo_changes(entry, false)) gone.push_back(entry.frame);
    }
    EXPECT_THAT(shown, ElementsAre(up + 1));
    EXPECT_THAT(gone, ElementsAre(down + 1));
}

TEST_F(ColdDark, TheSignsChimeAtVolume75OnEveryChange) {
    std::vector<std::string> chimes;
    for (const TimelineEntry& entry : EntriesOf(report->timeline, "sound")) {
        if (entry.text.find("TK_no_smoke") != std::string::npos || entry.text.find("TK_belt_sign") != std::string::npos) {
            chimes.push_back(FormatNumber(entry.time_s) + " " + entry.text);
        }
    }
    // Seat belts off and back to AUTO, no smoking off and back to AUTO; AUTO to ON changes nothing.
    // The signs came on unpowered in the first frame: no chime then.
    EXPECT_THAT(chimes, ElementsAre(StartsWith("68 gauges\\TORVIK\\TK_belt_sign.wav at volume 75"),
                                    StartsWith("70 gauges\\TORVIK\\TK_belt_sign.wav at volume 75"),
                                    StartsWith("72 gauges\\TORVIK\\TK_no_smoke.wav at volume 75"),
                                    StartsWith("74 gauges\\TORVIK\\TK_no_smoke.wav at volume 75")));
}

TEST_F(ColdDark, ExternalPowerShowsWithTheBatteryAndGoesOutWithTheFirstEngine) {
    // Parked from the first frame: the words at once, the SECONDARY more than 20000 ms later, that
    // is at frame 361 (20055 ms; frame 360 reads exactly 20000).
    EXPECT_EQ(FirstFrame([](const PanelState& p) { return p.ext_power_primary_lit == 1; }), 0u);
    EXPECT_EQ(FirstFrame([](const PanelState& p) { return p.ext_power_secondary_lit == 1; }), 361u);
    // The lights themselves wait for lighting power, which the battery gives at 2 s.
    EXPECT_TRUE(TimelineHas(FrameAt(2), "picture", "OH #21 \"OH PRIMARY EXT PWR ON\" (icon 9760) appears"));
    EXPECT_TRUE(TimelineHas(361, "picture", "OH #22 \"OH SECONDARY EXT PWR ON\" (icon 9760) appears"));
    const SentEvent* left_running = FirstEvent(0x102fc);
    ASSERT_NE(left_running, nullptr);
    EXPECT_TRUE(TimelineHas(left_running->frame, "panel", "ext_power_primary_lit 1 -> 0"));
    EXPECT_TRUE(TimelineHas(left_running->frame, "panel", "ext_power_secondary_lit 1 -> 0"));
    EXPECT_TRUE(TimelineHas(left_running->frame, "picture", "OH #21 \"OH PRIMARY EXT PWR ON\" (icon 9760) disappears"));
    EXPECT_TRUE(TimelineHas(left_running->frame, "picture",
                            "OH #27 \"OH L ENG pump FAULT\" (icon 9792) disappears"));  // L ENG pump FAULT
}

TEST_F(ColdDark, TheApuStartsRunsAndStops) {
    // START entered at 5 s (frame 90, 5000 ms) springs back to ON at the first frame more than
    // 5000 ms later: frame 181 (10055 ms).
    EXPECT_EQ(FirstFrame([](const PanelState& p) { return p.apu_selector == 2; }), FrameAt(5));
    EXPECT_EQ(FirstFrame([](const PanelState& p) { return p.apu_selector == 2; }), 90u);
    const uint64_t back_to_on = FirstFrame([](const PanelState& p) { return p.apu_running == 1 && p.apu_selector == 1; });
    EXPECT_EQ(back_to_on, 181u);
    // The aircraft's APU reaches 50 % four seconds after the start it was asked for on frame 91.
    const uint64_t running = FirstFrame([](const PanelState& p) { return p.apu_running == 1; });
    EXPECT_GE(running, FrameAt(9.0));
    EXPECT_LE(running, FrameAt(9.2));
    // Stopped at 90 s, running down 10 % a second from 100 %: below 50 % five seconds later.
    EXPECT_EQ(FirstFrame([](const PanelState& p) { return p.apu_selector == 0; }, FrameAt(5)), FrameAt(90));
    const uint64_t stopped = FirstFrame([](const PanelState& p) { return p.apu_running == 0; }, FrameAt(90));
    EXPECT_GE(stopped, FrameAt(94.8));
    EXPECT_LE(stopped, FrameAt(95.2));
    EXPECT_EQ(samples->back().panel.apu_running, 0);
    EXPECT_EQ(samples->back().panel.apu_rpm_pct, 0);
}

TEST_F(ColdDark, BothEnginesRunAbout23SecondsAfterTheirStartsWithTheSelectorsBackAtNorm) {
    const SentEvent* left_start = FirstEvent(0x1018c);
    const SentEvent* left_running = FirstEvent(0x102fc);
    const SentEvent* right_start = FirstEvent(0x10192);
    const SentEvent* right_running = FirstEvent(0x102fd);
    ASSERT_TRUE(left_start && left_running && right_start && right_running);
    // The starter turns N2 at 2.5 % a second; the crew opens the fuel control 9 s after the start (22.5 %);
    // lit, N2 rises 2 % a second to 50 %, where the engine runs: 9 + 27.5 / 2 = 22.75 s.
    EXPECT_NEAR(left_running->time_s - left_start->time_s, 22.75, 0.2);
    EXPECT_NEAR(right_running->time_s - right_start->time_s, 22.75, 0.2);
    EXPECT_EQ(report->final_variables.at(0x83), 1);
    EXPECT_EQ(report->final_variables.at(0xa6), 1);
    EXPECT_EQ(report->final_variables.at(0x236), 1);  // both generators on line
    EXPECT_EQ(report->final_variables.at(0x240), 1);
    // Each START knob shows NORM again (picture 1) from the frame the engine ran.
    EXPECT_TRUE(TimelineHas(left_running->frame, "picture",
                            "OH #58 \"OH L START selector, night\" (icon 9616) shows picture 1"));
    EXPECT_TRUE(TimelineHas(right_running->frame, "picture",
                            "OH #61 \"OH R START selector, night\" (icon 9616) shows picture 1"));
}

TEST_F(ColdDark, TheHydraulicFaultsGoOutAsEachSystemPressurises) {
    // C1 and C2 AIR pump FAULT after the battery, L and R ELEC pump FAULT after each engine start.
    for (const char* light : {"OH #43 \"OH C1 AIR pump FAULT\" (icon 9792) disappears",
                              "OH #50 \"OH C2 AIR pump FAULT\" (icon 9792) disappears",
                              "OH #31 \"OH L ELEC pump FAULT\" (icon 9792) disappears",
                              "OH #36 \"OH R ELEC pump FAULT\" (icon 9792) disappears"}) {
        EXPECT_THAT(report->timeline.Render(), HasSubstr(light));
    }
    for (uint32_t raw : {0x2dc, 0x2de, 0x2e0}) EXPECT_GT(report->final_variables.at(raw) * 144 / 16384, 3000);
}

TEST_F(ColdDark, EveryExteriorLightIsOnAndBothPanelsShowIt) {
    for (uint32_t light : {0x170, 0x26b, 0x26c, 0x26d, 0xe, 0xf, 0x171, 0xb}) {
        EXPECT_EQ(report->final_variables.at(light), 1) << std::hex << light;
    }
    const auto view = [&](const std::string& gauge) {
        return *std::find_if(report->final_views.begin(), report->final_views.end(),
                             [&](const GaugeFrameView& v) { return v.name == gauge; });
    };
    const GaugeFrameView oh = view("OH");
    const GaugeFrameView moh = view("MOH");
    // At night the night pictures of the switches show, on: 111 to 119 odd on the overhead (counted
    // from 0), 4 to 10 even on the strip; the strip's button faces are all gone.
    for (int n : {111, 113, 115, 117, 119}) {
        EXPECT_TRUE(oh.elements[n].drawn) << n;
        EXPECT_EQ(oh.elements[n].picture, 1) << n;
    }
    for (int n : {4, 6, 8, 10}) {
        EXPECT_TRUE(moh.elements[n].drawn) << n;
        EXPECT_EQ(moh.elements[n].picture, 1) << n;
    }
    for (int n = 11; n <= 18; ++n) EXPECT_FALSE(moh.elements[n].drawn) << n;
    // Lit ON legends of BEACON, NAV, LOGO and WING.
    for (int n : {103, 105, 107, 109}) EXPECT_TRUE(oh.elements[n].drawn) << n;
}

}  // namespace
}  // namespace torvik_host
