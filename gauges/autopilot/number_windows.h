// The four number windows: IAS/MACH, HDG, V/S and ALTITUDE. Each rule decides the text (a format
// and the number it shows) and the value the callback returns; numbers are truncated toward zero.
#pragma once

#include <cstdint>

#include "gauges/autopilot/speed_mode.h"
#include "gauges/common/mode_predicates.h"

struct WindowText {
    const char* format;  // printf-style, one int argument (blank texts ignore it)
    int32_t number;
    double result;
};

inline constexpr uint32_t kSpeedWindowLength = 3;
inline constexpr uint32_t kHeadingWindowLength = 3;
inline constexpr uint32_t kVsWindowLength = 5;
inline constexpr uint32_t kAltitudeWindowLength = 5;

// The shared words the HDG window reads.
struct HeadingWindowWords {
    int32_t hdg_hold_engaged = 0;
    double mcp_heading = 0;  // the heading the crew selected
};

WindowText SpeedWindowText(int32_t vnav_speed, const SpeedModeState& mode, double mach_target,
                           double target_airspeed_kt);
WindowText HeadingWindowText(const HeadingWindowWords& words, double selected_heading_deg);
// Also keeps the window's value in mcp_vs for the mode logic; blank while ALT HOLD, VNAV or FLCH own
// the vertical path.
WindowText VsWindowText(double& mcp_vs, const VerticalPathWords& modes, double vertical_speed_fpm);
// mcp_altitude: the altitude the crew selected, shown while ALT HOLD, VNAV or FLCH own the vertical path.
WindowText AltitudeWindowText(const VerticalPathWords& modes, double mcp_altitude, double target_altitude_ft);
