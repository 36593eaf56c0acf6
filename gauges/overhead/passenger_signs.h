// The NO SMOKING and SEAT BELTS signs: OFF, AUTO or ON, AUTO deciding by the ground, the height and
// the flap lever; every change of a sign chimes once in the cabin.
#pragma once

#include <cstdint>

class SoundSink;
struct OverheadControls;
struct PanelState;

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

void PassengerSignLogic(PanelState& panel, PassengerSignState& state, const OverheadControls& controls,
                        const PassengerSignInputs& inputs, SoundSink& sounds);
