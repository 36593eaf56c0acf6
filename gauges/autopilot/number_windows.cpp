#include "gauges/autopilot/number_windows.h"

#include "gauges/common/mode_predicates.h"
#include "module/numbers.h"

namespace {
constexpr const char* kThreeBlanks = "   ";
constexpr const char* kFiveBlanks = "     ";

double HeadingShown(double heading) { return heading == 0 ? 360 : heading; }
double NotBelowZero(double value) { return value < 0 ? 0 : value; }
}  // namespace

WindowText SpeedWindowText(int32_t vnav_speed, const SpeedModeState& mode, double mach_target,
                           double target_airspeed_kt) {
    const double mach_digits = mach_target * 100;
    // VNAV commands the speed: the window goes blank.
    if (vnav_speed != 0) return {kThreeBlanks, 0, mach_digits};
    if (mode.mcp_speed_mach == 1) return {".%02d", TruncateToInt32(mach_digits), mach_digits};
    return {"%03d", TruncateToInt32(target_airspeed_kt), target_airspeed_kt};
}

WindowText HeadingWindowText(const HeadingWindowWords& words, double selected_heading_deg) {
    // HDG HOLD shows the heading the crew selected, not the one the simulator holds.
    const double heading = HeadingShown(words.hdg_hold_engaged != 0 ? words.mcp_heading : selected_heading_deg);
    return {"%03d", TruncateToInt32(heading), heading};
}

WindowText VsWindowText(double& mcp_vs, const VerticalPathWords& modes, double vertical_speed_fpm) {
    const double vs = vertical_speed_fpm;
    mcp_vs = vs;
    // While VNAV, FLCH or ALT HOLD fly the vertical path the window is blank.
    if (!AltHoldVnavOrFlch(modes)) {
        if (vs > 0) return {"+%04d", TruncateToInt32(vs), vs};
        if (vs < 0) return {"%05d", TruncateToInt32(vs), vs};
    }
    return {kFiveBlanks, 0, vs};
}

WindowText AltitudeWindowText(const VerticalPathWords& modes, double mcp_altitude, double target_altitude_ft) {
    const double target = NotBelowZero(target_altitude_ft);
    const double selected = NotBelowZero(mcp_altitude);
    if (AltHoldVnavOrFlch(modes)) {
        return {"%05d", TruncateToInt32(selected), target};
    }
    return {"%05d", TruncateToInt32(target), target};
}
