// The element callbacks of the standby altimeter ("BALT") and airspeed indicator ("BASI"); their
// drums are the flight display's (drum_elements.h).
#pragma once

#include "module/records.h"

inline constexpr uint32_t kStandbyInchesLength = 5;
inline constexpr uint32_t kStandbyHectopascalsLength = 4;

double TORVIK_CALL StandbyInchesReadout(GaugeElement* element);
double TORVIK_CALL StandbyHectopascalsReadout(GaugeElement* element);
double TORVIK_CALL AltimeterPointerNeedle(GaugeElement* element);
double TORVIK_CALL AirspeedPointerNeedle(GaugeElement* element);
