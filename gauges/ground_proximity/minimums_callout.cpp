#include "gauges/ground_proximity/minimums_callout.h"

namespace {
// Below this radio altitude the aircraft is landing: the callout stays used up.
constexpr double kLandedRadioAltitudeFt = 11;
}  // namespace

void MinimumsCalloutUpdate(const MinimumsCalloutWords& words, MinimumsCalloutState& state, const MinimumsInputs& inputs,
                           const GatedAlert& callout, SoundSink& sounds) {
    // The callout is made ready by the radio altitude alone, in BARO mode too: at a high airfield it
    // re-arms only well above the barometric minimums.
    if (words.radio_altitude > words.mins_value) state.mins_callout_done = 0;
    if (words.radio_altitude < kLandedRadioAltitudeFt) state.mins_callout_done = 1;
    const double reference_ft = words.mins_baro != 0 ? inputs.barometric_altitude_ft : words.radio_altitude;
    if (!(reference_ft < words.mins_value)) return;
    if (state.mins_callout_done == 0 && words.mins_shown != 0 && callout.Open()) {
        sounds.Play(callout.sound, kMinimumsVolume, 0);
    }
    // Used up even when it did not sound, so showing the minimums later gives no late callout.
    state.mins_callout_done = 1;
}
