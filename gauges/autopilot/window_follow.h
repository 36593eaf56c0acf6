// Keeping the HDG and ALTITUDE windows in step with the simulator's own autopilot targets, and the
// V/S and ALT HOLD modes in step with its altitude hold.
#pragma once

struct PanelState;

struct WindowFollowInputs {
    double target_altitude_ft = 0;    // 0x6d
    double altitude_hold = 0;         // 0x6c
    double selected_heading_deg = 0;  // 0x6b
};

void AltitudeWindowFollow(PanelState& panel, const WindowFollowInputs& inputs);
void HeadingWindowFollow(PanelState& panel, const WindowFollowInputs& inputs);
