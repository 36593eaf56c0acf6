// The speedbrake callout: armed in flight above 100 kt with its arming input set, it sounds while
// the speedbrake lever is beyond 10000 (in every such frame in flight), and once after touchdown,
// still fast, when the lever passes 10000. Slowing to 100 kt or clearing the input disarms it.
#pragma once

#include <cstdint>

#include "module/effects.h"

struct SpeedbrakeCalloutState {
    int32_t spdbrk_alert_armed = 0;
};

struct SpeedbrakeInputs {
    double arming = 0;            // non-zero arms the callout
    double on_ground = 0;         // non-zero on the ground, as the autopilot looked it up
    double airspeed_kt = 0;       // as the autopilot looked it up
    double speedbrake_lever = 0;  // 0 to 16383, as the EICAS looked it up
};

inline constexpr int32_t kSpeedbrakeVolume = 100;

void SpeedbrakeCalloutUpdate(SpeedbrakeCalloutState& state, const SpeedbrakeInputs& inputs, const GatedAlert& callout,
                             SoundSink& sounds);
