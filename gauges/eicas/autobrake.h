// The autobrake selector's logic: the knob pictures follow the host's autobrake switch and publish
// its position; RTO selected on the ground goes to OFF at lift-off; a landing setting arms in flight
// with landing flaps and disarms itself at the end of the landing roll, turning the knob to OFF and
// showing DISARM for 3000 ms.
#pragma once

#include <cstdint>

#include "module/millisecond_timer.h"

class EventSink;

// Knob positions (autobrake_selector and the host's switch): RTO, OFF, settings 1 to 4, MAX AUTO.
inline constexpr int32_t kAutobrakeRto = 0;
inline constexpr int32_t kAutobrakeOff = 1;
inline constexpr int32_t kAutobrakeMax = 6;
inline constexpr int32_t kDisarmPicture = 7;

// autobrake_state.
inline constexpr int32_t kAutobrakeIdle = 0;
inline constexpr int32_t kAutobrakeArmed = 1;
inline constexpr int32_t kAutobrakeDisarmed = 2;

inline constexpr uint32_t kDisarmShownMs = 3000;

struct AutobrakeState {
    int32_t rto_latch = 0;          // RTO was selected on the ground
    MillisecondTimer disarm_timer;  // from the automatic disarm
};

struct AutobrakeInputs {
    double flap_position = 0;  // 0 to 16383
    double on_ground = 0;      // non-zero on the ground
    double speed_ms = 0;       // x 1.94 gives knots
    uint32_t now_ms = 0;       // the millisecond clock at the start of the step
};

// The two shared words of the autobrake, both changed by the step: the knob's position and the
// armed/disarmed state.
struct AutobrakeWords {
    int32_t& autobrake_selector;
    int32_t& autobrake_state;
};

void AutobrakeStep(AutobrakeWords words, AutobrakeState& state, const AutobrakeInputs& inputs, EventSink& events);

// A knob picture: -1 unless its lighting condition holds; the switch position k (0 to 6) becomes
// autobrake_selector and picture k, OFF showing DISARM after an automatic disarm (autobrake_state);
// any other k hides the knob and changes nothing.
double AutobrakeKnobPicture(int32_t& autobrake_selector, int32_t autobrake_state, bool lighting_condition,
                            int32_t switch_position);
