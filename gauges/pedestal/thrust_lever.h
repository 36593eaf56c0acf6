// A click anywhere on the thrust lever area sets both levers at once to the position of the click's
// height: the top of the area is full forward thrust, its lowest row just above idle.
#pragma once

#include <cstdint>

#include "module/effects.h"

// The lever value for a click `click_y` pixels below the top of the area, 0 to 16383.
int32_t ThrustLeverPosition(int32_t click_y);

// Sends the position to the left lever, then the same to the right one.
void ThrustLeverSetStep(int32_t click_y, EventSink& events);
