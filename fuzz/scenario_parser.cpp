// Fuzzes the reference host's scenario reader with whole files: whatever the bytes, it either gives
// a scenario the host can run in bounded time (every time finite, within the longest run the host
// agrees to make) or fails with a HostError whose message names the file. Any other exception, a
// crash or a sanitizer report is a fault.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "host/scenario/scenario.h"
#include "host/scenario/scenario_parser.h"
#include "host/support/host_error.h"

namespace {

constexpr const char* kName = "fuzzed.toml";

[[noreturn]] void Fault(const std::string& what) {
    std::fprintf(stderr, "scenario reader fault: %s\n", what.c_str());
    std::abort();
}

void CheckTime(double seconds, const char* what) {
    if (!std::isfinite(seconds) || seconds < 0 || seconds > torvik_host::kMaximumDuration) {
        Fault(std::string(what) + " at " + std::to_string(seconds) + " s");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    torvik_host::Scenario scenario;
    try {
        scenario = torvik_host::ParseScenarioText(text, kName);
    } catch (const torvik_host::HostError& error) {
        const std::string message = error.what();
        if (message.rfind(kName, 0) != 0) Fault("a message that does not name the file: " + message);
        return 0;
    }
    CheckTime(scenario.duration_s, "a run that ends");
    for (const torvik_host::Action& action : scenario.actions) {
        CheckTime(action.at_s, "an action");
        if (action.kind == torvik_host::ActionKind::kRamp) {
            CheckTime(action.end_s, "a ramp ending");
            if (action.end_s < action.at_s) Fault("a ramp that ends before it starts");
        }
    }
    for (const torvik_host::Expectation& expectation : scenario.expectations) {
        CheckTime(expectation.start_s, "an expectation");
        if (expectation.interval) CheckTime(expectation.end_s, "an expectation ending");
    }
    for (const torvik_host::WatchTarget& watch : scenario.watch) {
        if (watch.label.empty()) Fault("a watched value without a column name");
    }
    return 0;
}
