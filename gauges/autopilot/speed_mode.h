// Whether the speed window shows IAS or MACH. The simulator's airspeed and Mach holds decide it
// whenever one of them is on; otherwise the IAS/MACH switch does.
#pragma once

#include <cstdint>

struct SpeedModeState {
    int32_t mcp_speed_mach = 0;  // 0 IAS, 1 MACH
};

void FollowSpeedHolds(SpeedModeState& state, double airspeed_hold, double mach_hold);

// The IAS or MACH legend in the speed window: picture 0 IAS, 1 MACH; hidden while VNAV commands the speed.
double SpeedModeLabelPicture(int32_t vnav_speed, const SpeedModeState& state);
