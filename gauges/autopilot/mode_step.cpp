/*
 * Advances the autopilot's modes by one frame: ModeStep runs its helpers in a fixed order over the
 * shared words, the private ModeState and the frame's readings. The take-over above 400 ft sets
 * vnav_schedule_active, which lets Schedule take a vertical speed and a speed from the tables;
 * SendTargets then turns them into events. The weight factor has to be refreshed before the
 * take-off speed and the schedule use it. Approach capture comes after the sending, so the frame
 * that captures may still send targets.
 */
#include "gauges/autopilot/mode_step.h"

#include "gauges/autopilot/ap_events.h"
#include "gauges/autopilot/vnav_schedule.h"
#include "gauges/common/lnav_mode.h"
#include "gauges/common/mode_predicates.h"
#include "module/effects.h"

using namespace ap_event;

namespace {
constexpr double kTakeoffSpeedPerWeight = 0.0661764705882353;
constexpr double kTakeoffSpeedBaseKt = 143;
constexpr double kWeightCorrectionCeilingFt = 32000;
constexpr uint32_t kMachSpeedBelow = 100;

// A pending request is dropped only when the hold is sent, so it waits while LNAV is off or the
// height is below 400 ft. Exactly 400 ft is enough here, whereas the VNAV/FLCH take-over needs
// more.
void LnavAt400Ft(const ModeStepWords& words, ModeState& modes, EventSink& events) {
    // Happens at most once while the module is loaded: the latch is never cleared.
    if (LnavEngaged(words.lnav_mode) && words.radio_altitude >= kLnavVnavEngageHeightFt &&
        modes.lnav_climb_engaged == 0 && modes.lnav_pending != 0) {
        events.Send(kNavHoldOn, 1);
        modes.lnav_climb_engaged = 1;
        modes.lnav_pending = 0;
    }
}

void NavigationSource(int32_t lnav_mode, ModeState& modes, const ModeStepInputs& inputs, EventSink& events) {
    // One switch event for each spell without LNAV: the latch blocks repeats until LNAV has been
    // engaged again.
    if (!LnavEngaged(lnav_mode) && inputs.nav_source_flag != 0 && modes.nav_source_reset_sent == 0) {
        events.Send(kNavSourceSwitch, 1);
        modes.nav_source_reset_sent = 1;
    }
    if (LnavEngaged(lnav_mode)) modes.nav_source_reset_sent = 0;
}

bool VnavOrFlchEngaged(const ModeStepOutputs& outputs) {
    return VnavOrFlch(outputs.vnav_engaged, outputs.flch_engaged);
}

// outputs is a copy of a struct of references, so writes through it still reach the shared words.
void VnavFlchTakeOver(ModeStepOutputs outputs, const ModeStepWords& words, ModeState& modes,
                      const ModeStepInputs& inputs, EventSink& events) {
    if (!VnavOrFlchEngaged(outputs)) return;
    // Repeats each frame until the simulator's altitude hold reads 0.
    if (words.radio_altitude <= kLnavVnavEngageHeightFt && inputs.altitude_hold != 0) {
        events.Send(kAltitudeHoldOff, 1);
        events.Send(kAltitudeHoldOff, 1);
    }
    if (VnavOrFlchEngaged(outputs) && words.radio_altitude > kLnavVnavEngageHeightFt &&
        modes.vnav_schedule_active == 0) {
        events.Send(kAirspeedHoldOff, 1);
        events.Send(kAirspeedHoldOn, 1);
        events.Send(kAltitudeHoldOff, 1);
        events.Send(kAltitudeHoldOn, 1);
        events.SendValue(kSetAltitude, words.mcp_altitude);
        if (outputs.vnav_engaged != 0) outputs.vnav_speed = 1;
        // Keeps the events above from going out again next frame, and opens Schedule.
        modes.vnav_schedule_active = 1;
    }
}

void TakeoffSpeed(const ModeStepOutputs& outputs, ModeState& modes, const ModeStepInputs& inputs, EventSink& events) {
    if (outputs.vnav_engaged != 0 && modes.vnav_takeoff_speed_sent == 0 && inputs.on_ground != 0 &&
        inputs.autothrottle_active != 0 && inputs.target_airspeed_kt == 0) {
        // Factors from 37 to 136 give about 145.4 to 152 kt.
        events.SendValue(kSetAirspeed, outputs.weight_factor * kTakeoffSpeedPerWeight + kTakeoffSpeedBaseKt);
        modes.vnav_takeoff_speed_sent = 1;  // never cleared
    }
}

void Schedule(const ModeStepOutputs& outputs, const ModeStepWords& words, ModeState& modes,
              const ModeStepInputs& inputs) {
    if (!VnavOrFlchEngaged(outputs) || words.radio_altitude <= kLnavVnavEngageHeightFt ||
        modes.vnav_schedule_active != 1) {
        return;
    }
    const double altitude = inputs.present_altitude_ft;
    const double target = inputs.target_altitude_ft;
    // Stays empty when the target equals the present altitude, as neither table is asked.
    std::optional<ScheduleTarget> row;
    if (target > altitude) row = ClimbSchedule(altitude, inputs.airspeed_kt);
    else if (target < altitude) row = DescentSchedule(altitude, inputs.airspeed_kt, inputs.descent_speed_ms);
    if (!row) return;  // both targets keep their values
    modes.vnav_target_vs = row->vs_fpm;
    modes.vnav_target_speed = row->speed;
    // The FLCH factor and the weight correction apply to the rate just taken from the table: applied
    // again to a kept value they would compound frame after frame (FLCH decaying towards 0, a light
    // aircraft's rate running up and wrapping).
    if (outputs.flch_engaged != 0 && target > altitude) modes.vnav_target_vs = FlchClimbRate(modes.vnav_target_vs);
    // Follows the FLCH factor: a table rate of 2000 becomes 1600 under FLCH and then, at factor
    // 37, about 2392. Descents, and climbs from 32000 ft up, skip this correction.
    if (modes.vnav_target_vs > 0 && altitude < kWeightCorrectionCeilingFt && target > altitude) {
        modes.vnav_target_vs = ClimbWeightCorrection(modes.vnav_target_vs, outputs.weight_factor);
    }
}

void SendTargets(const ModeStepOutputs& outputs, double mcp_vs, const ModeState& modes, EventSink& events) {
    // Nothing is sent while the simulator's vertical speed target is 0, so the schedule stops pushing
    // once the simulator has levelled off. The comparison is signed: a descent of -500 against a
    // window of -500 is no change.
    if (!VnavOrFlchEngaged(outputs) || mcp_vs == 0 || static_cast<double>(modes.vnav_target_vs) == mcp_vs) return;
    // The cast wraps a descent into the unsigned parameter: -500 travels as 4294966796.
    events.Send(kSetVerticalSpeed, static_cast<uint32_t>(modes.vnav_target_vs));
    if (outputs.vnav_engaged == 0) return;
    // A target of 78 is sent as Mach with the Mach hold, 250 as knots with the airspeed hold.
    if (modes.vnav_target_speed < kMachSpeedBelow) {
        events.Send(kMachHoldOn, 1);
        events.Send(kSetMach, modes.vnav_target_speed);
    } else {
        events.Send(kAirspeedHoldOn, 1);
        events.Send(kSetAirspeed, modes.vnav_target_speed);
    }
}

void ApproachCapture(ModeStepOutputs outputs, const ModeStepInputs& inputs) {
    if (outputs.vnav_engaged != 0 && inputs.altitude_hold == 0 && inputs.approach_hold != 0) {
        outputs.vnav_speed = 0;
        outputs.vnav_engaged = 0;
        outputs.flch_engaged = 0;
    }
}

// Re-arms the take-over, so the next climb above 400 ft with VNAV or FLCH runs it again.
void OnTheGround(int32_t vnav_engaged, ModeState& modes, const ModeStepInputs& inputs) {
    if (modes.vnav_schedule_active != 0 && vnav_engaged != 0 && inputs.on_ground != 0) {
        modes.vnav_schedule_active = 0;
    }
}
}  // namespace

// Thousands of the weight unit, clamped: 90000 gives 90, while 20000 and 0 both give 37.
double WeightFactor(double weight) {
    double factor = weight * 0.001;
    if (factor < kMinimumWeightFactor) factor = kMinimumWeightFactor;
    if (factor > kMaximumWeightFactor) factor = kMaximumWeightFactor;
    return factor;
}

void ModeStep(ModeStepOutputs outputs, const ModeStepWords& words, ModeState& modes, const ModeStepInputs& inputs,
              EventSink& events) {
    LnavAt400Ft(words, modes, events);
    NavigationSource(words.lnav_mode, modes, inputs, events);
    VnavFlchTakeOver(outputs, words, modes, inputs, events);
    outputs.weight_factor = WeightFactor(inputs.weight);
    TakeoffSpeed(outputs, modes, inputs, events);
    Schedule(outputs, words, modes, inputs);
    SendTargets(outputs, words.mcp_vs, modes, events);
    ApproachCapture(outputs, inputs);
    // Reads vnav_engaged after the capture may have cleared it; in that case the schedule latch
    // stays set.
    OnTheGround(outputs.vnav_engaged, modes, inputs);
}
