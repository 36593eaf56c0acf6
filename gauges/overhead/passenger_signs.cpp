/*
 * Works out both cabin signs and chimes their changes. PassengerSignLogic notes the old sign
 * values, lets each rule update its sign in place, marks a chime due where the value differs, then
 * plays or drops that chime within the same call.
 */
#include "gauges/overhead/passenger_signs.h"

#include "gauges/overhead/control_words.h"

namespace {

// Each sign keeps its state between the conditions that turn it on and those that turn it off.
void NoSmokingSign(int32_t& sign, uint32_t selector, bool on_ground, double radio_altitude) {
    const bool automatic = selector == kSelectorAuto;
    if (sign == 0) {
        if ((automatic && on_ground) || selector == kSelectorOn ||
            (automatic && radio_altitude < kNoSmokingAutoOffFt)) {
            sign = 1;
        }
    } else if (selector == kSelectorOff || (automatic && radio_altitude >= kNoSmokingAutoOffFt)) {
        sign = 0;
    }
}

void SeatBeltSign(int32_t& sign, uint32_t selector, bool on_ground, const PassengerSignWords& words) {
    const bool automatic = selector == kSelectorAuto;
    if (sign == 0) {
        // Height alone does not light this sign in AUTO. Airborne at 900 ft with flaps up, a dark
        // sign stays dark, yet a lit one stays lit until the altitude passes 1000 ft.
        if ((automatic && on_ground) || selector == kSelectorOn || (automatic && words.flap_setting_deg != 0)) {
            sign = 1;
        }
    } else if (selector == kSelectorOff ||
               (automatic && words.flap_setting_deg == 0 && words.radio_altitude > kSeatBeltsAutoOffFt)) {
        sign = 0;
    }
}

// A change that finds the alerts silenced is not chimed later.
void Chime(int32_t& due, const GatedAlert& chime, SoundSink& sounds) {
    if (due == 0) return;
    if (chime.Open()) sounds.Play(chime.sound, kCabinChimeVolume, 0);
    due = 0;
}
}  // namespace

void PassengerSignLogic(PassengerSigns signs, PassengerSignState& state, const OverheadControls& controls,
                        const PassengerSignWords& words, const PassengerSignInputs& inputs, const CabinChimes& chimes,
                        SoundSink& sounds) {
    // Both old values must be taken before the rules run, because the rules overwrite the shared
    // words through references and no change could be seen afterwards.
    const int32_t no_smoking_was = signs.no_smoking_sign;
    const int32_t seat_belt_was = signs.seat_belt_sign;
    const bool on_ground = inputs.on_ground != 0;
    NoSmokingSign(signs.no_smoking_sign, controls.no_smoking_selector, on_ground, words.radio_altitude);
    SeatBeltSign(signs.seat_belt_sign, controls.seat_belts_selector, on_ground, words);
    if (signs.no_smoking_sign != no_smoking_was) state.no_smoking_chime_due = 1;
    if (signs.seat_belt_sign != seat_belt_was) state.seat_belt_chime_due = 1;
    // Each sign has its own due word, so two signs changing in one call ask for two chimes, NO
    // SMOKING first.
    Chime(state.no_smoking_chime_due, chimes.no_smoking, sounds);
    Chime(state.seat_belt_chime_due, chimes.seat_belt, sounds);
}
