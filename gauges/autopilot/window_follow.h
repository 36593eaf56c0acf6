// Keeping the HDG and ALTITUDE windows in step with the simulator's own autopilot targets, and the
// V/S and ALT HOLD modes in step with its altitude hold.
#pragma once

struct PanelState;

struct WindowFollowInputs {
    double target_altitude_ft = 0;
    double altitude_hold = 0;
    double selected_heading_deg = 0;
};

void AltitudeWindowFollow(PanelState& panel, const WindowFollowInputs& inputs);
void HeadingWindowFollow(PanelState& panel, const WindowFollowInputs& inputs);
