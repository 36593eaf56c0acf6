// The minimums selector of the EFIS control panel (RADIO/BARO reference, set knob, RST) and the STD
// push button of its barometric knob.
#pragma once

#include <cstdint>

#include "module/step_direction.h"

struct PanelState;
class EventSink;

inline constexpr uint32_t kStandardPressure16thsHpa = 16213;  // 1013.3 hPa in sixteenths

// Switches the reference over; the setting starts again at 1000 ft BARO or 200 ft RADIO.
void MinimumsReferenceSelect(PanelState& panel);
// RST: shows or hides the minimums.
void MinimumsResetPush(PanelState& panel);
// The knob: 5 ft steps RADIO within 0..995, 10 ft steps BARO within 0..3000.
void MinimumsKnobStep(PanelState& panel, StepDirection direction);
// STD: selects standard pressure (sent once) or deselects it (nothing sent).
void BaroStdPush(PanelState& panel, EventSink& events);
