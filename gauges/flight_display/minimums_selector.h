// The minimums selector of the EFIS control panel (RADIO/BARO reference, set knob, RST) and the STD
// push button of its barometric knob.
#pragma once

#include <cstdint>

#include "module/step_direction.h"

class EventSink;

inline constexpr uint32_t kStandardPressure16thsHpa = 16213;  // 1013.3 hPa in sixteenths

// The selector changes the shared words of the minimums, named as the panel state names them.
struct MinimumsSetting {
    int32_t& mins_baro;  // 0 RADIO, else BARO
    double& mins_value;  // ft
};

// Switches the reference over; the setting starts again at 1000 ft BARO or 200 ft RADIO.
void MinimumsReferenceSelect(MinimumsSetting setting);
// RST: shows or hides the minimums (the shared word mins_shown).
void MinimumsResetPush(int32_t& mins_shown);
// The knob: 5 ft steps RADIO within 0..995, 10 ft steps BARO within 0..3000.
void MinimumsKnobStep(int32_t mins_baro, double& mins_value, StepDirection direction);
// STD (the shared word baro_std): selects standard pressure (sent once) or deselects it (nothing sent).
void BaroStdPush(int32_t& baro_std, EventSink& events);
