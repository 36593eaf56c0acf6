// The minimums callout: once per descent through the minimums set on the EFIS control panel, against
// the radio altitude (RADIO) or the barometric altitude (BARO), sounding only while the minimums are
// shown. It is used up below minimums whether or not it sounded, and ready again once the radio
// altitude is back above the minimums setting.
#pragma once

#include <cstdint>

class SoundSink;
struct PanelState;

struct MinimumsCalloutState {
    int32_t mins_callout_done = 0;  // used up on this descent
};

struct MinimumsInputs {
    double barometric_altitude_ft = 0;  // as the autopilot looked it up
};

inline constexpr int32_t kMinimumsVolume = 100;

void MinimumsCalloutUpdate(PanelState& panel, MinimumsCalloutState& state, const MinimumsInputs& inputs,
                           SoundSink& sounds);
