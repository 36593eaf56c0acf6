#include "gauges/overhead/passenger_signs.h"

#include "gauges/overhead/control_words.h"
#include "module/effects.h"
#include "state/panel_state.h"

namespace {

// Each sign keeps its state between the conditions that turn it on and those that turn it off.
void NoSmokingSign(PanelState& panel, uint32_t selector, bool on_ground) {
    const bool automatic = selector == kSelectorAuto;
    if (panel.no_smoking_sign == 0) {
        if ((automatic && on_ground) || selector == kSelectorOn ||
            (automatic && panel.radio_altitude < kNoSmokingAutoOffFt)) {
            panel.no_smoking_sign = 1;
        }
    } else if (selector == kSelectorOff || (automatic && panel.radio_altitude >= kNoSmokingAutoOffFt)) {
        panel.no_smoking_sign = 0;
    }
}

void SeatBeltSign(PanelState& panel, uint32_t selector, bool on_ground) {
    const bool automatic = selector == kSelectorAuto;
    if (panel.seat_belt_sign == 0) {
        if ((automatic && on_ground) || selector == kSelectorOn || (automatic && panel.flap_setting_deg != 0)) {
            panel.seat_belt_sign = 1;
        }
    } else if (selector == kSelectorOff ||
               (automatic && panel.flap_setting_deg == 0 && panel.radio_altitude > kSeatBeltsAutoOffFt)) {
        panel.seat_belt_sign = 0;
    }
}

// A change that finds the alerts silenced is not chimed later.
void Chime(int32_t& due, AlertSound* sound, const PanelState& panel, SoundSink& sounds) {
    if (due == 0) return;
    if (panel.alerts_enabled != 0) sounds.Play(sound, kCabinChimeVolume, 0);
    due = 0;
}
}  // namespace

void PassengerSignLogic(PanelState& panel, PassengerSignState& state, const OverheadControls& controls,
                        const PassengerSignInputs& inputs, SoundSink& sounds) {
    const int32_t no_smoking_was = panel.no_smoking_sign;
    const int32_t seat_belt_was = panel.seat_belt_sign;
    const bool on_ground = inputs.on_ground != 0;
    NoSmokingSign(panel, controls.no_smoking_selector, on_ground);
    SeatBeltSign(panel, controls.seat_belts_selector, on_ground);
    if (panel.no_smoking_sign != no_smoking_was) state.no_smoking_chime_due = 1;
    if (panel.seat_belt_sign != seat_belt_was) state.seat_belt_chime_due = 1;
    Chime(state.no_smoking_chime_due, panel.sounds.snd_no_smoke, panel, sounds);
    Chime(state.seat_belt_chime_due, panel.sounds.snd_belt_sign, panel, sounds);
}
