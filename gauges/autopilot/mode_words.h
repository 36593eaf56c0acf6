// The groups of shared mode words that the autopilot's pushes, its per-frame mode logic and the
// command word switch together. Each member is a reference to the one word in the panel state.
#pragma once

#include <cstdint>

// The vertical modes: engaging one of them ends the others.
struct VerticalModeWords {
    int32_t& vnav_engaged;
    int32_t& vnav_speed;  // VNAV commands the speed
    int32_t& flch_engaged;
    int32_t& alt_hold_engaged;
    int32_t& vs_engaged;
};

// The heading modes and LNAV, which either heading push ends.
struct HeadingModeWords {
    int32_t& hdg_sel_engaged;
    int32_t& hdg_hold_engaged;
    int32_t& lnav_mode;  // a LnavMode
};
