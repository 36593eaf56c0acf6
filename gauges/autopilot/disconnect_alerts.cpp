/*
 * Turns two losses, the autopilot going off and the A/T ARM switch returning to 0, into timed
 * alerts. The picture functions do the watching: they remember the earlier on state in
 * DisconnectAlertState, raise the alert word through RaiseTickHold when that state goes, and call
 * ExpireTickHold on every run to end it. The two push functions raise the same autopilot alert at
 * once when they disconnect, and both return early while it shows.
 */
#include "gauges/autopilot/disconnect_alerts.h"

#include "gauges/autopilot/ap_events.h"
#include "module/effects.h"
#include "module/pictures.h"
#include "module/tick_hold.h"

using namespace ap_event;

double ApLightPicture(int32_t& autopilot_disconnect_alert, DisconnectAlertState& state, double ap_tick,
                      double autopilot_engaged) {
    if (autopilot_engaged != 0) {
        state.ap_engaged_seen = 1;
    } else if (state.ap_engaged_seen != 0) {
        // Cleared together with the raise, so the second light's call in the same frame does not
        // raise it again.
        state.ap_engaged_seen = 0;
        RaiseTickHold(autopilot_disconnect_alert, state.ap_disconnect_tick, ap_tick);
    }
    ExpireTickHold(autopilot_disconnect_alert, state.ap_disconnect_tick, ap_tick, kDisconnectAlertHoldTicks);
    return autopilot_engaged != 0 ? 1 : kHiddenPicture;
}

double AtArmSwitchPicture(int32_t& autothrottle_disconnect_alert, DisconnectAlertState& state, double ap_tick,
                          int32_t night_artwork, const GatedAlert& warning, double switch_position, SoundSink& sounds) {
    double picture = kHiddenPicture;
    if (switch_position == 0) {
        picture = 0;
        // With the switch at 0 since start-up both flags are still 0, so there is neither sound
        // nor alert.
        if (state.at_arm_latched != 0) {
            // The latch is spent even when the gate is shut, so a suppressed warning does not
            // sound late once the gate opens.
            state.at_arm_latched = 0;
            if (warning.Open()) sounds.Play(warning.sound, kAtWarnVolume, 0);
        }
        if (state.at_arm_seen != 0) {
            state.at_arm_seen = 0;
            RaiseTickHold(autothrottle_disconnect_alert, state.at_disconnect_tick, ap_tick);
        }
    } else if (switch_position == 1) {
        picture = 1;
        state.at_arm_latched = 1;
        state.at_arm_seen = 1;
    } else {
        // Any other position forgets the arming, so reaching OFF from it raises the alert without
        // the warning sound.
        state.at_arm_latched = 0;
        state.at_arm_seen = 1;
    }
    ExpireTickHold(autothrottle_disconnect_alert, state.at_disconnect_tick, ap_tick, kDisconnectAlertHoldTicks);
    // At night the night picture of the switch shows instead.
    return night_artwork != 0 ? kHiddenPicture : picture;
}

void ApPush(int32_t& autopilot_disconnect_alert, DisconnectAlertState& state, double ap_tick, double autopilot_engaged,
            EventSink& events) {
    if (autopilot_disconnect_alert != 0) return;
    if (autopilot_engaged == 0) {
        events.Send(kAutopilotEngage, 1);
    } else {
        events.Send(kAutopilotEngage, 0);
        RaiseTickHold(autopilot_disconnect_alert, state.ap_disconnect_tick, ap_tick);
    }
}

void ApDisengagePush(int32_t& autopilot_disconnect_alert, DisconnectAlertState& state, double ap_tick,
                     double autopilot_engaged, EventSink& events) {
    // Unlike ApPush, this button never engages: with the autopilot already off it does nothing.
    if (autopilot_disconnect_alert != 0 || autopilot_engaged == 0) return;
    events.Send(kAutopilotEngage, 0);
    RaiseTickHold(autopilot_disconnect_alert, state.ap_disconnect_tick, ap_tick);
}
