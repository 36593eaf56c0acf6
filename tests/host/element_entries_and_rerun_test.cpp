// For every built-in scenario: the host's observer, which looks closely only at the elements it finds
// changed, writes the very entries about elements (text timeline, JSON lines, field for field) that a
// reference holding every element against the frame before writes; and a second run of the scenario,
// with nothing looking on, writes the same text timeline, JSON lines, CSV and sound file byte for byte.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "host/report/run_exports.h"
#include "host/scenario/builtin_scenarios.h"
#include "host/scenario/scenario_runner.h"
#include "tests/host/host_command.h"
#include "tests/support/every_element_observer.h"

namespace torvik_host {
namespace {

struct Output {
    Timeline timeline;
    std::string text;
    std::string json;
    std::string csv;
    std::string wav;
    size_t sounds = 0;  // sounds played
};

// One run of the scenario; with `reference`, that observer sees every frame too and writes its own
// timeline.
Output RunOnce(const Scenario& scenario, const std::string& wav_path, EveryElementObserver* reference,
               Timeline* reference_timeline) {
    RunOptions options;
    options.audio_path = wav_path;
    if (reference != nullptr) {
        options.after_frame = [reference, reference_timeline](Session& session) {
            reference->Observe(session.Sim().Frame(), session.Runner(), *reference_timeline);
        };
    }
    const RunReport report = RunScenario(scenario, options);
    Output output;
    output.timeline = report.timeline;
    output.text = report.timeline.Render();
    output.json = TimelineJsonLines(report.timeline);
    output.csv = WatchCsv(report.timeline, report.samples);
    output.wav = testing::Slurp(wav_path);
    for (const TimelineEntry& entry : report.timeline.Entries()) {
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

class ElementEntriesAndRerun : public ::testing::TestWithParam<std::string> {};

TEST_P(ElementEntriesAndRerun, AreTheReferencesAndTheSameBytes) {
    const Scenario scenario = LoadBuiltinScenario(*FindBuiltinScenario(GetParam()));
    // Both runs write the same path: the timeline names the file.
    const std::string wav =
        ::testing::TempDir() + "/torvik_element_entries_" + GetParam() + "_" + std::to_string(getpid()) + ".wav";
    EveryElementObserver reference;
    Timeline reference_timeline;
    const Output observed = RunOnce(scenario, wav, &reference, &reference_timeline);
    const Output rerun = RunOnce(scenario, wav, nullptr, nullptr);
    std::filesystem::remove(wav);

    const Timeline elements = ElementEntries(observed.timeline);
    EXPECT_FALSE(elements.Entries().empty()) << "the scenario changes no element: the comparison shows nothing";
    const std::string text = elements.Render(), reference_text = reference_timeline.Render();
    EXPECT_TRUE(text == reference_text) << "the element lines part at byte " << Parting(text, reference_text)
                                        << ": ..." << text.substr(Parting(text, reference_text), 200);
    const std::string json = TimelineJsonLines(elements), reference_json = TimelineJsonLines(reference_timeline);
    EXPECT_TRUE(json == reference_json) << "the element JSON lines part at byte " << Parting(json, reference_json);
    ExpectSameEntries(elements, reference_timeline);

    EXPECT_TRUE(observed.text == rerun.text) << "the text timelines part at byte " << Parting(observed.text, rerun.text)
                                             << ": ..." << observed.text.substr(Parting(observed.text, rerun.text), 200);
    EXPECT_TRUE(observed.json == rerun.json) << "the JSON lines part at byte " << Parting(observed.json, rerun.json);
    EXPECT_TRUE(observed.csv == rerun.csv) << "the CSV files part at byte " << Parting(observed.csv, rerun.csv);
    ASSERT_GT(rerun.wav.size(), 44u);
    EXPECT_TRUE(observed.wav == rerun.wav) << "the sound files part at byte " << Parting(observed.wav, rerun.wav)
                                           << " of " << rerun.wav.size();
    // A run that played something has sound in its file, not only the silence the writer skips mixing.
    if (rerun.sounds > 0) {
        EXPECT_TRUE(std::any_of(rerun.wav.begin() + 44, rerun.wav.end(), [](char byte) { return byte != 0; }));
    }
}

std::vector<std::string> BuiltinNames() {
    std::vector<std::string> names;
    for (const BuiltinScenario& builtin : BuiltinScenarios()) names.emplace_back(builtin.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(EveryBuiltinScenario, ElementEntriesAndRerun, ::testing::ValuesIn(BuiltinNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace torvik_host
