// The engine indications of the "EICAS" gauge, both pages. The secondary page's callbacks also serve
// the lower display's ENG page.
#include "gauges/eicas/eicas_elements.h"
#include "gauges/eicas/eicas_state.h"
#include "gauges/eicas/exceedance_holds.h"
#include "gauges/eicas/flap_gear_indicator.h"
#include "gauges/eicas/primary_engine_rules.h"
#include "gauges/eicas/readout_display.h"
#include "gauges/eicas/secondary_engine_elements.h"
#include "gauges/eicas/secondary_engine_rules.h"
#include "module/element_source.h"
#include "state/panel_state.h"

using namespace eicas_elements;
using namespace element_source;

namespace {
double Tick() { return Panel().engine_display_tick; }
EngineDisplayState& Engine() { return Eicas().engine; }

double HoldN1N2(ExceedanceHold& hold, GaugeElement* element) {
    return ExceedanceHoldFrame(hold, Icon(element), kN1N2Limit, Tick());
}
double HoldEpr(ExceedanceHold& hold, GaugeElement* element) {
    return ExceedanceHoldFrame(hold, Icon(element), kEprLimit, Tick());
}
double HoldEgt(EgtExceedanceHold& hold, GaugeElement* element) {
    return EgtExceedanceHoldFrame(hold, EgtCelsius(Icon(element)), Tick());
}
double EgtExceedance(int32_t& band, GaugeElement* element) {
    band = EgtBand(EgtCelsius(Icon(element)));
    return EgtExceedanceFrame(band);
}
}  // namespace

// Primary page.
double TORVIK_CALL TotalAirTemperature(GaugeElement* element) {
    return Show(element, TotalAirTemperatureText(Text(element)));
}
double TORVIK_CALL EprReferenceMarker(GaugeElement* element) { return EprReferenceMarkerValue(Needle(element)); }
double TORVIK_CALL FuelTemperature(GaugeElement* element) { return Show(element, FuelTemperatureText(Text(element))); }
double TORVIK_CALL TotalFuelTenthsDigit(GaugeElement* element) {
    return Show(element, TotalFuelTenthsDigitText(Text(element)));
}
double TORVIK_CALL TotalFuelWholePart(GaugeElement* element) {
    return Show(element, TotalFuelWholePartText(Text(element)));
}
double TORVIK_CALL EgtReadout(GaugeElement* element) {
    return Show(element, EgtReadoutText(EgtCelsius(Text(element))));
}
double TORVIK_CALL N1TenthsDigit(GaugeElement* element) { return Show(element, N1N2TenthsDigitText(Text(element))); }
double TORVIK_CALL N1WholePart(GaugeElement* element) { return Show(element, N1N2WholePartText(Text(element))); }
double TORVIK_CALL ReverserLabel(GaugeElement* element) {
    const LabelText label = ReverserLabelText(Text(element));
    WriteElementText(AsString(element), "%s", label.text);
    AsString(element)->text_colour = label.colour;
    return Text(element);
}
double TORVIK_CALL EprDecimals(GaugeElement* element) { return Show(element, EprDecimalsText(Text(element))); }
double TORVIK_CALL EprUnitsDigit(GaugeElement* element) { return Show(element, EprUnitsDigitText(Text(element))); }
double TORVIK_CALL EgtPointerPart1(GaugeElement* element) {
    return EgtPointerPart1Rotation(EgtCelsius(Sprite(element, kRotation)));
}
double TORVIK_CALL EgtPointerPart2(GaugeElement* element) {
    return EgtPointerPart2Rotation(EgtCelsius(Sprite(element, kRotation)));
}
double TORVIK_CALL EgtPointerPart3(GaugeElement* element) {
    return EgtPointerPart3Rotation(EgtCelsius(Sprite(element, kRotation)));
}
double TORVIK_CALL RightEgtExceedancePicture(GaugeElement* element) {
    return EgtExceedance(Engine().egt_band_right, element);
}
double TORVIK_CALL LeftEgtExceedancePicture(GaugeElement* element) {
    return EgtExceedance(Engine().egt_band_left, element);
}
double TORVIK_CALL RightEgtExceedanceHold(GaugeElement* element) { return HoldEgt(Engine().egt_right, element); }
double TORVIK_CALL LeftEgtExceedanceHold(GaugeElement* element) { return HoldEgt(Engine().egt_left, element); }
double TORVIK_CALL N1ArcFirstHalf(GaugeElement* element) {
    return N1N2ArcFirstHalfRotation(Sprite(element, kRotation));
}
double TORVIK_CALL N1ArcSecondHalf(GaugeElement* element) {
    return N1N2ArcSecondHalfRotation(Sprite(element, kRotation));
}
double TORVIK_CALL N1ExceedancePicture(GaugeElement* element) { return N1N2ExceedanceFrame(Icon(element)); }
double TORVIK_CALL RightN1ExceedanceHold(GaugeElement* element) { return HoldN1N2(Engine().n1_right, element); }
double TORVIK_CALL LeftN1ExceedanceHold(GaugeElement* element) { return HoldN1N2(Engine().n1_left, element); }
double TORVIK_CALL EprArcFirstHalf(GaugeElement* element) {
    return EprArcFirstHalfRotation(Sprite(element, kRotation));
}
double TORVIK_CALL EprArcSecondHalf(GaugeElement* element) {
    return EprArcSecondHalfRotation(Sprite(element, kRotation));
}
double TORVIK_CALL EprExceedancePicture(GaugeElement* element) { return EprExceedanceFrame(Icon(element)); }
double TORVIK_CALL RightEprExceedanceHold(GaugeElement* element) { return HoldEpr(Engine().epr_right, element); }
double TORVIK_CALL LeftEprExceedanceHold(GaugeElement* element) { return HoldEpr(Engine().epr_left, element); }
double TORVIK_CALL FlapLeverLabel(GaugeElement* element) {
    return FlapLeverLabelPicture(Panel().flap_setting_deg, Panel().engine_display_tick, Engine().flaps_and_gear,
                                 Icon(element), Eicas().le_flaps_pct);
}
double TORVIK_CALL FlapPositionLabel(GaugeElement* element) {
    return FlapPositionLabelPicture(Panel().flap_setting_deg, Panel().engine_display_tick, Engine().flaps_and_gear,
                                    Icon(element), Eicas().le_flaps_pct);
}
double TORVIK_CALL FlapPositionBar(GaugeElement* element) {
    return FlapPositionBarPosition(MovingImageVertical(element), Eicas().le_flaps_pct);
}
double TORVIK_CALL GearIndicator(GaugeElement* element) {
    return GearIndicatorPicture(Panel().engine_display_tick, Engine().flaps_and_gear, Icon(element));
}

// Secondary page.
double TORVIK_CALL N2ArcFirstHalf(GaugeElement* element) {
    return N1N2ArcFirstHalfRotation(Sprite(element, kRotation));
}
double TORVIK_CALL N2ArcSecondHalf(GaugeElement* element) {
    return N1N2ArcSecondHalfRotation(Sprite(element, kRotation));
}
double TORVIK_CALL N2ExceedancePicture(GaugeElement* element) { return N1N2ExceedanceFrame(Icon(element)); }
double TORVIK_CALL RightN2ExceedanceHold(GaugeElement* element) {
    return HoldN1N2(ModuleN2ExceedanceHolds().right, element);
}
double TORVIK_CALL LeftN2ExceedanceHold(GaugeElement* element) {
    return HoldN1N2(ModuleN2ExceedanceHolds().left, element);
}
double TORVIK_CALL N2TenthsDigit(GaugeElement* element) { return Show(element, N1N2TenthsDigitText(Text(element))); }
double TORVIK_CALL N2WholePart(GaugeElement* element) { return Show(element, N1N2WholePartText(Text(element))); }
double TORVIK_CALL FuelFlowTenthsDigit(GaugeElement* element) {
    return Show(element, FuelFlowTenthsDigitText(Text(element)));
}
double TORVIK_CALL FuelFlowWholePart(GaugeElement* element) {
    return Show(element, FuelFlowWholePartText(Text(element)));
}
double TORVIK_CALL OilPressureReadout(GaugeElement* element) { return Show(element, OilPressureText(Text(element))); }
double TORVIK_CALL OilPressureBar(GaugeElement* element) { return OilPressureBarPosition(SliderVertical(element)); }
double TORVIK_CALL OilTemperatureReadout(GaugeElement* element) {
    return Show(element, OilTemperatureText(Text(element)));
}
double TORVIK_CALL OilTemperatureBar(GaugeElement* element) {
    return OilTemperatureBarPosition(SliderVertical(element));
}
double TORVIK_CALL OilQuantityReadout(GaugeElement* element) { return Show(element, OilQuantityText(Text(element))); }
double TORVIK_CALL VibrationReadout(GaugeElement* element) { return Show(element, VibrationText(Text(element))); }
double TORVIK_CALL VibrationBar(GaugeElement* element) { return VibrationBarPosition(SliderVertical(element)); }
