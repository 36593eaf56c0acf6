#include "gauges/autopilot/mode_step.h"

#include "gauges/autopilot/ap_events.h"
#include "gauges/autopilot/vnav_schedule.h"
#include "gauges/common/lnav_mode.h"
#include "gauges/common/mode_predicates.h"
#include "module/effects.h"
#include "state/panel_state.h"

using namespace ap_event;

namespace {
constexpr double kTakeoffSpeedPerWeight = 0.0661764705882353;
constexpr double kTakeoffSpeedBaseKt = 143;
constexpr double kWeightCorrectionCeilingFt = 32000;
constexpr uint32_t kMachSpeedBelow = 100;

void LnavAt400Ft(PanelState& panel, ModeState& modes, EventSink& events) {
    // Happens at most once while the module is loaded: the latch is never cleared.
    if (LnavEngaged(panel) && panel.radio_altitude >= kLnavVnavEngageHeightFt && modes.lnav_climb_engaged == 0 &&
        modes.lnav_pending != 0) {
        events.Send(kNavHoldOn, 1);
        modes.lnav_climb_engaged = 1;
        modes.lnav_pending = 0;
    }
}

void NavigationSource(const PanelState& panel, ModeState& modes, const ModeStepInputs& inputs, EventSink& events) {
    if (!LnavEngaged(panel) && inputs.nav_source_flag != 0 && modes.nav_source_reset_sent == 0) {
        events.Send(kNavSourceSwitch, 1);
        modes.nav_source_reset_sent = 1;
    }
    if (LnavEngaged(panel)) modes.nav_source_reset_sent = 0;
}

void VnavFlchTakeOver(PanelState& panel, ModeState& modes, const ModeStepInputs& inputs, EventSink& events) {
    if (!VnavOrFlch(panel.vnav_engaged, panel.flch_engaged)) return;
    if (panel.radio_altitude <= kLnavVnavEngageHeightFt && inputs.altitude_hold != 0) {
        events.Send(kAltitudeHoldOff, 1);
        events.Send(kAltitudeHoldOff, 1);
    }
    if (VnavOrFlch(panel.vnav_engaged, panel.flch_engaged) && panel.radio_altitude > kLnavVnavEngageHeightFt &&
        modes.vnav_schedule_active == 0) {
        events.Send(kAirspeedHoldOff, 1);
        events.Send(kAirspeedHoldOn, 1);
        events.Send(kAltitudeHoldOff, 1);
        events.Send(kAltitudeHoldOn, 1);
        events.SendValue(kSetAltitude, panel.mcp_altitude);
        if (panel.vnav_engaged != 0) panel.vnav_speed = 1;
        modes.vnav_schedule_active = 1;
    }
}

void TakeoffSpeed(const PanelState& panel, ModeState& modes, const ModeStepInputs& inputs, EventSink& events) {
    if (panel.vnav_engaged != 0 && modes.vnav_takeoff_speed_sent == 0 && inputs.on_ground != 0 &&
        inputs.autothrottle_active != 0 && inputs.target_airspeed_kt == 0) {
        events.SendValue(kSetAirspeed, panel.weight_factor * kTakeoffSpeedPerWeight + kTakeoffSpeedBaseKt);
        modes.vnav_takeoff_speed_sent = 1;  // never cleared
    }
}

void Schedule(const PanelState& panel, ModeState& modes, const ModeStepInputs& inputs) {
    if (!VnavOrFlch(panel.vnav_engaged, panel.flch_engaged) || panel.radio_altitude <= kLnavVnavEngageHeightFt ||
        modes.vnav_schedule_active != 1)
        return;
    const double altitude = inputs.present_altitude_ft;
    const double target = inputs.target_altitude_ft;
    std::optional<ScheduleTarget> row;
    if (target > altitude) row = ClimbSchedule(altitude, inputs.airspeed_kt);
    else if (target < altitude) row = DescentSchedule(altitude, inputs.airspeed_kt, inputs.descent_speed_ms);
    if (!row) return;  // both targets keep their values
    modes.vnav_target_vs = row->vs_fpm;
    modes.vnav_target_speed = row->speed;
    // The FLCH factor and the weight correction apply to the rate just taken from the table: applied
    // again to a kept value they would compound frame after frame (FLCH decaying towards 0, a light
    // aircraft's rate running up and wrapping).
    if (panel.flch_engaged != 0 && target > altitude) modes.vnav_target_vs = FlchClimbRate(modes.vnav_target_vs);
    if (modes.vnav_target_vs > 0 && altitude < kWeightCorrectionCeilingFt && target > altitude) {
        modes.vnav_target_vs = ClimbWeightCorrection(modes.vnav_target_vs, panel.weight_factor);
    }
}

void SendTargets(const PanelState& panel, const ModeState& modes, EventSink& events) {
    // Nothing is sent while the simulator's vertical speed target is 0, so the schedule stops pushing
    // once the simulator has levelled off. The comparison is signed: a descent of -500 against a
    // window of -500 is no change.
    if (!VnavOrFlch(panel.vnav_engaged, panel.flch_engaged) || panel.mcp_vs == 0 ||
        static_cast<double>(modes.vnav_target_vs) == panel.mcp_vs)
        return;
    events.Send(kSetVerticalSpeed, static_cast<uint32_t>(modes.vnav_target_vs));
    if (panel.vnav_engaged == 0) return;
    if (modes.vnav_target_speed < kMachSpeedBelow) {
        events.Send(kMachHoldOn, 1);
        events.Send(kSetMach, modes.vnav_target_speed);
    } else {
        events.Send(kAirspeedHoldOn, 1);
        events.Send(kSetAirspeed, modes.vnav_target_speed);
    }
}

void ApproachCapture(PanelState& panel, const ModeStepInputs& inputs) {
    if (panel.vnav_engaged != 0 && inputs.altitude_hold == 0 && inputs.approach_hold != 0) {
        panel.vnav_speed = 0;
        panel.vnav_engaged = 0;
        panel.flch_engaged = 0;
    }
}

void OnTheGround(const PanelState& panel, ModeState& modes, const ModeStepInputs& inputs) {
    if (modes.vnav_schedule_active != 0 && panel.vnav_engaged != 0 && inputs.on_ground != 0) {
        modes.vnav_schedule_active = 0;
    }
}
}  // namespace

double WeightFactor(double weight) {
    double factor = weight * 0.001;
    if (factor < kMinimumWeightFactor) factor = kMinimumWeightFactor;
    if (factor > kMaximumWeightFactor) factor = kMaximumWeightFactor;
    return factor;
}

void ModeStep(PanelState& panel, ModeState& modes, const ModeStepInputs& inputs, EventSink& events) {
    LnavAt400Ft(panel, modes, events);
    NavigationSource(panel, modes, inputs, events);
    VnavFlchTakeOver(panel, modes, inputs, events);
    panel.weight_factor = WeightFactor(inputs.weight);
    TakeoffSpeed(panel, modes, inputs, events);
    Schedule(panel, modes, inputs);
    SendTargets(panel, modes, events);
    ApproachCapture(panel, inputs);
    OnTheGround(panel, modes, inputs);
}
