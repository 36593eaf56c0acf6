#include "gauges/ground_proximity/speedbrake_callout.h"

#include "module/effects.h"
#include "state/panel_state.h"

namespace {
constexpr double kSlowestCalloutSpeedKt = 100;
constexpr double kLeverDeployed = 10000;
}  // namespace

void SpeedbrakeCalloutUpdate(PanelState& panel, SpeedbrakeCalloutState& state, const SpeedbrakeInputs& inputs,
                             SoundSink& sounds) {
    const bool arming = inputs.arming != 0;
    const bool slow = inputs.airspeed_kt <= kSlowestCalloutSpeedKt;
    if (arming && inputs.on_ground == 0) {
        // In flight the callout is armed afresh every frame.
        if (slow) {
            state.spdbrk_alert_armed = 0;
            return;
        }
        state.spdbrk_alert_armed = 1;
    } else {
        if (slow || !arming) {
            state.spdbrk_alert_armed = 0;
            return;
        }
        // On the ground only a callout armed in flight remains.
        if (state.spdbrk_alert_armed == 0) return;
    }
    // With the alerts silenced the callout waits, armed.
    if (inputs.speedbrake_lever > kLeverDeployed && panel.alerts_enabled != 0) {
        sounds.Play(panel.sounds.snd_spd_brake, kSpeedbrakeVolume, 0);
        state.spdbrk_alert_armed = 0;
    }
}
