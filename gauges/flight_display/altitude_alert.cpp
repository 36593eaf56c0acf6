/*
 * Compares the two altitudes once per call, rewrites both state words from the distance, and
 * returns the box's picture.
 */
#include "gauges/flight_display/altitude_alert.h"

#include <cmath>

#include "module/effects.h"
#include "module/pictures.h"

double AltitudeAlertBox(AltitudeAlertState& state, const AltitudeAlertInputs& inputs, const GatedAlert& alert,
                        SoundSink& sounds) {
    const double distance = std::fabs(inputs.target_altitude_ft - inputs.present_altitude_ft);
    // Both ends are exclusive: at exactly 250 or 750 ft the box is hidden. The absolute distance
    // treats climb and descent alike.
    state.alt_alert_band = 250 < distance && distance < 750 ? 1 : 0;
    state.alt_alert_edge = 740 < distance && distance < 750 ? 1 : 0;
    if (state.alt_alert_band != 0 && state.alt_alert_edge != 0) {
        state.alt_alert_edge = 0;
        if (alert.Open()) sounds.Play(alert.sound, kAltitudeAlertVolume, 0);
    }
    return state.alt_alert_band != 0 ? 1 : kHiddenPicture;
}
