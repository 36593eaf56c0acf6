// A run for scripts and plots: the JSON lines and the CSV hold what the text timeline shows, entry
// for entry and frame for frame; and the warnings about what the scenario set in vain.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "host/scenario/builtin_scenarios.h"
#include "host/scenario/scenario.h"
#include "host/scenario/scenario_runner.h"
#include "tests/host/host_command.h"

namespace torvik_host {
namespace {

using ::testing::HasSubstr;
using Json = nlohmann::json;

// Runs the command in the fixture's directory and holds the files it wrote against each other and
// against its text output. Lines cuts an output at its line ends and CsvFields cuts a CSV line
// into fields, so that JSON line i pairs with text line i + 1, and CSV row f + 1 with frame f, the
// first text and CSV lines being headers. The tests of the built-in scenarios at the end need no
// command or files: they load and run them in this process.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Walks the line once with a flag for being inside quotes, so that a comma there stays in the
// field: "a, ""b""",c gives the fields a, "b" and c. The last field has no comma after it and is
// added at the end, so an empty line gives one empty field.
std::vector<std::string> CsvFields(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // The doubled quote has to be tried before the single one: otherwise it would switch the
        // flag twice and vanish from the field.
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            field += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    fields.push_back(field);
    return fields;
}

class MachineReadableRun : public testing::HostCommand {};

TEST_F(MachineReadableRun, TheJsonLinesAndTheCsvHoldWhatTheTextTimelineShows) {
    // A line for every entry: the JSON lines hold them all, and --every-line shows them all.
    const testing::Outcome outcome = Run("run approach --every-line --json run.jsonl --csv run.csv");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const std::vector<std::string> text = Lines(outcome.out);
    const std::vector<std::string> json = Lines(testing::Slurp(Path("run.jsonl")));
    const std::vector<std::string> csv = Lines(testing::Slurp(Path("run.csv")));

    // The approach watches four values: the first text line names their columns.
    const std::vector<std::string> columns = {"altitude ft", "radio alt ft", "airspeed kt", "V/S ft/min"};
    ASSERT_FALSE(text.empty());
    EXPECT_THAT(text[0], ::testing::MatchesRegex(
                             " +time +frame +altitude ft radio alt ft airspeed kt V/S ft/min  category what"));
    // After the timeline: a blank line and the summary of the approach's expectations.
    ASSERT_EQ(json.size() + 3, text.size());
    EXPECT_THAT(text.back(), ::testing::MatchesRegex("[0-9]+ expectations met, 0 failed"));

    // time, frame, the four watched values, the category, the text.
    const std::regex line_pattern(R"(^ *([0-9.]+) s  f([0-9]+) +(\S+) +(\S+) +(\S+) +(\S+)  (\S+) +(.*)$)");
    for (size_t i = 0; i < json.size(); ++i) {
        SCOPED_TRACE(text[i + 1]);
        const Json entry = Json::parse(json[i]);
        for (const char* key :
             {"frame", "time", "kind", "text", "gauge", "element", "area", "name", "values", "watch"}) {
            EXPECT_TRUE(entry.contains(key)) << key;
        }
        std::smatch parts;
        ASSERT_TRUE(std::regex_match(text[i + 1], parts, line_pattern));
        EXPECT_EQ(entry["frame"].get<uint64_t>(), std::stoull(parts[2]));
        EXPECT_NEAR(entry["time"].get<double>(), std::stod(parts[1]), 0.0005);
        EXPECT_NEAR(entry["time"].get<double>(), entry["frame"].get<double>() / 18, 1e-9);
        for (size_t c = 0; c < columns.size(); ++c) {
            EXPECT_NEAR(entry["watch"][columns[c]].get<double>(), std::stod(parts[3 + c]), 0.0005) << columns[c];
        }
        EXPECT_EQ(entry["kind"], parts[7].str());
        EXPECT_EQ(entry["text"], parts[8].str());
    }

    // One CSV row per frame, from frame 0 to the one at 215 s, each watched value as the JSON has it.
    ASSERT_FALSE(csv.empty());
    EXPECT_EQ(CsvFields(csv[0]), (std::vector<std::string>{"time_s", "frame", "altitude ft", "radio alt ft",
                                                           "airspeed kt", "V/S ft/min"}));
    ASSERT_EQ(csv.size(), 1 + FrameAt(215) + 1);
    for (size_t frame = 0; frame + 1 < csv.size(); ++frame) {
        const std::vector<std::string> fields = CsvFields(csv[frame + 1]);
        ASSERT_EQ(fields.size(), 6u);
        EXPECT_EQ(std::stoull(fields[1]), frame);
        EXPECT_DOUBLE_EQ(std::stod(fields[0]), static_cast<double>(frame) / 18);
    }
    for (const std::string& line : json) {
        const Json entry = Json::parse(line);
        const std::vector<std::string> row = CsvFields(csv[entry["frame"].get<size_t>() + 1]);
        for (size_t c = 0; c < columns.size(); ++c)
            EXPECT_EQ(std::stod(row[2 + c]), entry["watch"][columns[c]].get<double>());
    }

    // On the glide slope the aircraft sinks 746.86 m in 150 s: 0x41 = -1274.64 (1/256 m/s), 980 ft/min.
    // At 100 s the aircraft is on the glideslope: 3 degrees at about 140 kt of ground speed is 740 ft/min
    // down (0x41 in 1/256 m/s, scaled by the watch), about 1000 ft above the ground.
    const std::vector<std::string> at_100_s = CsvFields(csv[FrameAt(100) + 1]);
    EXPECT_NEAR(std::stod(at_100_s[5]), -740, 60);
    EXPECT_NEAR(std::stod(at_100_s[3]), 1000, 250);
    EXPECT_NEAR(std::stod(at_100_s[2]) - std::stod(at_100_s[3]), 19, 1) << "the altimeter reads 19 ft above the radio altitude";
}

TEST_F(MachineReadableRun, EntriesNameTheirGaugeElementOrAreaAndCarryTheirValues) {
    const testing::Outcome outcome = Run("run approach --json run.jsonl");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    bool lnav_light = false, app_click = false, stage_five = false;
    std::vector<std::vector<int>> trim_ramps;
    for (const std::string& line : Lines(testing::Slurp(Path("run.jsonl")))) {
        const Json entry = Json::parse(line);
        if (entry["kind"] == "picture" && entry["gauge"] == "AP" && entry["element"] == 11) {
            lnav_light = true;
            EXPECT_EQ(entry["gauge"], "AP");
            EXPECT_EQ(entry["name"], "AP APP light");
            EXPECT_THAT(entry["text"].get<std::string>(), HasSubstr("AP #11 \"AP APP light\" (icon 5696)"));
        }
        if (entry["kind"] == "click" && entry["area"] == 14) {
            app_click = true;
            EXPECT_EQ(entry["name"], "AP APP button");
            EXPECT_EQ(entry["values"]["x"], 900);
            EXPECT_EQ(entry["values"]["y"], 188);
            EXPECT_EQ(entry["values"]["result"], "handler");
            EXPECT_EQ(entry["values"]["handler_function"], "AppPushClick");
            EXPECT_EQ(entry["values"]["handler"], "arms or ends the approach mode (APP)");
        }
        if (entry["kind"] == "panel" && entry["values"].value("word", "") == "autoland_stage" &&
            entry["values"]["to"] == 5) {
            stage_five = true;
            EXPECT_EQ(entry["values"]["from"], 4);
            EXPECT_EQ(entry["values"]["from_name"], "below 110 ft");
            EXPECT_EQ(entry["values"]["to_name"], "first flare trim");
        }
        if (entry["kind"] == "event" && entry["values"]["event"] == 0x100aa) {
            ASSERT_TRUE(entry["values"].contains("values")) << "a ramp shares one entry";
            trim_ramps.push_back(entry["values"]["values"].get<std::vector<int>>());
            EXPECT_EQ(entry["values"]["count"], trim_ramps.back().size());
        }
    }
    EXPECT_TRUE(lnav_light);
    EXPECT_TRUE(app_click);
    EXPECT_TRUE(stage_five);
    // The three flare trim ramps with flaps 30, each from 0 in steps of 100 to below trim + 2500, + 2300
    // and + 1000, the trim having become the last value sent: ends 2400, 4600, 5500.
    ASSERT_EQ(trim_ramps.size(), 3u);
    const int ends[] = {2400, 4600, 5500};
    for (size_t r = 0; r < 3; ++r) {
        ASSERT_EQ(trim_ramps[r].size(), static_cast<size_t>(ends[r] / 100 + 1)) << r;
        for (size_t i = 0; i < trim_ramps[r].size(); ++i) EXPECT_EQ(trim_ramps[r][i], static_cast<int>(i) * 100);
    }
}

TEST_F(MachineReadableRun, WhatTheModuleNeverUsedIsWarnedAboutWithTheNearestItDid) {
    Write("slips.toml", R"toml(duration = 1

[variables]
0x2ee = 1
0x4a0 = 2500    # meant: the present altitude, 0x4a

[expressions]
"(A:AUTOPILOT MAX BANK, degrees)" = 20

[[set]]
at = 0.5
variable = 0x2f2
value = 1
)toml");
    const testing::Outcome outcome = Run("run slips.toml");
    EXPECT_EQ(outcome.status, 0) << "warnings leave the exit status alone";
    EXPECT_THAT(
        outcome.err,
        HasSubstr("torvik-host: warning: slips.toml:5: the scenario sets variable 0x4a0, which the module never "
                  "looked up; did you mean 0x4a?"));
    // The two spellings differ only by the space after the comma: expressions are matched by their
    // exact text.
    EXPECT_THAT(outcome.err,
                HasSubstr("torvik-host: warning: slips.toml:8: the scenario sets the expression "
                          "\"(A:AUTOPILOT MAX BANK, degrees)\", which the module never evaluated; did you mean "
                          "\"(A:AUTOPILOT MAX BANK,degrees)\"?"));
    // 0x2ee and 0x2f2 are the lighting and alert power the module reads: no warning.
    EXPECT_THAT(outcome.err, ::testing::Not(HasSubstr("0x2ee")));
    EXPECT_THAT(outcome.err, ::testing::Not(HasSubstr("0x2f2")));

    // The variable and the expression above are the two warnings. They now decide the exit status,
    // while the standard output stays as it was.
    const testing::Outcome strict = Run("run slips.toml --strict");
    EXPECT_EQ(strict.status, 1);
    EXPECT_THAT(strict.err, HasSubstr("--strict: the run fails on 2 warnings"));
    EXPECT_EQ(strict.out, outcome.out);

    const testing::Outcome clean = Run("run night --strict");
    EXPECT_EQ(clean.status, 0);
    EXPECT_EQ(clean.err, "");
}

TEST_F(MachineReadableRun, WatchOnTheCommandLineAddsColumns) {
    Write("plain.toml", "duration = 1\n[variables]\n0x2ee = 1\n");
    const testing::Outcome outcome = Run("run plain.toml --watch radio_altitude --watch 0x2ee --csv plain.csv");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const std::vector<std::string> csv = Lines(testing::Slurp(Path("plain.csv")));
    // One second takes frames 0 to 18, both included: 19 rows below the header.
    ASSERT_EQ(csv.size(), 1 + 19u);
    EXPECT_EQ(csv[0], "time_s,frame,radio_altitude,0x2ee");
    // No ground altitude and no aircraft altitude: (0 - 0) x 3.2804 - 19 ft.
    EXPECT_EQ(CsvFields(csv[1])[2], "-19");
    EXPECT_EQ(CsvFields(csv[1])[3], "1");

    // 750 is 0x2ee in decimal: a duplicate is recognised by the variable, not by its spelling, and
    // the message quotes the label already there.
    const testing::Outcome twice = Run("run plain.toml --watch 0x2ee --watch 750");
    EXPECT_EQ(twice.status, 1);
    EXPECT_THAT(twice.err, HasSubstr("--watch 750: \"0x2ee\" is already watched"));
}

TEST(BuiltinScenarios, EachWatchesWhatMakesItReadable) {
    for (const BuiltinScenario& builtin : BuiltinScenarios()) {
        EXPECT_FALSE(LoadBuiltinScenario(builtin).watch.empty()) << builtin.name;
    }
    // The first test of the command expects these labels in this order as its columns, so a
    // changed watch list affects both.
    const Scenario approach = LoadBuiltinScenario(*FindBuiltinScenario("approach"));
    std::vector<std::string> labels;
    for (const WatchTarget& watched : approach.watch) labels.push_back(watched.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"altitude ft", "radio alt ft", "airspeed kt", "V/S ft/min"}));
}

TEST(BuiltinScenarios, EachSetsOnlyWhatTheModuleOrTheAircraftReads) {
    // A built-in scenario is where a new user starts: it runs clean with --strict.
    for (const BuiltinScenario& builtin : BuiltinScenarios()) {
        // The warnings are read from the report, not from an exit status. Only one Session can
        // exist at a time, so each run must have ended its own before the next begins.
        const RunReport report = RunScenario(LoadBuiltinScenario(builtin), RunOptions{});
        EXPECT_THAT(report.warnings, ::testing::IsEmpty()) << builtin.name;
    }
}

}  // namespace
}  // namespace torvik_host
