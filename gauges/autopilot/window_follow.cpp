#include "gauges/autopilot/window_follow.h"

void AltitudeWindowFollow(double& mcp_altitude, VerticalModeWords vertical, const WindowFollowInputs& inputs) {
    // While ALT HOLD, VNAV or FLCH own the window it keeps the altitude the crew selected.
    if (vertical.alt_hold_engaged != 1 && vertical.vnav_engaged == 0 && vertical.flch_engaged == 0) {
        mcp_altitude = inputs.target_altitude_ft;
    }
    // Once the simulator has let go of its altitude hold, neither V/S nor ALT HOLD is flying.
    if (inputs.altitude_hold == 0) {
        if (vertical.vs_engaged == 1) vertical.vs_engaged = 0;
        if (vertical.alt_hold_engaged == 1) vertical.alt_hold_engaged = 0;
    }
}

void HeadingWindowFollow(double& mcp_heading, int32_t hdg_hold_engaged, const WindowFollowInputs& inputs) {
    // HDG HOLD keeps the window on the heading the crew had selected.
    if (hdg_hold_engaged != 1) mcp_heading = inputs.selected_heading_deg;
}
