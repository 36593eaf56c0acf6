// The "EICAS" gauge's element callbacks for the crew-alerting lines and the primary engine page:
// each reads its element's source, calls its rule and shows what the rule decided. The secondary
// page's callbacks are in secondary_engine_elements.h.
#pragma once

#include "module/records.h"

// Message lines.
double TORVIK_CALL MemoLine1(GaugeElement* element);  // rebuilds the memo list
double TORVIK_CALL MemoLine2(GaugeElement* element);
double TORVIK_CALL MemoLine3(GaugeElement* element);
double TORVIK_CALL MemoLine4(GaugeElement* element);
double TORVIK_CALL MemoLine5(GaugeElement* element);
double TORVIK_CALL WarningLine(GaugeElement* element);
double TORVIK_CALL CautionLine1(GaugeElement* element);  // rebuilds the caution list
double TORVIK_CALL CautionLine2(GaugeElement* element);
double TORVIK_CALL CautionLine3(GaugeElement* element);

// Primary engine page.
double TORVIK_CALL TotalAirTemperature(GaugeElement* element);
double TORVIK_CALL EprReferenceMarker(GaugeElement* element);
double TORVIK_CALL FuelTemperature(GaugeElement* element);
double TORVIK_CALL TotalFuelTenthsDigit(GaugeElement* element);
double TORVIK_CALL TotalFuelWholePart(GaugeElement* element);
double TORVIK_CALL EgtReadout(GaugeElement* element);
double TORVIK_CALL N1TenthsDigit(GaugeElement* element);
double TORVIK_CALL N1WholePart(GaugeElement* element);
double TORVIK_CALL ReverserLabel(GaugeElement* element);
double TORVIK_CALL EprDecimals(GaugeElement* element);
double TORVIK_CALL EprUnitsDigit(GaugeElement* element);
double TORVIK_CALL EgtPointerPart1(GaugeElement* element);
double TORVIK_CALL EgtPointerPart2(GaugeElement* element);
double TORVIK_CALL EgtPointerPart3(GaugeElement* element);
double TORVIK_CALL RightEgtExceedancePicture(GaugeElement* element);  // sets egt_band_right
double TORVIK_CALL LeftEgtExceedancePicture(GaugeElement* element);   // sets egt_band_left
double TORVIK_CALL RightEgtExceedanceHold(GaugeElement* element);
double TORVIK_CALL LeftEgtExceedanceHold(GaugeElement* element);
double TORVIK_CALL N1ArcFirstHalf(GaugeElement* element);
double TORVIK_CALL N1ArcSecondHalf(GaugeElement* element);
double TORVIK_CALL N1ExceedancePicture(GaugeElement* element);
double TORVIK_CALL RightN1ExceedanceHold(GaugeElement* element);
double TORVIK_CALL LeftN1ExceedanceHold(GaugeElement* element);
double TORVIK_CALL EprArcFirstHalf(GaugeElement* element);
double TORVIK_CALL EprArcSecondHalf(GaugeElement* element);
double TORVIK_CALL EprExceedancePicture(GaugeElement* element);
double TORVIK_CALL RightEprExceedanceHold(GaugeElement* element);
double TORVIK_CALL LeftEprExceedanceHold(GaugeElement* element);
double TORVIK_CALL FlapLeverLabel(GaugeElement* element);
double TORVIK_CALL FlapPositionLabel(GaugeElement* element);
double TORVIK_CALL FlapPositionBar(GaugeElement* element);
double TORVIK_CALL GearIndicator(GaugeElement* element);
