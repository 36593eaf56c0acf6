/*
 * Chooses lit or hidden for each mode light, from the panel's mode words, from simulator readings
 * or from both. Two of the functions also write shared state, so they have to keep running: the
 * LNAV light stores the navigation hold that the LNAV button later reads, and the ALT HOLD light
 * ends FLCH.
 */
#include "gauges/autopilot/mode_lights.h"

#include "gauges/autopilot/mode_step.h"
#include "gauges/common/lnav_mode.h"
#include "gauges/common/mode_predicates.h"
#include "module/pictures.h"

namespace {
double Lit(bool on) { return on ? 1 : kHiddenPicture; }
}  // namespace

double LnavLightPicture(double& nav_hold_light_value, const LnavLightWords& words, double nav_hold) {
    nav_hold_light_value = nav_hold;
    // Below 400 ft the light shows LNAV selected; above, the simulator's navigation hold.
    const bool low = words.radio_altitude < kLnavVnavEngageHeightFt;
    // At 300 ft a selected LNAV lights without any navigation hold; at 500 ft the same selection
    // stays dark until the hold is on.
    return Lit((LnavEngaged(words.lnav_mode) && low) || (nav_hold != 0 && !low));
}

double VnavLightPicture(int32_t vnav_engaged) { return Lit(vnav_engaged != 0); }
double FlchLightPicture(int32_t flch_engaged) { return Lit(flch_engaged != 0); }
double HdgHoldLightPicture(int32_t hdg_hold_engaged) { return Lit(hdg_hold_engaged != 0); }
double LocLightPicture(int32_t loc_engaged) { return Lit(loc_engaged != 0); }

double AppLightPicture(int32_t loc_engaged, double approach_hold) {
    // An approach hold that runs while LOC is engaged does not light APP.
    return Lit(approach_hold != 0 && loc_engaged == 0);
}

double VsLightPicture(int32_t vnav_engaged, int32_t flch_engaged, double vertical_speed_fpm, double altitude_hold) {
    return Lit(vertical_speed_fpm != 0 && altitude_hold != 0 && !VnavOrFlch(vnav_engaged, flch_engaged));
}

double AltHoldLightPicture(int32_t& flch_engaged, ModeLightState& state, const AltHoldLightWords& words,
                           double altitude_hold) {
    // FLCH ends by itself once the simulator has levelled off: the V/S window went back to 0 after
    // FLCH was seen climbing or descending.
    if (state.flch_climb_seen == 0 && flch_engaged != 0 && words.mcp_vs != 0) {
        state.flch_climb_seen = 1;
    } else if (flch_engaged != 0 && state.flch_climb_seen == 1 && words.mcp_vs == 0) {
        state.flch_climb_seen = 0;
        flch_engaged = 0;
    }
    // Tests flch_engaged after the step above, so the light can come on in the very call that ends
    // FLCH.
    return Lit(words.alt_hold_engaged != 0 ||
               (words.mcp_vs == 0 && altitude_hold != 0 && !VnavOrFlch(words.vnav_engaged, flch_engaged)));
}

double AtLightPicture(double hold, double autothrottle_active) { return Lit(hold != 0 || autothrottle_active != 0); }
