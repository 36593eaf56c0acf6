// The digit-drum callbacks: each reads its moving image's own source (airspeed or altitude), so the
// flight display and the standby instruments share them.
#pragma once

#include "module/records.h"

double TORVIK_CALL SpeedUnitsDrumImage(GaugeElement* element);
double TORVIK_CALL SpeedTensDrumImage(GaugeElement* element);
double TORVIK_CALL SpeedHundredsDrumImage(GaugeElement* element);
double TORVIK_CALL AltitudeTwentiesDrumImage(GaugeElement* element);
double TORVIK_CALL AltitudeHundredsDrumImage(GaugeElement* element);
double TORVIK_CALL AltitudeThousandsDrumImage(GaugeElement* element);
double TORVIK_CALL AltitudeTenThousandsDrumImage(GaugeElement* element);
