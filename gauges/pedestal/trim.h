// The pitch trim's pictures: the pointers on the two stabilizer trim scales, and the alternate pitch
// trim switch, which shows pushed while the trim moves and for 15 ticks after it stops.
#pragma once

#include <cstdint>

// Pixels the trim pointer moves down from its place: at most 40, no limit upwards.
double TrimPointer(double pitch_trim);

inline constexpr int32_t kTrimIncreasing = 0;
inline constexpr int32_t kTrimDecreasing = 2;
inline constexpr double kTrimSwitchHoldTicks = 15;
inline constexpr double kTrimSwitchTravel = 40;  // pixels, down while the trim rises, up while it falls

// Shared by the day and the night switch pictures, which both step it each frame.
struct TrimSwitchState {
    double trim_last = 0;  // the trim value of the last drawing; 0 at load, so a non-zero first value is a change
    double trim_change_tick = 0;
    int32_t trim_moving = 0;
    int32_t trim_direction = kTrimIncreasing;
};

struct TrimSwitchInputs {
    double thr_tick;           // the host tick copied at the start of the gauge's frame
    double pitch_trim;         // the switch picture's vertical source
    double autopilot_engaged;  // non-zero: the autopilot trims, the switch stays centred
};

// The switch picture's vertical offset: +40, -40 or 0.
double TrimSwitchOffset(TrimSwitchState& trim, const TrimSwitchInputs& inputs);
