// The four number windows: IAS/MACH, HDG, V/S and ALTITUDE. Each rule decides the text (a format
// and the number it shows) and the value the callback returns; numbers are truncated toward zero.
#pragma once

#include <cstdint>

#include "gauges/autopilot/speed_mode.h"

struct PanelState;

struct WindowText {
    const char* format;  // printf-style, one int argument (blank texts ignore it)
    int32_t number;
    double result;
};

inline constexpr uint32_t kSpeedWindowLength = 3;
inline constexpr uint32_t kHeadingWindowLength = 3;
inline constexpr uint32_t kVsWindowLength = 5;
inline constexpr uint32_t kAltitudeWindowLength = 5;

WindowText SpeedWindowText(const PanelState& panel, const SpeedModeState& mode, double mach_target,
                           double target_airspeed_kt);
WindowText HeadingWindowText(const PanelState& panel, double selected_heading_deg);
// Also keeps the window's value in mcp_vs for the mode logic.
WindowText VsWindowText(PanelState& panel, double vertical_speed_fpm);
WindowText AltitudeWindowText(const PanelState& panel, double target_altitude_ft);
