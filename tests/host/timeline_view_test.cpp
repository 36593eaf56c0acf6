// The text timeline as a person reads it: a request repeated frame after frame is one line that says how
// many times, over how many frames and until when; a play request for a sound still playing says so;
// --only and --gauge choose what is shown, and the JSON lines keep every entry whatever the view.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "host/report/timeline.h"
#include "tests/host/host_command.h"

namespace torvik_host {
namespace {

using ::testing::HasSubstr;
using Json = nlohmann::json;
using testing::Outcome;
using testing::Slurp;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<Json> JsonLines(const std::string& text) {
    std::vector<Json> entries;
    for (const std::string& line : Lines(text)) entries.push_back(Json::parse(line));
    return entries;
}

// The timeline lines of a text view (not the header line naming the watched columns).
std::vector<std::string> TimelineLines(const std::string& out) {
    std::vector<std::string> lines;
    for (const std::string& line : Lines(out)) {
        if (std::regex_search(line, std::regex(R"(^ *[0-9]+\.[0-9]{3} s  f[0-9]+)"))) lines.push_back(line);
    }
    return lines;
}

class TimelineView : public testing::HostCommand {};

TEST_F(TimelineView, ATextChangingFrameAfterFrameIsOneLineThatCountsWhatTheJsonHolds) {
    const Outcome run = Run("run approach --json run.jsonl");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<Json> json = JsonLines(Slurp(Path("run.jsonl")));
    const std::vector<std::string> text = TimelineLines(run.out);
    EXPECT_LT(text.size() * 4, json.size()) << "most of the approach is the radio altitude counting down";

    // The radio altitude's run: its first change, its last text, how many changes over how many frames.
    const std::regex run_line(
        R"re(PFD #53 "PFD radio altitude" \(string\) "1976" -> "1975" \.\.\. "(.*)" \(([0-9]+) changes over ([0-9]+) frames, until ([0-9.]+) s f([0-9]+)\))re");
    std::smatch parts;
    const auto found = std::find_if(text.begin(), text.end(), [&](const std::string& line) {
        return std::regex_search(line, parts, run_line);
    });
    ASSERT_NE(found, text.end()) << run.out;
    const uint64_t until = std::stoull(parts[5]);
    // The run's line stands at its first frame; the radio altitude's slower changes before it have lines
    // of their own.
    std::smatch start_parts;
    ASSERT_TRUE(std::regex_search(*found, start_parts, std::regex(R"(^ *[0-9.]+ s  f([0-9]+))")));
    const uint64_t start = std::stoull(start_parts[1]);
    // Counted from the JSON lines: every text change of that element up to the frame the line names.
    size_t changes = 0;
    uint64_t first = 0, previous = 0;
    std::string last_text;
    for (const Json& entry : json) {
        if (entry["gauge"] != "PFD" || entry["element"] != 53 || entry["values"].value("change", "") != "text") continue;
        if (entry["frame"].get<uint64_t>() < start) continue;
        if (entry["frame"].get<uint64_t>() > until) break;
        if (changes == 0) first = entry["frame"];
        if (changes > 0) {
            EXPECT_LE(entry["frame"].get<uint64_t>() - previous, kRepeatFrames) << entry.dump();
        }
        previous = entry["frame"];
        last_text = entry["values"]["text"];
        ++changes;
    }
    EXPECT_EQ(std::to_string(changes), parts[2].str());
    EXPECT_EQ(std::to_string(until - first + 1), parts[3].str());
    EXPECT_EQ(last_text, parts[1].str());
    EXPECT_EQ(previous, until);
}

TEST_F(TimelineView, APlayRequestWhileTheSoundPlaysIsMarkedAndARunCountsThem) {
    const Outcome run = Run("run terrain --json run.jsonl");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<Json> json = JsonLines(Slurp(Path("run.jsonl")));
    size_t requests = 0, still_playing = 0;
    for (const Json& entry : json) {
        if (entry["kind"] != "sound" || !entry["values"].contains("file")) continue;
        ++requests;
        const bool still = entry["values"]["still_playing"] == 1;
        still_playing += still ? 1 : 0;
        EXPECT_EQ(entry["text"].get<std::string>().ends_with(", while it still plays"), still) << entry.dump();
    }
    ASSERT_GT(still_playing, 100u) << "the terrain alerts are asked for every frame while they sound";
    // Every sound line of the text view is a run; together they count every request and every one
    // that found its sound still playing.
    size_t counted = 0, counted_still = 0, sound_lines = 0;
    const std::regex summary(R"(\(([0-9]+) requests over [0-9]+ frames, until [0-9.]+ s f[0-9]+(; ([0-9]+) while it still played)?\)$)");
    for (const std::string& line : TimelineLines(run.out)) {
        if (line.find("  sound ") == std::string::npos || line.find(".wav at volume") == std::string::npos) continue;
        ++sound_lines;
        std::smatch parts;
        if (std::regex_search(line, parts, summary)) {
            counted += std::stoul(parts[1]);
            if (parts[3].matched) counted_still += std::stoul(parts[3]);
        } else {
            ++counted;
            counted_still += line.ends_with(", while it still plays") ? 1 : 0;
        }
    }
    EXPECT_EQ(counted, requests);
    EXPECT_EQ(counted_still, still_playing);
    EXPECT_LT(sound_lines * 10, requests);
}

TEST_F(TimelineView, EveryLineShowsEachEntryAsTheJsonHasIt) {
    const Outcome folded = Run("run callouts --json run.jsonl");
    const Outcome every = Run("run callouts --every-line");
    ASSERT_EQ(every.status, 0) << every.err;
    EXPECT_EQ(TimelineLines(every.out).size(), JsonLines(Slurp(Path("run.jsonl"))).size());
    EXPECT_LT(TimelineLines(folded.out).size(), TimelineLines(every.out).size());
}

TEST_F(TimelineView, OnlyShowsTheKindsChosenAndTheJsonKeepsEveryEntry) {
    const Outcome all = Run("run pages --json all.jsonl");
    ASSERT_EQ(all.status, 0) << all.err;
    struct Case {
        std::string kinds;
        std::vector<std::string> categories;  // the categories those kinds are made of
    };
    const Case cases[] = {
        {"sounds", {"sound"}},
        {"pictures,texts", {"picture", "text"}},
        {"events", {"event", "sim"}},
        {"scenario", {"scenario", "click", "module", "expr"}},
        {"windows", {"window"}},
    };
    // `pages` watches values: take the category from the JSON lines, entry by entry, with --every-line.
    const std::vector<Json> json = JsonLines(Slurp(Path("all.jsonl")));
    for (const Case& c : cases) {
        const Outcome only = Run("run pages --every-line --only " + c.kinds + " --json only.jsonl");
        ASSERT_EQ(only.status, 0) << c.kinds << only.err;
        size_t expected = 0;
        for (const Json& entry : json) {
            const std::string kind = entry["kind"];
            expected += std::find(c.categories.begin(), c.categories.end(), kind) != c.categories.end() ? 1 : 0;
        }
        EXPECT_GT(expected, 0u) << c.kinds;
        EXPECT_EQ(TimelineLines(only.out).size(), expected) << c.kinds;
        EXPECT_EQ(Slurp(Path("only.jsonl")), Slurp(Path("all.jsonl"))) << c.kinds << ": the JSON lines lost entries";
    }
    // Lighting and modes split the panel words.
    const Outcome lighting = Run("run night --only lighting");
    EXPECT_THAT(lighting.out, HasSubstr("panel    time_of_day 1 -> 2"));
    EXPECT_THAT(lighting.out, HasSubstr("panel    alerts_enabled 1 -> 0"));
    EXPECT_THAT(lighting.out, ::testing::Not(HasSubstr("picture ")));
    const Outcome modes = Run("run approach --only modes");
    EXPECT_THAT(modes.out, HasSubstr("autoland_stage 0 -> 1"));
    EXPECT_THAT(modes.out, ::testing::Not(HasSubstr("time_of_day 1 -> ")));
    EXPECT_THAT(Run("run night --only modes").out, ::testing::Not(HasSubstr("time_of_day 1 -> 2")));
    const Outcome wrong = Run("run night --only sound");
    EXPECT_NE(wrong.status, 0);
    EXPECT_THAT(wrong.err, HasSubstr("--only"));
}

TEST_F(TimelineView, GaugeShowsTheLinesAboutOneGauge) {
    const Outcome run = Run("run approach --every-line --gauge AP --json run.jsonl");
    ASSERT_EQ(run.status, 0) << run.err;
    size_t about_ap = 0;
    for (const Json& entry : JsonLines(Slurp(Path("run.jsonl")))) about_ap += entry["gauge"] == "AP" ? 1 : 0;
    const std::vector<std::string> lines = TimelineLines(run.out);
    EXPECT_GT(about_ap, 10u);
    EXPECT_EQ(lines.size(), about_ap);
    for (const std::string& line : lines) EXPECT_THAT(line, ::testing::ContainsRegex("  (picture|text|click) +AP[ :]")) << line;

    const Outcome lower = Run("run approach --gauge ap");
    EXPECT_EQ(lower.status, 1);
    EXPECT_THAT(lower.err, HasSubstr("--gauge ap: the module has no such gauge; did you mean \"AP\"?"));
    EXPECT_EQ(lower.out, "") << "checked before the run";
}

TEST(TimelineRuns, ARunIsBrokenByAGapOrAnotherRequestAndCountsItsOwnEntriesOnly) {
    Timeline timeline;
    const auto add = [&](uint64_t frame, const std::string& repeat, const std::string& text) {
        TimelineEntry& entry = timeline.Add(frame, "text", text);
        entry.repeat = repeat;
        entry.repeat_end = text;
    };
    add(10, "a", "a1");
    add(11, "b", "b1");
    add(11, "a", "a2");
    add(12, "a", "a3");
    add(12 + kRepeatFrames, "a", "a4");      // within the gap: the same run
    add(13 + 2 * kRepeatFrames, "a", "a5");  // one frame too far: a run of its own
    add(13 + 2 * kRepeatFrames, "a", "a6");  // the same frame again: not a repeat of the frame before
    const std::vector<std::string> lines = Lines(timeline.Render());
    ASSERT_EQ(lines.size(), 4u) << timeline.Render();
    EXPECT_THAT(lines[0], ::testing::EndsWith(fmt::format("text     a1 ... a4 (4 changes over {} frames, until {:.3f} s f{})",
                                                          3 + kRepeatFrames, FrameTime(12 + kRepeatFrames),
                                                          12 + kRepeatFrames)));
    EXPECT_THAT(lines[1], ::testing::EndsWith("text     b1"));
    EXPECT_THAT(lines[2], ::testing::EndsWith("text     a5"));
    EXPECT_THAT(lines[3], ::testing::EndsWith("text     a6"));
}

}  // namespace
}  // namespace torvik_host
