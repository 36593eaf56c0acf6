// The autopilot and autothrottle disconnect alerts, each held 50 ticks, with the A/P lights, the
// A/T ARM switch picture and the A/P buttons that raise them.
#pragma once

#include <cstdint>

class EventSink;
class SoundSink;
struct GatedAlert;

struct DisconnectAlertState {
    int32_t ap_engaged_seen = 0;
    double ap_disconnect_tick = 0;
    int32_t at_arm_latched = 0;
    int32_t at_arm_seen = 0;
    double at_disconnect_tick = 0;
};

inline constexpr int32_t kAtWarnVolume = 100;
// An alert lasts until the tick counter has moved more than this past the moment it was raised.
inline constexpr double kDisconnectAlertHoldTicks = 50;

// ap_tick: the tick counter as the "AP" gauge copied it this frame. Each rule raises and ends its
// alert word (autopilot_disconnect_alert, autothrottle_disconnect_alert).
// Both A/P lights run it, so twice per frame.
double ApLightPicture(int32_t& autopilot_disconnect_alert, DisconnectAlertState& state, double ap_tick,
                      double autopilot_engaged);
// warning: the A/T warning sound behind the alert gate; night_artwork: the night picture of the switch
// shows instead.
double AtArmSwitchPicture(int32_t& autothrottle_disconnect_alert, DisconnectAlertState& state, double ap_tick,
                          int32_t night_artwork, const GatedAlert& warning, double switch_position, SoundSink& sounds);
// While the disconnect alert shows, the A/P buttons do nothing.
void ApPush(int32_t& autopilot_disconnect_alert, DisconnectAlertState& state, double ap_tick, double autopilot_engaged,
            EventSink& events);
void ApDisengagePush(int32_t& autopilot_disconnect_alert, DisconnectAlertState& state, double ap_tick,
                     double autopilot_engaged, EventSink& events);
