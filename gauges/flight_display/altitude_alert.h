// The altitude alert: the box beside the selected altitude shows while the aircraft is between 250
// and 750 ft from the autopilot's altitude, and the alert sounds in the 10 ft just inside 750.
#pragma once

#include <cstdint>

#include "module/effects.h"

struct AltitudeAlertState {
    int32_t alt_alert_band = 0;
    int32_t alt_alert_edge = 0;
};

struct AltitudeAlertInputs {
    double target_altitude_ft = 0;   // the autopilot's altitude
    double present_altitude_ft = 0;
};

inline constexpr int32_t kAltitudeAlertVolume = 100;

// The box's picture (1 shown, hidden otherwise); requests the alert's sound in every frame spent in the
// window while its gate is open.
double AltitudeAlertBox(AltitudeAlertState& state, const AltitudeAlertInputs& inputs, const GatedAlert& alert,
                        SoundSink& sounds);
