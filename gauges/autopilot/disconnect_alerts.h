// The autopilot and autothrottle disconnect alerts, each held 50 ticks, with the A/P lights, the
// A/T ARM switch picture and the A/P buttons that raise them.
#pragma once

#include <cstdint>

class EventSink;
class SoundSink;
struct PanelState;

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

// Both A/P lights run it, so twice per frame.
double ApLightPicture(PanelState& panel, DisconnectAlertState& state, double autopilot_engaged);
double AtArmSwitchPicture(PanelState& panel, DisconnectAlertState& state, double switch_position, SoundSink& sounds);
void ApPush(PanelState& panel, DisconnectAlertState& state, double autopilot_engaged, EventSink& events);
void ApDisengagePush(PanelState& panel, DisconnectAlertState& state, double autopilot_engaged, EventSink& events);
