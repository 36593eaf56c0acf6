#include "gauges/flight_display/altitude_alert.h"

#include <cmath>

#include "module/effects.h"
#include "module/pictures.h"
#include "state/panel_state.h"

double AltitudeAlertBox(const PanelState& panel, AltitudeAlertState& state, const AltitudeAlertInputs& inputs,
                        SoundSink& sounds) {
    const double distance = std::fabs(inputs.target_altitude_ft - inputs.present_altitude_ft);
    state.alt_alert_band = 250 < distance && distance < 750 ? 1 : 0;
    state.alt_alert_edge = 740 < distance && distance < 750 ? 1 : 0;
    if (state.alt_alert_band != 0 && state.alt_alert_edge != 0) {
        state.alt_alert_edge = 0;
        if (panel.alerts_enabled != 0) sounds.Play(panel.sounds.snd_alt, kAltitudeAlertVolume, 0);
    }
    return state.alt_alert_band != 0 ? 1 : kHiddenPicture;
}
