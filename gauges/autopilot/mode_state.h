// The autopilot's own mode words: those the panel lights and other gauges never read.
#pragma once

#include <cstdint>

struct ModeState {
    int32_t app_engaged = 0;
    int32_t lnav_pending = 0;          // LNAV selected below 400 ft, to engage at 400 ft
    int32_t vnav_schedule_active = 0;  // VNAV/FLCH took over above 400 ft; the band schedule runs only while set
    int32_t vnav_target_vs = 0;        // ft/min, signed: a descent is compared as a negative number
    uint32_t vnav_target_speed = 0;    // knots, or Mach x 100 when below 100
    // One-shot latches, never cleared while the module is loaded (nav_source_reset_sent excepted).
    int32_t lnav_climb_engaged = 0;
    int32_t nav_source_reset_sent = 0;
    int32_t vnav_takeoff_speed_sent = 0;
};
