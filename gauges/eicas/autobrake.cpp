/*
 * Moves the autobrake between idle, armed and disarmed from the selector, flaps, ground contact
 * and speed, and turns the selector to OFF after an RTO lift-off or a landing roll. The knob
 * pictures close the loop: they copy the host's switch into the selector that the next step reads.
 */
#include "gauges/eicas/autobrake.h"
#include "gauges/eicas/abk_events.h"

#include "module/effects.h"
#include "module/pictures.h"
#include "module/simulator_units.h"

namespace {
constexpr double kLandingFlapsAbove = 13600;
constexpr double kDisarmBelowKt = 30;
constexpr int32_t kFirstLandingSetting = 2;
}  // namespace

void AutobrakeStep(AutobrakeWords words, AutobrakeState& state, const AutobrakeInputs& inputs, EventSink& events) {
    int32_t& position = words.autobrake_selector;
    int32_t& autobrake = words.autobrake_state;
    const bool ground = inputs.on_ground != 0;
    const bool landing_flaps = inputs.flap_position > kLandingFlapsAbove;
    const double speed_kt = inputs.speed_ms * kKnotsPerMetrePerSecond;

    if (position == kAutobrakeRto) {
        // RTO chosen in the air latches only after touchdown, so it is not cancelled while still
        // airborne.
        if (state.rto_latch == 0 && ground) state.rto_latch = 1;
        // Only RTO takes back an armed landing setting; OFF keeps it for a setting reselected later.
        if (autobrake == kAutobrakeArmed) autobrake = kAutobrakeIdle;
    } else {
        state.rto_latch = 0;
        // Arming needs the aircraft airborne with landing flaps; a setting chosen on the ground
        // waits for that.
        if (position >= kFirstLandingSetting && autobrake == kAutobrakeIdle && landing_flaps && !ground) {
            autobrake = kAutobrakeArmed;
        }
    }

    // RTO selected on the ground goes to OFF at lift-off.
    if (state.rto_latch != 0 && !ground && position == kAutobrakeRto) {
        position = kAutobrakeOff;
        // The host's switch has to turn as well, or the knob picture would copy RTO back into the
        // selector.
        events.Send(abk_event::kAutobrakeSwitchSet, kAutobrakeOff);
        state.rto_latch = 0;
    }

    // The end of the landing roll.
    if (autobrake == kAutobrakeArmed && speed_kt < kDisarmBelowKt && landing_flaps && ground &&
        position >= kFirstLandingSetting) {
        position = kAutobrakeOff;
        events.Send(abk_event::kAutobrakeSwitchSet, kAutobrakeOff);
        autobrake = kAutobrakeDisarmed;
        state.disarm_timer.Start(inputs.now_ms);
    }

    // A disarm whose time was never taken counts as long past.
    if (autobrake == kAutobrakeDisarmed &&
        (!state.disarm_timer.Running() || state.disarm_timer.Elapsed(inputs.now_ms) > kDisarmShownMs)) {
        autobrake = kAutobrakeIdle;
        state.disarm_timer.Stop();
    }
}

double AutobrakeKnobPicture(int32_t& autobrake_selector, int32_t autobrake_state, bool lighting_condition,
                            int32_t switch_position) {
    if (!lighting_condition) return kHiddenPicture;
    if (switch_position < kAutobrakeRto || switch_position > kAutobrakeMax) return kHiddenPicture;
    // Written only by a knob whose lighting applies and for a position in range; otherwise the
    // selector keeps its value.
    autobrake_selector = switch_position;
    if (switch_position == kAutobrakeOff && autobrake_state == kAutobrakeDisarmed) return kDisarmPicture;
    return switch_position;
}
