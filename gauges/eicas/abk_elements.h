// The "ABK" gauge's knob pictures: the day, night and backlight knobs at the same place, each shown
// under its own lighting.
#pragma once

#include "module/records.h"

double TORVIK_CALL DayKnob(GaugeElement* element);
double TORVIK_CALL NightKnob(GaugeElement* element);
double TORVIK_CALL BacklightKnob(GaugeElement* element);
