// The NO SMOKING and SEAT BELTS signs: OFF, AUTO or ON, AUTO deciding by the ground, the height and
// the flap lever; every change of a sign chimes once in the cabin.
#pragma once

#include <cstdint>

#include "module/effects.h"

struct OverheadControls;

struct PassengerSignState {
    int32_t no_smoking_chime_due = 0;
    int32_t seat_belt_chime_due = 0;
};

struct PassengerSignInputs {
    double on_ground = 0;  // non-zero on the ground
};

// NO SMOKING in AUTO goes off at this radio altitude and comes on again below it.
inline constexpr double kNoSmokingAutoOffFt = 3150;
// SEAT BELTS in AUTO, flaps up, goes off above this radio altitude.
inline constexpr double kSeatBeltsAutoOffFt = 1000;
inline constexpr int32_t kCabinChimeVolume = 75;

// The two signs are shared words (the EICAS memo shows them), each kept between the conditions that
// turn it on and those that turn it off.
struct PassengerSigns {
    int32_t& no_smoking_sign;
    int32_t& seat_belt_sign;
};

// The shared words AUTO decides by, named as the panel state names them.
struct PassengerSignWords {
    double radio_altitude = 0;    // ft
    double flap_setting_deg = 0;  // the flap lever, as the EICAS flap label stored it
};

// Each sign's chime, both behind the one gate of the aural alerts.
struct CabinChimes {
    GatedAlert no_smoking;
    GatedAlert seat_belt;
};

void PassengerSignLogic(PassengerSigns signs, PassengerSignState& state, const OverheadControls& controls,
                        const PassengerSignWords& words, const PassengerSignInputs& inputs, const CabinChimes& chimes,
                        SoundSink& sounds);
