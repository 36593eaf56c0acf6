// The built-in take-off: the flight mode annunciations change in their order as the crew arms and
// engages the modes on the "AP" panel, each new one boxed for five seconds; the altitude alert sounds
// 750 ft below the selected altitude; the minimums set on the "GS" show.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "host/scenario/builtin_scenarios.h"
#include "host/scenario/scenario_runner.h"
#include "tests/support/timeline_entries.h"

namespace torvik_host {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The annunciation elements, 1-based in tree order (the table's number + 1).
constexpr int kStatus = 47, kRoll = 49, kAutothrottle = 50, kPitch = 51, kAltitudeAlert = 52, kMinimums = 55,
              kArmedRoll = 56, kArmedPitch = 57;

// What an icon showed, frame by frame: its picture, or -1 when not drawn.
struct Change {
    uint64_t frame;
    int picture;
};

class Takeoff : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const BuiltinScenario* takeoff = FindBuiltinScenario("takeoff");
        ASSERT_NE(takeoff, nullptr);
        changes = new std::map<int, std::vector<Change>>;
        minimums_texts = new std::vector<std::string>;
        RunOptions options;
        options.after_frame = [](Session& session) {
            for (int element : {kStatus, kRoll, kAutothrottle, kPitch, kAltitudeAlert, kArmedRoll, kArmedPitch}) {
                const ElementView& view = *session.Runner().Element("PFD", element);
                const int picture = view.drawn ? view.picture : -1;
                std::vector<Change>& seen = (*changes)[element];
                if (seen.empty() || seen.back().picture != picture) seen.push_back({session.Sim().Frame(), picture});
            }
            const ElementView& minimums = *session.Runner().Element("PFD", kMinimums);
            const std::string text = minimums.drawn ? minimums.text : "";
            if (minimums_texts->empty() || minimums_texts->back() != text) minimums_texts->push_back(text);
        };
        report = new RunReport(RunScenario(LoadBuiltinScenario(*takeoff), options));
    }
    static void TearDownTestSuite() {
        delete report;
        delete changes;
        delete minimums_texts;
    }

    static std::vector<int> Pictures(int element) {
        std::vector<int> pictures;
        for (const Change& change : (*changes)[element]) pictures.push_back(change.picture);
        return pictures;
    }
    // How long (in frames) the picture at position `i` of the element's changes stood.
    static uint64_t Held(int element, size_t i) {
        const std::vector<Change>& seen = (*changes)[element];
        return seen.at(i + 1).frame - seen.at(i).frame;
    }

    static std::map<int, std::vector<Change>>* changes;
    static std::vector<std::string>* minimums_texts;
    static RunReport* report;
};
std::map<int, std::vector<Change>>* Takeoff::changes = nullptr;
std::vector<std::string>* Takeoff::minimums_texts = nullptr;
RunReport* Takeoff::report = nullptr;

// A box stands for more than 5000 ms: 91 frames at 18 per second (90 frames are exactly 5000 ms).
constexpr uint64_t kBoxFrames = 91;

TEST_F(Takeoff, RunsWithoutFaults) { EXPECT_TRUE(report->faults.empty()); }

TEST_F(Takeoff, PitchShowsToGaThenVnavSpdThenVnavAlt) {
    // Boxed pictures first, then plain: 6/7 TO/GA, 8/9 VNAV SPD, 10/11 VNAV ALT. A mode replacing a plain
    // one is plain for one frame before its box: VNAV SPD at the takeover (the simulator's climb rate
    // comes in the takeover's frame), VNAV ALT at the level-off.
    EXPECT_THAT(Pictures(kPitch), ElementsAre(-1, 6, 7, 9, 8, 9, 11, 10, 11));
    EXPECT_EQ(Held(kPitch, 1), kBoxFrames);  // TO/GA boxed
    EXPECT_EQ(Held(kPitch, 3), 1u);          // VNAV SPD plain for one frame
    EXPECT_EQ(Held(kPitch, 4), kBoxFrames);
    EXPECT_EQ(Held(kPitch, 6), 1u);
    EXPECT_EQ(Held(kPitch, 7), kBoxFrames);
}

TEST_F(Takeoff, RollShowsToGaThenLnav) {
    // 8/9 TO/GA, 10/11 LNAV.
    EXPECT_THAT(Pictures(kRoll), ElementsAre(-1, 8, 9, 11, 10, 11));
    EXPECT_EQ(Held(kRoll, 1), kBoxFrames);
    EXPECT_EQ(Held(kRoll, 4), kBoxFrames);
}

TEST_F(Takeoff, AutothrottleShowsThrRefHoldThrRefAndSpd) {
    // 4/5 THR REF on the take-off roll, 0/1 HOLD from 80 kt, THR REF in the VNAV climb (plain for the
    // takeover's frame, then boxed), 2/3 SPD level.
    EXPECT_THAT(Pictures(kAutothrottle), ElementsAre(-1, 4, 5, 1, 0, 1, 5, 4, 5, 3, 2, 3));
    EXPECT_EQ(Held(kAutothrottle, 1), kBoxFrames);
    EXPECT_EQ(Held(kAutothrottle, 4), kBoxFrames);
    EXPECT_EQ(Held(kAutothrottle, 7), kBoxFrames);
    EXPECT_EQ(Held(kAutothrottle, 10), kBoxFrames);
}

TEST_F(Takeoff, StatusShowsFltDirThenAp) {
    // 2/3 FLT DIR while the flight director is on without the autopilot, 0/1 A/P once it engages.
    EXPECT_THAT(Pictures(kStatus), ElementsAre(-1, 2, 3, 0, 1));
    EXPECT_EQ(Held(kStatus, 1), kBoxFrames);
    EXPECT_EQ(Held(kStatus, 3), kBoxFrames);
}

TEST_F(Takeoff, LnavAndVnavAreArmedUntilTheTakeOffModeEnds) {
    EXPECT_THAT(Pictures(kArmedRoll), ElementsAre(-1, 1, -1));
    EXPECT_THAT(Pictures(kArmedPitch), ElementsAre(-1, 1, -1));
    // Both go when TO/GA ends, in the frame the roll annunciation turns to LNAV.
    EXPECT_EQ((*changes)[kArmedRoll][2].frame, (*changes)[kRoll][3].frame);
    EXPECT_EQ((*changes)[kArmedPitch][2].frame, (*changes)[kRoll][3].frame);
}

TEST_F(Takeoff, TheTimelineHoldsTheAnnunciationsInOrder) {
    // What a developer reads: each annunciation's picture lines, in order, as the frames showed them.
    for (int element : {kStatus, kRoll, kAutothrottle, kPitch}) {
        SCOPED_TRACE(element);
        const std::string name = "PFD #" + std::to_string(element) + " ";
        std::vector<int> pictures{-1};
        for (const TimelineEntry& entry : EntriesOf(report->timeline, "picture")) {
            if (entry.text.find(name) == std::string::npos) continue;
            const size_t at = entry.text.find("picture ");
            pictures.push_back(at == std::string::npos ? -1 : std::stoi(entry.text.substr(at + 8)));
        }
        EXPECT_EQ(pictures, Pictures(element));
    }
}

TEST_F(Takeoff, TheAltitudeAlertShowsAndSoundsApproaching5000Feet) {
    EXPECT_THAT(Pictures(kAltitudeAlert), ElementsAre(-1, 0, -1));
    std::vector<TimelineEntry> alerts;
    for (const TimelineEntry& entry : EntriesOf(report->timeline, "sound")) {
        if (entry.text.find("TK_ALT.wav") != std::string::npos) alerts.push_back(entry);
    }
    ASSERT_FALSE(alerts.empty());
    // Within 750 ft of the selected altitude and more than 740: the box has just appeared.
    EXPECT_EQ(alerts.front().frame, (*changes)[kAltitudeAlert][1].frame);
    EXPECT_THAT(alerts.front().text, HasSubstr("volume 100"));
    for (const TimelineEntry& alert : alerts) EXPECT_LT(alert.frame, alerts.front().frame + 10);
}

TEST_F(Takeoff, TheMinimumsSetOnTheGsShowAndTheStateCodeFollowsTheRange) {
    EXPECT_THAT(*minimums_texts, ElementsAre("", "RADIO 200", "RADIO 205", "RADIO 210"));
    std::vector<uint32_t> codes;
    for (const SentEvent& event : report->events) {
        if (event.event == 0x1032e) codes.push_back(event.value);
    }
    EXPECT_THAT(codes, ElementsAre(12100u, 12200u));
}

}  // namespace
}  // namespace torvik_host
