#include "host/serve/pacing.h"

#include <algorithm>
#include <cmath>

#include "host/simulator/simulator.h"

namespace torvik_host {

namespace {
// Unpaced runs to a frame still hand the lock back to the page now and then.
constexpr uint64_t kUnpacedFramesAtOnce = 90;
}  // namespace

void Pacer::Anchor(double wall_s, uint64_t next_frame) {
    anchor_wall_s_ = wall_s;
    anchor_frame_ = next_frame;
}

bool Pacer::SetSpeed(double speed, double wall_s, uint64_t next_frame) {
    if (!(speed >= kSlowest && speed <= kFastest)) return false;
    speed_ = speed;
    Anchor(wall_s, next_frame);
    return true;
}

void Pacer::Pause() {
    paused_ = true;
    steps_ = 0;
    run_to_.reset();
}

void Pacer::Resume(double wall_s, uint64_t next_frame) {
    paused_ = false;
    steps_ = 0;
    run_to_.reset();
    Anchor(wall_s, next_frame);
}

void Pacer::StepOne() {
    if (paused_ && !run_to_) ++steps_;
}

bool Pacer::RunTo(uint64_t last_frame, uint64_t next_frame) {
    if (last_frame < next_frame) return false;
    paused_ = true;
    steps_ = 0;
    run_to_ = last_frame;
    return true;
}

uint64_t Pacer::FramesDue(double wall_s, uint64_t next_frame) {
    if (run_to_) {
        const uint64_t due = std::min<uint64_t>(*run_to_ + 1 - next_frame, kUnpacedFramesAtOnce);
        if (next_frame + due > *run_to_) run_to_.reset();
        return due;
    }
    if (paused_) {
        const uint64_t due = steps_;
        steps_ = 0;
        return due;
    }
    // Frame anchor_frame_ + k is due k / (18 x speed) s after the anchor.
    const double elapsed_frames = (wall_s - anchor_wall_s_) * kFramesPerSecond * speed_;
    if (elapsed_frames < 0) return 0;
    const uint64_t last_due = anchor_frame_ + static_cast<uint64_t>(std::floor(std::min(elapsed_frames, 1e12)));
    if (last_due < next_frame) return 0;
    const uint64_t due = last_due - next_frame + 1;
    if (due > kMostBehind) {
        // Too far behind: run the next frame now as if it were on time.
        Anchor(wall_s, next_frame);
        return 1;
    }
    return due;
}

double Pacer::SecondsToNextFrame(double wall_s, uint64_t next_frame) const {
    if (run_to_ || steps_ > 0) return 0;
    if (paused_) return 3600;
    const double due_at = anchor_wall_s_ + static_cast<double>(next_frame - std::min(next_frame, anchor_frame_)) /
                                               (kFramesPerSecond * speed_);
    return std::max(0.0, due_at - wall_s);
}

}  // namespace torvik_host
