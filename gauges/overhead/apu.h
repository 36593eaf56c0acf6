// The APU knob's per-frame logic: the speed reading and the running flag, the START position that
// starts the APU and springs back to ON, and the timer that drops an ON knob to OFF while the APU
// is not running.
#pragma once

#include <cstdint>

#include "module/millisecond_timer.h"

class EventSink;

struct ApuState {
    MillisecondTimer start;  // running while the knob is held at START (the start is active)
    MillisecondTimer stop;   // running while the stop timer times an ON knob with the APU down
};

struct ApuInputs {
    double apu_rpm_pct = 0;  // "(A:APU PCT RPM, percent)"
    uint32_t now_ms = 0;     // the millisecond clock
};

inline constexpr double kApuRunningRpmPct = 50;
// START springs back to ON once it has been held longer than this.
inline constexpr uint32_t kApuStartSpringBackMs = 5000;
// An ON knob with the APU below running speed drops to OFF once timed longer than this.
inline constexpr uint32_t kApuStopTimerMs = 3000;

// The shared words of the APU, all three changed by the logic: the speed and the running flag it
// publishes, and the knob it springs back or drops to OFF.
struct ApuWords {
    double& apu_rpm_pct;
    int32_t& apu_running;
    int32_t& apu_selector;
};

void ApuLogic(ApuWords words, ApuState& state, const ApuInputs& inputs, EventSink& events);
