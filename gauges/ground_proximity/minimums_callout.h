// The minimums callout: once per descent through the minimums set on the EFIS control panel, against
// the radio altitude (RADIO) or the barometric altitude (BARO), sounding only while the minimums are
// shown. It is used up below minimums whether or not it sounded, and ready again once the radio
// altitude is back above the minimums setting.
#pragma once

#include <cstdint>

#include "module/effects.h"

struct MinimumsCalloutState {
    int32_t mins_callout_done = 0;  // used up on this descent
};

struct MinimumsInputs {
    double barometric_altitude_ft = 0;  // as the autopilot looked it up
};

inline constexpr int32_t kMinimumsVolume = 100;

// The shared words the callout reads (the EFIS control panel's minimums and the radio altitude),
// named as the panel state names them.
struct MinimumsCalloutWords {
    int32_t mins_baro = 0;      // 0 RADIO, else BARO
    double mins_value = 200;    // ft
    int32_t mins_shown = 0;     // the crew displays the minimums
    double radio_altitude = 0;  // ft
};

void MinimumsCalloutUpdate(const MinimumsCalloutWords& words, MinimumsCalloutState& state, const MinimumsInputs& inputs,
                           const GatedAlert& callout, SoundSink& sounds);
