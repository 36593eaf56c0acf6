// Panel lighting and the alert gate: once per frame the "AP" gauge decides whether the backlighting
// is on, whether the night artwork shows, and whether aural alerts may sound.
#pragma once

#include <cstdint>

#include "module/records.h"

// The clock watch that notices a stopped simulation.
struct LightingClockState {
    double zulu_time = 0;
    double zulu_time_mark = 0;     // zulu time at the start of the current 50-frame window
    int32_t clock_check_frames = 0;  // frames counted in the current window, 0 to 49
    int32_t sim_frozen = 0;        // the zulu time stood still over the last completed window
};

struct LightingClockInputs {
    double lighting_power = 0;      // above 0 powers the lighting
    double panel_light_switch = 0;  // non-zero is on
    double alert_power = 0;         // above 0 lets alerts sound
    double time_of_day = 0;         // "(P:TIME OF DAY, number)"
    double slew_active = 0;         // "(A:IS SLEW ACTIVE, bool)"
    double zulu_time = 0;           // "(P:ZULU TIME, seconds)"
};

inline constexpr int32_t kClockCheckWindowFrames = 50;

// The shared words the step decides, each frame afresh.
struct LightingWords {
    double& time_of_day;  // the simulator's, kept for the gauges that read it
    int32_t& backlight_on;
    int32_t& night_artwork;
    int32_t& alerts_enabled;
};

void LightingClockStep(LightingWords words, LightingClockState& clock, const LightingClockInputs& inputs);
