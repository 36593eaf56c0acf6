/*
 * Reduces the two simulator holds to one IAS/MACH word and picks the window's legend from it.
 */
#include "gauges/autopilot/speed_mode.h"

#include "module/pictures.h"

void FollowSpeedHolds(SpeedModeState& state, double airspeed_hold, double mach_hold) {
    if (airspeed_hold == 1) state.mcp_speed_mach = 0;
    // Tested last, so MACH wins if both holds read 1.
    if (mach_hold == 1) state.mcp_speed_mach = 1;
}

double SpeedModeLabelPicture(int32_t vnav_speed, const SpeedModeState& state) {
    if (vnav_speed != 0) return kHiddenPicture;
    if (state.mcp_speed_mach == 1) return 1;
    if (state.mcp_speed_mach == 0) return 0;
    return kHiddenPicture;
}
