// How a live run keeps simulated time in step with the wall clock: at a chosen speed (x0.25 to x16),
// paused, one frame at a time, or as fast as the machine goes until a chosen frame. The pacer only
// counts; the live run asks it how many frames are due and runs them.
#pragma once

#include <cstdint>
#include <optional>

namespace torvik_host {

class Pacer {
public:
    static constexpr double kSlowest = 0.25;
    static constexpr double kFastest = 16;
    // A machine that falls further behind than this many frames drops them from the count instead of
    // racing to catch up: the simulated time goes on from where it is, at the chosen speed.
    static constexpr uint64_t kMostBehind = 36;

    // Starts paused at frame 0; `Resume` starts the clock.
    Pacer() = default;

    // False (and nothing changes) for a speed outside [kSlowest, kFastest] or not a number.
    bool SetSpeed(double speed, double wall_s, uint64_t next_frame);
    double Speed() const { return speed_; }

    void Pause();
    void Resume(double wall_s, uint64_t next_frame);
    bool Paused() const { return paused_; }
    // While paused: one more frame is due.
    void StepOne();
    // Run unpaced up to and including `last_frame`, then pause. False when that frame has already run.
    bool RunTo(uint64_t last_frame, uint64_t next_frame);
    std::optional<uint64_t> RunningTo() const { return run_to_; }

    // How many frames are due at `wall_s` (seconds on a steady clock) when `next_frame` runs next.
    // Runs that reach the run-to frame pause the pacer once they are counted.
    uint64_t FramesDue(double wall_s, uint64_t next_frame);
    // Seconds of wall time until the next frame is due (0 when one is due now; a long wait when paused).
    double SecondsToNextFrame(double wall_s, uint64_t next_frame) const;

private:
    void Anchor(double wall_s, uint64_t next_frame);

    double speed_ = 1;
    bool paused_ = true;
    uint64_t steps_ = 0;
    std::optional<uint64_t> run_to_;
    // The frame that was due to run next at the anchor's wall time.
    double anchor_wall_s_ = 0;
    uint64_t anchor_frame_ = 0;
};

}  // namespace torvik_host
