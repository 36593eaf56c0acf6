/*
 * Turns the pitch trim into a pointer offset, by plain calculation, and a switch offset, by
 * comparing successive values kept in TrimSwitchState.
 */
#include "gauges/pedestal/trim.h"

#include "module/tick_hold.h"

namespace {
constexpr double kTrimPointerPixelsPerUnit = 125;
constexpr double kTrimPointerLowest = 40;
}  // namespace

// A trim of 0.2 gives 25 pixels; 0.4 would give 50 and is cut to 40.
double TrimPointer(double pitch_trim) {
    const double offset = pitch_trim * kTrimPointerPixelsPerUnit;
    return offset > kTrimPointerLowest ? kTrimPointerLowest : offset;
}

double TrimSwitchOffset(TrimSwitchState& trim, const TrimSwitchInputs& inputs) {
    const double v = inputs.pitch_trim;
    if (trim.trim_last < v) {
        RaiseTickHold(trim.trim_moving, trim.trim_change_tick, inputs.thr_tick);
        trim.trim_direction = kTrimIncreasing;
    } else if (trim.trim_last > v) {
        RaiseTickHold(trim.trim_moving, trim.trim_change_tick, inputs.thr_tick);
        trim.trim_direction = kTrimDecreasing;
    }
    // Runs only while the switch is held: a held switch is let go 15 ticks after the last change.
    ExpireTickHold(trim.trim_moving, trim.trim_change_tick, inputs.thr_tick, kTrimSwitchHoldTicks);
    // Stored after both comparisons, so the next call compares against this value.
    trim.trim_last = v;
    // An engaged autopilot centres only the picture; the hold and direction above are still
    // updated.
    if (trim.trim_moving != 1 || inputs.autopilot_engaged != 0) return 0;
    if (trim.trim_direction == kTrimIncreasing) return kTrimSwitchTravel;
    if (trim.trim_direction == kTrimDecreasing) return -kTrimSwitchTravel;
    return 0;
}
