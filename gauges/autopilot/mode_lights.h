// The mode lights of the mode control panel: 1 lit, -1 hidden.
#pragma once

#include <cstdint>

struct PanelState;

struct ModeLightState {
    int32_t flch_climb_seen = 0;  // FLCH has been seen climbing or descending (V/S window non-zero)
};

// Also keeps the navigation-hold value the light saw, for the LNAV button.
double LnavLightPicture(PanelState& panel, double nav_hold);
double VnavLightPicture(const PanelState& panel);
double FlchLightPicture(const PanelState& panel);
double HdgHoldLightPicture(const PanelState& panel);
double LocLightPicture(const PanelState& panel);
double AppLightPicture(const PanelState& panel, double approach_hold);
double VsLightPicture(const PanelState& panel, double vertical_speed_fpm, double altitude_hold);
// Ends FLCH at level-off first, then decides the light with the FLCH that is left.
double AltHoldLightPicture(PanelState& panel, ModeLightState& state, double altitude_hold);
double AtLightPicture(double hold, double autothrottle_active);
