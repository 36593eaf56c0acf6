#include "gauges/autopilot/mode_lights.h"

#include "gauges/autopilot/mode_step.h"
#include "gauges/common/lnav_mode.h"
#include "gauges/common/mode_predicates.h"
#include "module/pictures.h"
#include "state/panel_state.h"

namespace {
double Lit(bool on) { return on ? 1 : kHiddenPicture; }
}  // namespace

double LnavLightPicture(PanelState& panel, double nav_hold) {
    panel.nav_hold_light_value = nav_hold;
    // Below 400 ft the light shows LNAV selected; above, the simulator's navigation hold.
    const bool low = panel.radio_altitude < kLnavVnavEngageHeightFt;
    return Lit((LnavEngaged(panel) && low) || (nav_hold != 0 && !low));
}

double VnavLightPicture(const PanelState& panel) { return Lit(panel.vnav_engaged != 0); }
double FlchLightPicture(const PanelState& panel) { return Lit(panel.flch_engaged != 0); }
double HdgHoldLightPicture(const PanelState& panel) { return Lit(panel.hdg_hold_engaged != 0); }
double LocLightPicture(const PanelState& panel) { return Lit(panel.loc_engaged != 0); }

double AppLightPicture(const PanelState& panel, double approach_hold) {
    return Lit(approach_hold != 0 && panel.loc_engaged == 0);
}

double VsLightPicture(const PanelState& panel, double vertical_speed_fpm, double altitude_hold) {
    return Lit(vertical_speed_fpm != 0 && altitude_hold != 0 && !VnavOrFlch(panel));
}

double AltHoldLightPicture(PanelState& panel, ModeLightState& state, double altitude_hold) {
    // FLCH ends by itself once the simulator has levelled off: the V/S window went back to 0 after
    // FLCH was seen climbing or descending.
    if (state.flch_climb_seen == 0 && panel.flch_engaged != 0 && panel.mcp_vs != 0) {
        state.flch_climb_seen = 1;
    } else if (panel.flch_engaged != 0 && state.flch_climb_seen == 1 && panel.mcp_vs == 0) {
        state.flch_climb_seen = 0;
        panel.flch_engaged = 0;
    }
    return Lit(panel.alt_hold_engaged != 0 ||
               (panel.mcp_vs == 0 && altitude_hold != 0 && !VnavOrFlch(panel)));
}

double AtLightPicture(double hold, double autothrottle_active) { return Lit(hold != 0 || autothrottle_active != 0); }
