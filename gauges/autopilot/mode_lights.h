// The mode lights of the mode control panel: 1 lit, -1 hidden.
#pragma once

#include <cstdint>

struct ModeLightState {
    int32_t flch_climb_seen = 0;  // FLCH has been seen climbing or descending (V/S window non-zero)
};

// The shared words the LNAV light reads.
struct LnavLightWords {
    int32_t lnav_mode = 0;
    double radio_altitude = 0;  // ft
};

// The shared words the ALT HOLD light reads besides FLCH, which it may end.
struct AltHoldLightWords {
    int32_t alt_hold_engaged = 0;
    int32_t vnav_engaged = 0;
    double mcp_vs = 0;  // the V/S window's value
};

// Also keeps the navigation-hold value the light saw in nav_hold_light_value, for the LNAV button.
double LnavLightPicture(double& nav_hold_light_value, const LnavLightWords& words, double nav_hold);
double VnavLightPicture(int32_t vnav_engaged);
double FlchLightPicture(int32_t flch_engaged);
double HdgHoldLightPicture(int32_t hdg_hold_engaged);
double LocLightPicture(int32_t loc_engaged);
double AppLightPicture(int32_t loc_engaged, double approach_hold);
double VsLightPicture(int32_t vnav_engaged, int32_t flch_engaged, double vertical_speed_fpm, double altitude_hold);
// Ends FLCH (flch_engaged) at level-off first, then decides the light with the FLCH that is left.
double AltHoldLightPicture(int32_t& flch_engaged, ModeLightState& state, const AltHoldLightWords& words,
                           double altitude_hold);
double AtLightPicture(double hold, double autothrottle_active);
