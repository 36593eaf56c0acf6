// The "GS" gauge's selector pictures: each selection shows as its day picture while the night
// artwork is off and as its night picture while it is on.
#pragma once

#include <cstdint>

#include "module/records.h"

// The picture of a selection (its value) in day or night artwork (the shared word night_artwork),
// hidden in the other.
double SelectionDayPicture(int32_t night_artwork, int32_t selection);
double SelectionNightPicture(int32_t night_artwork, int32_t selection);

double TORVIK_CALL ModeSelectorDay(GaugeElement* element);
double TORVIK_CALL ModeSelectorNight(GaugeElement* element);
double TORVIK_CALL RangeSelectorDay(GaugeElement* element);
double TORVIK_CALL RangeSelectorNight(GaugeElement* element);
double TORVIK_CALL LeftSourceSwitchDay(GaugeElement* element);
double TORVIK_CALL LeftSourceSwitchNight(GaugeElement* element);
double TORVIK_CALL RightSourceSwitchDay(GaugeElement* element);
double TORVIK_CALL RightSourceSwitchNight(GaugeElement* element);
double TORVIK_CALL MinimumsReferenceDay(GaugeElement* element);
double TORVIK_CALL MinimumsReferenceNight(GaugeElement* element);
