#include "gauges/autopilot/window_follow.h"

#include "state/panel_state.h"

void AltitudeWindowFollow(PanelState& panel, const WindowFollowInputs& inputs) {
    // While ALT HOLD, VNAV or FLCH own the window it keeps the altitude the crew selected.
    if (panel.alt_hold_engaged != 1 && panel.vnav_engaged == 0 && panel.flch_engaged == 0) {
        panel.mcp_altitude = inputs.target_altitude_ft;
    }
    // Once the simulator has let go of its altitude hold, neither V/S nor ALT HOLD is flying.
    if (inputs.altitude_hold == 0) {
        if (panel.vs_engaged == 1) panel.vs_engaged = 0;
        if (panel.alt_hold_engaged == 1) panel.alt_hold_engaged = 0;
    }
}

void HeadingWindowFollow(PanelState& panel, const WindowFollowInputs& inputs) {
    // HDG HOLD keeps the window on the heading the crew had selected.
    if (panel.hdg_hold_engaged != 1) panel.mcp_heading = inputs.selected_heading_deg;
}
