// torvik-soak: the full panel run for a long time through the reference host, to show that memory
// stays flat and nothing leaks. It plays a built-in scenario stretched to the longest run the host
// makes (an hour, 64800 frames), with hostile values mixed in (NaN, infinities, the largest doubles,
// denormals, -0, integer patterns at the 32-bit limits) on the variables and expressions the scenario
// sets, each put back half a second later; then again, a fresh load of the module each time, until
// the frames are done. It prints the resident size at the start, after each run and at the end, and
// fails (exit 1) when a run reports a fault of the module. Not a test: scripts/soak runs it by hand,
// built with the sanitizers, whose leak check at exit covers every run.
//
//   torvik-soak [FRAMES] [SCENARIO] [MODULE]     default 10000000 frames of "approach", the build's module
#include <unistd.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "host/scenario/builtin_scenarios.h"
#include "host/scenario/scenario_runner.h"
#include "host/support/host_error.h"

namespace {

using namespace torvik_host;

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    uint64_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

const double kHostile[] = {
    std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN(),
    std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
    std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(),
    -0.0, 2147483648.0, -2147483649.0, 4294967296.0, 1e300, -1e19, 9007199254740993.0,
};

// The scenario stretched to an hour, with a hostile value on one of its targets every two seconds.
Scenario Hostile(Scenario scenario, uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<Target> targets;
    for (const auto& [id, value] : scenario.variables) targets.push_back(Target{false, id, {}});
    for (const auto& [text, value] : scenario.expressions) targets.push_back(Target{true, 0, text});
    for (const Action& action : scenario.actions) {
        if (action.kind == ActionKind::kSet || action.kind == ActionKind::kRamp) targets.push_back(action.target);
    }
    scenario.duration_s = kMaximumDuration;
    scenario.expectations.clear();
    scenario.no_unexpected_alerts = false;
    if (targets.empty()) return scenario;
    for (double at = 1; at < kMaximumDuration - 1; at += 2) {
        const Target& target = targets[random() % targets.size()];
        Action hostile;
        hostile.kind = ActionKind::kSet;
        hostile.at_s = at;
        hostile.target = target;
        hostile.value = kHostile[random() % std::size(kHostile)];
        Action back = hostile;
        back.at_s = at + 0.5;
        back.value = target.is_expression ? scenario.expressions[target.expression] : scenario.variables[target.variable];
        scenario.actions.push_back(hostile);
        scenario.actions.push_back(back);
    }
    std::stable_sort(scenario.actions.begin(), scenario.actions.end(),
                     [](const Action& a, const Action& b) { return FrameAt(a.at_s) < FrameAt(b.at_s); });
    return scenario;
}

}  // namespace

int main(int argc, char** argv) {
    const uint64_t frames = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 10000000;
    const std::string name = argc > 2 ? argv[2] : "approach";
    const std::string module = argc > 3 ? argv[3] : TORVIK_DEFAULT_MODULE_PATH;
    const BuiltinScenario* builtin = FindBuiltinScenario(name);
    if (builtin == nullptr || frames == 0) {
        std::fprintf(stderr, "usage: torvik-soak [FRAMES] [BUILT-IN SCENARIO] [MODULE]\n");
        return 1;
    }
    try {
        const Scenario base = LoadBuiltinScenario(*builtin);
        std::printf("resident at the start: %.1f MB\n", ResidentMegabytes());
        uint64_t done = 0;
        for (uint32_t run = 1; done < frames; ++run) {
            Scenario scenario = Hostile(base, run);
            const uint64_t left = frames - done;
            if (left < FrameAt(scenario.duration_s)) scenario.duration_s = static_cast<double>(left) / kFramesPerSecond;
            uint64_t run_frames = 0;
            RunOptions options;
            options.session.module_path = module;
            options.after_frame = [&](Session&) { ++run_frames; };
            const RunReport report = RunScenario(scenario, options);
            done += run_frames;
            std::printf("run %u: %" PRIu64 " frames (%" PRIu64 " in all), %zu sounds loaded, resident %.1f MB\n", run,
                        run_frames, done, report.sounds_loaded, ResidentMegabytes());
            std::fflush(stdout);
            if (!report.faults.empty()) {
                for (const std::string& fault : report.faults) std::fprintf(stderr, "fault: %s\n", fault.c_str());
                return 1;
            }
            if (run_frames == 0) {
                std::fprintf(stderr, "a run of no frames\n");
                return 1;
            }
        }
        std::printf("resident at the end: %.1f MB after %" PRIu64 " frames\n", ResidentMegabytes(), done);
    } catch (const HostError& error) {
        std::fprintf(stderr, "torvik-soak: %s\n", error.what());
        return 1;
    }
    return 0;
}
