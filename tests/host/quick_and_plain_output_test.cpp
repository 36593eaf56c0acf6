// The host's quick ways (an element described only when it changed, the WAV written a second at a
// time with silence unmixed) against its plain ones (every element described every frame, the WAV a
// byte at a time): for every built-in scenario, the text timeline, the JSON lines, the CSV and the
// sound file come out byte for byte the same. Each scenario runs once each way.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "host/scenario/builtin_scenarios.h"
#include "host/report/run_exports.h"
#include "host/scenario/scenario_runner.h"
#include "tests/host/host_command.h"

namespace torvik_host {
namespace {

struct Output {
    std::string timeline;
    std::string json;
    std::string csv;
    std::string wav;
    size_t element_entries = 0;  // entries about an element: what the quick observer had to find
    size_t sounds = 0;           // sounds played
};

Output RunOnce(const Scenario& scenario, const std::string& wav_path, bool plain) {
    RunOptions options;
    options.audio_path = wav_path;
    options.plain_output = plain;
    const RunReport report = RunScenario(scenario, options);
    Output output;
    output.timeline = report.timeline.Render();
    output.json = TimelineJsonLines(report.timeline);
    output.csv = WatchCsv(report.timeline, report.samples);
    output.wav = testing::Slurp(wav_path);
    for (const TimelineEntry& entry : report.timeline.Entries()) {
        output.element_entries += entry.element != 0;
        output.sounds += entry.category == "sound" &&
                         std::any_of(entry.values.begin(), entry.values.end(),
                                     [](const EntryField& field) { return field.key == "volume"; });
    }
    return output;
}

// The first byte at which two outputs part, for a message that says where to look.
size_t Parting(const std::string& a, const std::string& b) {
    const auto [left, right] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return static_cast<size_t>(left - a.begin());
}

class QuickAndPlainOutput : public ::testing::TestWithParam<std::string> {};

TEST_P(QuickAndPlainOutput, AreByteForByteTheSame) {
    const Scenario scenario = LoadBuiltinScenario(*FindBuiltinScenario(GetParam()));
    // Both runs write the same path: the timeline names the file.
    const std::string wav =
        ::testing::TempDir() + "/torvik_quick_and_plain_" + GetParam() + "_" + std::to_string(getpid()) + ".wav";
    const Output quick = RunOnce(scenario, wav, false);
    const Output plain = RunOnce(scenario, wav, true);
    std::filesystem::remove(wav);

    EXPECT_GT(quick.element_entries, 0u) << "the scenario changes no element: the comparison shows nothing";
    EXPECT_EQ(quick.element_entries, plain.element_entries);
    EXPECT_TRUE(quick.timeline == plain.timeline) << "the text timelines part at byte "
                                                  << Parting(quick.timeline, plain.timeline) << ": ..."
                                                  << quick.timeline.substr(Parting(quick.timeline, plain.timeline), 200);
    EXPECT_TRUE(quick.json == plain.json) << "the JSON lines part at byte " << Parting(quick.json, plain.json);
    EXPECT_TRUE(quick.csv == plain.csv) << "the CSV files part at byte " << Parting(quick.csv, plain.csv);
    ASSERT_GT(plain.wav.size(), 44u);
    EXPECT_TRUE(quick.wav == plain.wav) << "the sound files part at byte " << Parting(quick.wav, plain.wav) << " of "
                                        << plain.wav.size();
    // A run that played something has sound in its file, not only the silence the quick way skips.
    if (plain.sounds > 0) {
        EXPECT_TRUE(std::any_of(plain.wav.begin() + 44, plain.wav.end(), [](char byte) { return byte != 0; }));
    }
}

std::vector<std::string> BuiltinNames() {
    std::vector<std::string> names;
    for (const BuiltinScenario& builtin : BuiltinScenarios()) names.emplace_back(builtin.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(EveryBuiltinScenario, QuickAndPlainOutput, ::testing::ValuesIn(BuiltinNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace torvik_host
