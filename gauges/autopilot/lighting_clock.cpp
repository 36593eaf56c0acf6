#include "gauges/autopilot/lighting_clock.h"

void LightingClockStep(LightingWords words, LightingClockState& clock, const LightingClockInputs& inputs) {
    words.time_of_day = inputs.time_of_day;
    clock.zulu_time = inputs.zulu_time;

    // The window spans the frame that opens it and the frame that closes it, 49 frames apart; the
    // verdict then stands for the next 50 frames.
    if (clock.clock_check_frames == 0) clock.zulu_time_mark = clock.zulu_time;
    clock.clock_check_frames += 1;
    if (clock.clock_check_frames >= kClockCheckWindowFrames) {
        clock.clock_check_frames = 0;
        clock.sim_frozen = clock.zulu_time == clock.zulu_time_mark ? 1 : 0;
    }

    const bool night = words.time_of_day != 1;
    const bool lighting_powered = inputs.lighting_power > 0;
    words.backlight_on = night && lighting_powered ? 1 : 0;
    words.night_artwork = night && inputs.panel_light_switch != 0 && lighting_powered ? 1 : 0;
    words.alerts_enabled = inputs.alert_power > 0 && inputs.slew_active == 0 && clock.sim_frozen == 0 ? 1 : 0;
}
