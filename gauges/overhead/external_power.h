// The PRIMARY and SECONDARY EXT PWR ON lights: the ground power offered to a parked aircraft with
// both engines stopped, the secondary source twenty seconds after the primary.
#pragma once

#include <cstdint>

#include "module/millisecond_timer.h"

struct ExternalPowerState {
    MillisecondTimer primary_lit;  // since the PRIMARY light came on
};

struct ExternalPowerInputs {
    double left_engine_running = 0;   // non-zero while running
    double right_engine_running = 0;
    double on_ground = 0;             // non-zero on the ground
    double speed_ms = 0;
    uint32_t now_ms = 0;              // the millisecond clock
};

// The SECONDARY light follows the PRIMARY once it has been lit longer than this.
inline constexpr uint32_t kSecondaryExternalPowerMs = 20000;

// The two lights, shared words of the panel state, both set and cleared here.
struct ExternalPowerLights {
    int32_t& ext_power_primary_lit;
    int32_t& ext_power_secondary_lit;
};

void ExternalPowerLogic(ExternalPowerLights lights, ExternalPowerState& state, const ExternalPowerInputs& inputs);
