// The "GEAR" gauge's lever pictures. The day picture also gives the radio-altitude callouts, every
// time it is drawn, by day and by night.
#pragma once

#include "module/records.h"

double TORVIK_CALL GearLeverPicture(GaugeElement* element);
double TORVIK_CALL GearLeverNightPicture(GaugeElement* element);
