#include "gauges/ground_proximity/minimums_callout.h"

#include "module/effects.h"
#include "state/panel_state.h"

namespace {
// Below this radio altitude the aircraft is landing: the callout stays used up.
constexpr double kLandedRadioAltitudeFt = 11;
}  // namespace

void MinimumsCalloutUpdate(PanelState& panel, MinimumsCalloutState& state, const MinimumsInputs& inputs,
                           SoundSink& sounds) {
    // The callout is made ready by the radio altitude alone, in BARO mode too: at a high airfield it
    // re-arms only well above the barometric minimums.
    if (panel.radio_altitude > panel.mins_value) state.mins_callout_done = 0;
    if (panel.radio_altitude < kLandedRadioAltitudeFt) state.mins_callout_done = 1;
    const double reference_ft = panel.mins_baro != 0 ? inputs.barometric_altitude_ft : panel.radio_altitude;
    if (!(reference_ft < panel.mins_value)) return;
    if (state.mins_callout_done == 0 && panel.mins_shown != 0 && panel.alerts_enabled != 0) {
        sounds.Play(panel.sounds.snd_minimum, kMinimumsVolume, 0);
    }
    // Used up even when it did not sound, so showing the minimums later gives no late callout.
    state.mins_callout_done = 1;
}
