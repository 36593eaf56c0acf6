// The built-in approach: the autopilot flies the ILS, the autoland arms below 1200 ft, walks its
// stages to 9 and disconnects the autopilot below 80 kt.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fmt/format.h>
#include <vector>

#include "host/scenario/builtin_scenarios.h"
#include "host/scenario/scenario_runner.h"
#include "state/panel_state.h"
#include "tests/support/timeline_entries.h"

namespace torvik_host {
namespace {

using ::testing::HasSubstr;

// Runs the built-in "approach" scenario once for the whole suite and checks what it recorded. A
// callback after each frame appends one Sample, and the finished run leaves a RunReport with its
// events, timeline, faults and final variables. The tests share both through static pointers and
// only read them. The frame number ties a sample to the events sent in that frame.
struct Sample {
    uint64_t frame;
    int stage;
    double radio_altitude;
    double autopilot;  // module variable 0x67
    double airspeed;   // module variable 0x3d
};

class Approach : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const BuiltinScenario* approach = FindBuiltinScenario("approach");
        // The pointer is dereferenced below, so a missing scenario has to end the set-up here.
        ASSERT_NE(approach, nullptr);
        RunOptions options;
        options.after_frame = [](Session& session) {
            samples->push_back({session.Sim().Frame(), session.Panel()->autoland_stage, session.Panel()->radio_altitude,
                                session.Sim().Variable(0x67), session.Sim().Variable(0x3d)});
        };
        // The vector must exist before RunScenario starts, because the callback writes through
        // this pointer during the run.
        samples = new std::vector<Sample>;
        report = new RunReport(RunScenario(LoadBuiltinScenario(*approach), options));
    }
    static void TearDownTestSuite() {
        // Deleting a null pointer does nothing, so this also holds when the set-up ended early.
        delete report;
        delete samples;
    }
    // Static because GoogleTest builds a new fixture object for each test, while the run is shared
    // by all of them.
    static std::vector<Sample>* samples;
    static RunReport* report;
};
std::vector<Sample>* Approach::samples = nullptr;
RunReport* Approach::report = nullptr;

TEST_F(Approach, TheAutolandWalksEveryStageOneAtATimeToStageNine) {
    std::vector<int> stages{0};
    for (const Sample& sample : *samples) {
        // Records changes alone, so a skipped stage or a step back shows up as a different list.
        if (sample.stage != stages.back()) stages.push_back(sample.stage);
    }
    EXPECT_EQ(stages, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(samples->back().stage, 9);
}

TEST_F(Approach, ItArmsBelow1200FeetWithTheApproachSpeedInTheSameFrame) {
    const auto armed = std::find_if(samples->begin(), samples->end(), [](const Sample& s) { return s.stage == 1; });
    ASSERT_NE(armed, samples->end());
    EXPECT_LT(armed->radio_altitude, 1200);
    // The lower bound checks that arming comes soon after 1200 ft is crossed, not merely somewhere
    // below it.
    EXPECT_GT(armed->radio_altitude, 1100);
    EXPECT_LT(armed->airspeed, 158);
    // Weight factor 80 and flaps 30: 133 + (80 - 37) x 10/63 truncated = 133 + 6.
    const auto speed = std::find_if(report->events.begin(), report->events.end(), [&](const SentEvent& e) {
        // Matching the frame as well as the event ties the speed to the moment of arming; 43 x
        // 10/63 is 6.8, cut to 6, which gives 139.
        return e.frame == armed->frame && e.event == 0x101f5;
    });
    ASSERT_NE(speed, report->events.end());
    EXPECT_EQ(speed->value, 139u);
}

TEST_F(Approach, TheAutopilotStaysEngagedToTheRolloutAndDisconnectsBelow80Knots) {
    const auto engaged = std::find_if(samples->begin(), samples->end(), [](const Sample& s) { return s.autopilot == 1; });
    ASSERT_NE(engaged, samples->end());
    // The search starts at the engaged sample, since an autopilot that is still off before
    // engagement would otherwise count as released.
    const auto released = std::find_if(engaged, samples->end(), [](const Sample& s) { return s.autopilot == 0; });
    ASSERT_NE(released, samples->end());
    EXPECT_LT(released->airspeed, 80);
    EXPECT_EQ(released->stage, 9);
    // Once released, the autopilot must stay off to the last frame.
    EXPECT_TRUE(std::all_of(released, samples->end(), [](const Sample& s) { return s.autopilot == 0; }));
    EXPECT_EQ(report->final_variables.at(0x67), 0);
}

TEST_F(Approach, TheTimelineTellsTheStory) {
    std::string text = report->timeline.Render();
    for (const char* line :
         {"AP (900, 188): area 14 \"AP APP button\": its handler returned 1", "0x1010e value 1 from the module: APP on",
          "autoland_stage 8 -> 9", "0x1002c value 0 from the module: autopilot on/off",
          "autopilot_disconnect_alert 0 -> 1", "TK_ATWARN.wav at volume 100"}) {
        // Each line is looked for on its own, so their order in the timeline is not checked here.
        EXPECT_THAT(text, HasSubstr(line));
    }
    EXPECT_TRUE(report->faults.empty());
}

TEST_F(Approach, TheTimelineNamesEveryAutolandStage) {
    const char* const names[] = {"armed",        "approach speed set", "below 1100 ft",     "below 300 ft",
                                 "below 110 ft", "first flare trim",   "second flare trim", "third flare trim",
                                 "rollout",      "autopilot off"};
    std::vector<std::string> changes;
    for (const TimelineEntry& entry : EntriesOf(report->timeline, "panel")) {
        // A result of 0 from rfind with start 0 means the text begins with this prefix.
        if (entry.text.rfind("autoland_stage ", 0) == 0) changes.push_back(entry.text);
    }
    // Ten names make nine changes, and the loop below indexes all nine.
    ASSERT_EQ(changes.size(), 9u);
    for (size_t stage = 1; stage < 10; ++stage) {
        // For stage 9 the expected text is "autoland_stage 8 -> 9 (rollout -> autopilot off)".
        EXPECT_EQ(changes[stage - 1],
                  fmt::format("autoland_stage {} -> {} ({} -> {})", stage - 1, stage, names[stage - 1], names[stage]));
    }
}

}  // namespace
}  // namespace torvik_host
