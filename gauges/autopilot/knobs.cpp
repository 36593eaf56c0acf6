/*
 * Turns knob steps and switch pushes into simulator events, keeping the panel's own window values
 * beside them. The heading and altitude steps change the window first and then send either that
 * value or, in a hold mode, the aircraft's present one. The speed functions keep no target of
 * their own: they send events chosen by mcp_speed_mach, which IasMachSwitch flips, and all of them
 * stop at once while vnav_speed is set.
 */
#include "gauges/autopilot/knobs.h"

#include "gauges/autopilot/ap_events.h"
#include "module/effects.h"

using namespace ap_event;

namespace {
constexpr double kSpeedKnobStepKt = 10;

// The window shows 1 to 360; each knob step wraps in its own way.
double WrapHeading(double heading, int32_t step) {
    // heading already includes the step. Going down by 1, 1 becomes 0 and wraps to 360, while 0
    // becomes -1 and wraps to 359; going up, 361 becomes 1. Steps of ten keep the remainder: 5 -
    // 10 = -5 gives 355, and 355 + 10 = 365 gives 5.
    switch (step) {
        case -1:
            if (heading == 0) return 360;
            if (heading < 0) return 359;
            break;
        case 1:
            if (heading > 360) return 1;
            break;
        case -10:
            if (heading < 0) return heading + 360;
            break;
        case 10:
            if (heading > 360) return heading - 360;
            break;
        default:
            break;
    }
    return heading;
}
}  // namespace

void HeadingStep(double& mcp_heading, int32_t hdg_hold_engaged, int32_t step, const KnobInputs& inputs,
                 EventSink& events) {
    mcp_heading = WrapHeading(mcp_heading + step, step);
    // HDG HOLD keeps the aircraft on its present heading while the window moves.
    events.SendValue(kSetHeading, hdg_hold_engaged != 0 ? inputs.present_heading_deg : mcp_heading);
}

void AltitudeStep(double& mcp_altitude, const AltitudeKnobWords& words, KnobState& state, int32_t step,
                  const KnobInputs& inputs, EventSink& events) {
    double altitude = mcp_altitude + step;
    // The window stops at its ends and does not wrap: 300 - 1000 gives 0, and 49500 + 1000 gives
    // 50000.
    if (altitude < 0) altitude = 0;
    if (altitude > kHighestSelectableAltitudeFt) altitude = kHighestSelectableAltitudeFt;
    mcp_altitude = altitude;
    // In ALT HOLD the window moves freely while the simulator keeps being sent the present
    // altitude.
    if (words.alt_hold_engaged != 0) {
        events.SendValue(kSetAltitude, inputs.present_altitude_ft);
    } else if (words.vs_engaged != 0 && mcp_altitude != state.mcp_altitude_sent && inputs.altitude_hold != 0) {
        // A new target in V/S: the simulator's altitude hold is re-engaged towards it.
        events.SendValue(kSetAltitude, mcp_altitude);
        events.Send(kAltitudeHoldOff, 1);
        events.Send(kAltitudeHoldOn, 1);
    } else {
        events.SendValue(kSetAltitude, mcp_altitude);
    }
    // Recorded in every branch, ALT HOLD included, so the V/S branch cycles the hold only for a
    // changed window. At 50000 a further step up leaves both values equal and sends the plain
    // target.
    state.mcp_altitude_sent = mcp_altitude;
}

void SpeedWindowStep(int32_t vnav_speed, const SpeedModeState& mode, StepDirection direction, EventSink& events) {
    if (vnav_speed != 0) return;  // VNAV commands the speed
    const bool mach = mode.mcp_speed_mach == 1;
    if (direction == StepDirection::kDown) {
        events.Send(mach ? kMachDown : kAirspeedDown, 1);
    } else {
        events.Send(mach ? kMachUp : kAirspeedUp, 1);
    }
}

void SpeedKnobStep(int32_t vnav_speed, const SpeedModeState& mode, StepDirection direction, const KnobInputs& inputs,
                   EventSink& events) {
    if (vnav_speed != 0) return;
    if (mode.mcp_speed_mach == 1) {
        events.Send(direction == StepDirection::kDown ? kMachDown : kMachUp, 1);
        return;
    }
    const double target = inputs.target_airspeed_kt;
    if (direction == StepDirection::kDown) {
        // At 10 kt or less nothing is sent, so the target never reaches 0 or goes negative; 11
        // still gives 1.
        if (target > kSpeedKnobStepKt) events.SendValue(kSetAirspeed, target - kSpeedKnobStepKt);
    } else {
        events.SendValue(kSetAirspeed, target + kSpeedKnobStepKt);
    }
}

void IasMachSwitch(int32_t vnav_speed, SpeedModeState& mode, const KnobInputs& inputs, EventSink& events) {
    if (vnav_speed != 0) return;
    // A hold that is flying hands over to the other one.
    if (mode.mcp_speed_mach == 0) {
        // With no hold flying, only the unit changes and no event goes out.
        if (inputs.airspeed_hold == 1) {
            events.Send(kAirspeedHoldSelect, 0);
            events.Send(kMachHoldSelect, 1);
        }
        mode.mcp_speed_mach = 1;
    } else {
        if (inputs.mach_hold == 1) {
            events.Send(kMachHoldSelect, 0);
            events.Send(kAirspeedHoldSelect, 1);
        }
        mode.mcp_speed_mach = 0;
    }
}

void AtPush(int32_t vnav_engaged, int32_t vnav_speed, const SpeedModeState& mode, const KnobInputs& inputs,
            EventSink& events) {
    if (vnav_engaged != 0 || vnav_speed != 0) return;
    const bool airspeed_hold = inputs.airspeed_hold == 1;
    const bool mach_hold = inputs.mach_hold == 1;
    if (!airspeed_hold && !mach_hold) {
        events.Send(mode.mcp_speed_mach == 1 ? kMachHoldOn : kAirspeedHoldOn, 1);
    } else if (airspeed_hold) {
        // Airspeed hold is tested first, so if both holds read 1 this push ends only that one.
        events.Send(kAirspeedHoldOff, 0);
    } else {
        events.Send(kMachHoldOff, 1);
    }
}
