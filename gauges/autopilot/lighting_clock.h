// Panel lighting and the alert gate: once per frame the "AP" gauge decides whether the backlighting
// is on, whether the night artwork shows, and whether aural alerts may sound.
#pragma once

#include <cstdint>

#include "module/records.h"

struct PanelState;

// The clock watch that notices a stopped simulation.
struct LightingClockState {
    double zulu_time = 0;
    double zulu_time_mark = 0;     // zulu time at the start of the current 50-frame window
    int32_t clock_check_frames = 0;  // frames counted in the current window, 0 to 49
    int32_t sim_frozen = 0;        // the zulu time stood still over the last completed window
};

struct LightingClockInputs {
    double lighting_power = 0;      // module variable 0x2ee
    double panel_light_switch = 0;  // module variable 0xa
    double alert_power = 0;         // module variable 0x2f2
    double time_of_day = 0;         // "(P:TIME OF DAY, number)"
    double slew_active = 0;         // "(A:IS SLEW ACTIVE, bool)"
    double zulu_time = 0;           // "(P:ZULU TIME, seconds)"
};

inline constexpr int32_t kClockCheckWindowFrames = 50;

void LightingClockStep(PanelState& panel, LightingClockState& clock, const LightingClockInputs& inputs);

// The whole-panel flood-light picture: shows (0) while its switch is on outside daytime, whatever
// the lighting power.
double PanelLightOverlayPicture(double switch_value, double time_of_day);
double TORVIK_CALL PanelLightOverlay(GaugeElement* element);
