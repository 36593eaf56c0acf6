#include "gauges/ground_proximity/speedbrake_callout.h"

namespace {
constexpr double kSlowestCalloutSpeedKt = 100;
constexpr double kLeverDeployed = 10000;
}  // namespace

void SpeedbrakeCalloutUpdate(SpeedbrakeCalloutState& state, const SpeedbrakeInputs& inputs, const GatedAlert& callout,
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
    if (inputs.speedbrake_lever > kLeverDeployed && callout.Open()) {
        sounds.Play(callout.sound, kSpeedbrakeVolume, 0);
        state.spdbrk_alert_armed = 0;
    }
}
