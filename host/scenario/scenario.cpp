#include "host/scenario/scenario.h"

#include <cmath>
#include <fmt/format.h>

#include "host/simulator/simulator.h"

namespace torvik_host {

std::string SourcePlace::Describe() const { return line > 0 ? fmt::format("{}:{}", file, line) : file; }

std::string Target::Describe() const {
    return is_expression ? fmt::format("\"{}\"", expression) : fmt::format("{:#x}", variable);
}

int ActionRank(ActionKind kind) {
    switch (kind) {
        case ActionKind::kSet:
        case ActionKind::kRamp:
        case ActionKind::kRelease: return 0;
        case ActionKind::kFreeze:
        case ActionKind::kResume:
        case ActionKind::kPause: return 1;
        case ActionKind::kClick: return 2;
    }
    return 3;
}

uint64_t FrameAt(double time_s) {
    // A time written in seconds lands on the frame it names even when 1/18 s does not divide it exactly.
    const double frames = time_s * kFramesPerSecond;
    const double nearest = std::round(frames);
    return static_cast<uint64_t>(std::fabs(frames - nearest) < 1e-6 ? nearest : std::ceil(frames));
}

}  // namespace torvik_host
