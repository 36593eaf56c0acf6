// The element callbacks of the EICAS secondary engine page. The lower display's ENG page has the same
// elements with the same rules, so its definition rows name these callbacks directly; the two N2
// exceedance holds they step are the module's only ones.
#pragma once

#include "module/records.h"

double TORVIK_CALL N2ArcFirstHalf(GaugeElement* element);   // sprite, rotation source
double TORVIK_CALL N2ArcSecondHalf(GaugeElement* element);  // sprite, rotation source
double TORVIK_CALL N2ExceedancePicture(GaugeElement* element);
double TORVIK_CALL RightN2ExceedanceHold(GaugeElement* element);
double TORVIK_CALL LeftN2ExceedanceHold(GaugeElement* element);
double TORVIK_CALL N2TenthsDigit(GaugeElement* element);
double TORVIK_CALL N2WholePart(GaugeElement* element);
double TORVIK_CALL FuelFlowTenthsDigit(GaugeElement* element);
double TORVIK_CALL FuelFlowWholePart(GaugeElement* element);
double TORVIK_CALL OilPressureReadout(GaugeElement* element);
double TORVIK_CALL OilPressureBar(GaugeElement* element);  // slider, vertical source and callback
double TORVIK_CALL OilTemperatureReadout(GaugeElement* element);
double TORVIK_CALL OilTemperatureBar(GaugeElement* element);  // slider, vertical source and callback
double TORVIK_CALL OilQuantityReadout(GaugeElement* element);
double TORVIK_CALL VibrationReadout(GaugeElement* element);
double TORVIK_CALL VibrationBar(GaugeElement* element);  // slider, vertical source and callback
