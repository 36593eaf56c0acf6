// Keeping the HDG and ALTITUDE windows in step with the simulator's own autopilot targets, and the
// V/S and ALT HOLD modes in step with its altitude hold.
#pragma once

#include <cstdint>

#include "gauges/autopilot/mode_words.h"

struct WindowFollowInputs {
    double target_altitude_ft = 0;
    double altitude_hold = 0;
    double selected_heading_deg = 0;
};

// Moves mcp_altitude unless ALT HOLD, VNAV or FLCH own the window; ends V/S and ALT HOLD once the
// simulator's altitude hold is off.
void AltitudeWindowFollow(double& mcp_altitude, VerticalModeWords vertical, const WindowFollowInputs& inputs);
// Moves mcp_heading unless HDG HOLD keeps it.
void HeadingWindowFollow(double& mcp_heading, int32_t hdg_hold_engaged, const WindowFollowInputs& inputs);
