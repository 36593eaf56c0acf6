// A live session, driven as the page drives it but without the wall clock: its clicks, values and
// pauses written down replay with `run` as the same timeline; its answers to the page carry the
// pictures that changed and nothing else.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/report/panel_picture.h"
#include "host/scenario/scenario_parser.h"
#include "host/scenario/scenario_runner.h"
#if TORVIK_HAVE_SERVE
#include "host/serve/live_run.h"
#endif

#if TORVIK_HAVE_SERVE
namespace torvik_host {
namespace {

using ::testing::HasSubstr;

Scenario HeadingScenario() {
    return ParseScenarioText(R"(
name = "heading"
duration = 30
watch = [0x6b]
[variables]
"0x6b" = 135
[[set]]
at = 2
variable = 0x6b
value = 140
)",
                             "heading.toml");
}

LiveOptions Options() {
    LiveOptions options;
    options.bitmap_dir = TORVIK_DEFAULT_BITMAPS_DIR;
    options.start_paused = true;
    return options;
}

// Timeline lines without the columns' names and the first entry (it names the scenario's source
// and length).
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.find("  frame  ") == std::string::npos) lines.push_back(line);
    }
    if (!lines.empty()) lines.erase(lines.begin());
    return lines;
}

TEST(LiveSession, ItsClicksValuesAndPausesReplayAsTheSameTimeline) {
    std::string saved, live;
    {
        LiveRun run(HeadingScenario(), Options());
        run.RunFramesNow(17);
        EXPECT_EQ(run.Click("AP", 478, 128), "");  // HDG SEL, in frame 18
        run.RunFramesNow(20);
        EXPECT_EQ(run.Set("0x6b", 200), "");
        EXPECT_EQ(run.Set("(A:AUTOPILOT MAX BANK,degrees)", 25), "");
        run.RunFramesNow(2);
        EXPECT_EQ(run.Release("(A:AUTOPILOT MAX BANK,degrees)"), "");
        run.RunFramesNow(1);
        EXPECT_EQ(run.Resume(), "");
        EXPECT_EQ(run.Pause(), "");
        run.RunFramesNow(40);  // what Step and Resume would run
        EXPECT_EQ(run.Click("AP", 478, 128), "");  // off again
        run.RunFramesNow(3);
        EXPECT_EQ(run.Watch("hdg_sel_engaged"), "");
        saved = run.SessionToml();
        live = run.TimelineText();
    }
    EXPECT_THAT(saved, HasSubstr("[[click]]\nat = 1\ngauge = \"AP\"\nx = 478\ny = 128\n"));
    EXPECT_THAT(saved, HasSubstr("[[pause]]"));
    EXPECT_THAT(saved, HasSubstr("value = 200"));
    EXPECT_THAT(saved, HasSubstr("[[release]]\nat = 2.2222222222222223\nexpression = \"(A:AUTOPILOT MAX BANK,degrees)\""));
    EXPECT_THAT(saved, HasSubstr("{ word = \"hdg_sel_engaged\" }"));
    EXPECT_THAT(live, HasSubstr("the live view pauses here"));
    const Scenario replayed = ParseScenarioText(saved, "saved.toml");
    EXPECT_NEAR(replayed.duration_s, 83.0 / 18, 1e-12);
    // Replayed with the scenario's own watch only, the run prints the live session's timeline.
    Scenario same_columns = replayed;
    same_columns.watch.resize(1);
    const RunReport report = RunScenario(same_columns, RunOptions{});
    EXPECT_THAT(report.timeline.Render(), HasSubstr("hdg_sel_engaged 0 -> 1"));
    EXPECT_EQ(Lines(report.timeline.Render()), Lines(live));
}

TEST(LiveSession, RefusesWhatThePageCannotMean) {
    LiveRun run(HeadingScenario(), Options());
    EXPECT_THAT(run.Click("APX", 1, 1), HasSubstr("no such gauge"));
    EXPECT_THAT(run.Click("AP", 1, 1 << 20), HasSubstr("off the panel"));
    EXPECT_THAT(run.Set("radio_altitude", 5), HasSubstr("module's own words"));
    EXPECT_THAT(run.Set("nonsense_word", 5), HasSubstr("no shared panel word"));
    EXPECT_THAT(run.Release("radio_altitude"), HasSubstr("module's own words"));
    EXPECT_THAT(run.SetSpeed(32), HasSubstr("outside"));
    EXPECT_THAT(run.RunTo(-1), HasSubstr("give a time"));
    EXPECT_THAT(run.Watch("0x6b"), HasSubstr("watched already"));
    EXPECT_THAT(run.Step(), ::testing::IsEmpty()) << "it starts paused here";
    EXPECT_THAT(run.Resume(), ::testing::IsEmpty());
    EXPECT_THAT(run.Step(), HasSubstr("not paused"));
}

TEST(LiveSession, AnswersCarryOnlyThePicturesThatChangedSinceThePageLastHeard) {
    if (!PicturesAvailable()) GTEST_SKIP() << "this build draws no pictures";
    LiveRun run(HeadingScenario(), Options());
    const auto first = run.Update(PageCursor{}, 0);
    EXPECT_EQ(first["gauges"].size(), 17u) << "a new page gets every gauge";
    const uint64_t version = first["version"];
    PageCursor cursor{first["next_frame"], version, first["timeline_next"], first["samples_next"], first["plays_next"]};
    const auto nothing_new = run.Update(cursor, 0);
    EXPECT_EQ(nothing_new["gauges"].size(), 0u);
    EXPECT_EQ(nothing_new["timeline"].size(), 0u);
    run.RunFramesNow(17);
    EXPECT_EQ(run.Click("AP", 478, 128), "");
    run.RunFramesNow(2);
    const auto after_click = run.Update(cursor, 0);
    // The click showed HDG SEL on the PFD; the overhead did not change.
    EXPECT_TRUE(after_click["gauges"].contains("PFD"));
    EXPECT_FALSE(after_click["gauges"].contains("OH"));
    std::string lines;
    for (const auto& entry : after_click["timeline"]) lines += entry["text"].get<std::string>() + "\n";
    EXPECT_THAT(lines, HasSubstr("PFD #49 \"PFD roll mode\" (icon 2176) appears, showing picture 0"));
    EXPECT_EQ(after_click["samples"].back()[1], 135);
}

}  // namespace
}  // namespace torvik_host
#endif  // TORVIK_HAVE_SERVE
