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
#include "module/element_callback_rows.h"
#include "module/element_source.h"
#include "state/panel_state.h"

using namespace eicas_elements;
using namespace element_source;

namespace {
// The holds and the blanking below all count in this one shared word, so they stand still whenever
// it does.
double Tick() { return Panel().engine_display_tick; }
EngineDisplayState& Engine() { return Eicas().engine; }

// Serves N1 and N2 alike because both use one limit; only the hold passed in differs. Each engine
// needs its own, since a shared one would let the left engine's normal value end the right
// engine's exceedance.
double HoldN1N2(ExceedanceHold& hold, GaugeElement* element) {
    return ExceedanceHoldFrame(hold, Icon(element), kN1N2Limit, Tick());
}
// Same machine with the EPR limit: the box appears once a value above kEprLimit in one drawing is
// at or below it in a later one.
double HoldEpr(ExceedanceHold& hold, GaugeElement* element) {
    return ExceedanceHoldFrame(hold, Icon(element), kEprLimit, Tick());
}
// The source is converted first because the hold's thresholds are in degrees Celsius.
double HoldEgt(EgtExceedanceHold& hold, GaugeElement* element) {
    return EgtExceedanceHoldFrame(hold, EgtCelsius(Icon(element)), Tick());
}
// One reading gives two results: the frame is returned, and the band is left in the engine state
// through the reference. The next frame update reads that word to pick the pointer parts, so
// without the write the pointer would stay with the parts chosen by the last stored band.
double EgtExceedance(int32_t& band, GaugeElement* element) {
    band = EgtBand(EgtCelsius(Icon(element)));
    return EgtExceedanceFrame(band);
}
}  // namespace

// Primary page.
// clang-format off
TORVIK_TEXT_CALLBACK(TotalAirTemperature,       TotalAirTemperatureText,   Text(element))
TORVIK_RULE_CALLBACK(EprReferenceMarker,        EprReferenceMarkerValue,   Needle(element))
TORVIK_TEXT_CALLBACK(FuelTemperature,           FuelTemperatureText,       Text(element))
TORVIK_TEXT_CALLBACK(TotalFuelTenthsDigit,      TotalFuelTenthsDigitText,  Text(element))
TORVIK_TEXT_CALLBACK(TotalFuelWholePart,        TotalFuelWholePartText,    Text(element))
TORVIK_TEXT_CALLBACK(EgtReadout,                EgtReadoutText,            EgtCelsius(Text(element)))
TORVIK_TEXT_CALLBACK(N1TenthsDigit,             N1N2TenthsDigitText,       Text(element))
TORVIK_TEXT_CALLBACK(N1WholePart,               N1N2WholePartText,         Text(element))
// clang-format on
double TORVIK_CALL ReverserLabel(GaugeElement* element) {
    // The rule gives a fixed text with its colour, not a number to format, so this callback writes
    // both into the element itself.
    const LabelText label = ReverserLabelText(Text(element));
    // The text is an argument, not the format, so a percent sign in a label would print as itself.
    WriteElementText(AsString(element), "%s", label.text);
    // Set at every drawing, so the previous label's colour cannot stay on when the text changes.
    AsString(element)->text_colour = label.colour;
    return Text(element);
}
// clang-format off
TORVIK_TEXT_CALLBACK(EprDecimals,               EprDecimalsText,           Text(element))
TORVIK_TEXT_CALLBACK(EprUnitsDigit,             EprUnitsDigitText,         Text(element))
TORVIK_RULE_CALLBACK(EgtPointerPart1,           EgtPointerPart1Rotation,   EgtCelsius(Sprite(element, kRotation)))
TORVIK_RULE_CALLBACK(EgtPointerPart2,           EgtPointerPart2Rotation,   EgtCelsius(Sprite(element, kRotation)))
TORVIK_RULE_CALLBACK(EgtPointerPart3,           EgtPointerPart3Rotation,   EgtCelsius(Sprite(element, kRotation)))
TORVIK_RULE_CALLBACK(RightEgtExceedancePicture, EgtExceedance,             Engine().egt_band_right, element)
TORVIK_RULE_CALLBACK(LeftEgtExceedancePicture,  EgtExceedance,             Engine().egt_band_left, element)
TORVIK_RULE_CALLBACK(RightEgtExceedanceHold,    HoldEgt,                   Engine().egt_right, element)
TORVIK_RULE_CALLBACK(LeftEgtExceedanceHold,     HoldEgt,                   Engine().egt_left, element)
TORVIK_RULE_CALLBACK(N1ArcFirstHalf,            N1N2ArcFirstHalfRotation,  Sprite(element, kRotation))
TORVIK_RULE_CALLBACK(N1ArcSecondHalf,           N1N2ArcSecondHalfRotation, Sprite(element, kRotation))
TORVIK_RULE_CALLBACK(N1ExceedancePicture,       N1N2ExceedanceFrame,       Icon(element))
TORVIK_RULE_CALLBACK(RightN1ExceedanceHold,     HoldN1N2,                  Engine().n1_right, element)
TORVIK_RULE_CALLBACK(LeftN1ExceedanceHold,      HoldN1N2,                  Engine().n1_left, element)
TORVIK_RULE_CALLBACK(EprArcFirstHalf,           EprArcFirstHalfRotation,   Sprite(element, kRotation))
TORVIK_RULE_CALLBACK(EprArcSecondHalf,          EprArcSecondHalfRotation,  Sprite(element, kRotation))
TORVIK_RULE_CALLBACK(EprExceedancePicture,      EprExceedanceFrame,        Icon(element))
TORVIK_RULE_CALLBACK(RightEprExceedanceHold,    HoldEpr,                   Engine().epr_right, element)
TORVIK_RULE_CALLBACK(LeftEprExceedanceHold,     HoldEpr,                   Engine().epr_left, element)
// clang-format on
// The flap and gear indications read several shared words besides their source.
double TORVIK_CALL FlapLeverLabel(GaugeElement* element) {
    // The first argument is a reference: drawing this label stores the lever setting that
    // FlapPositionLabel compares against. If the position label is drawn first, it still sees the
    // setting of the previous drawing. In return, the blanking here uses the flap position which
    // that label last stored.
    return FlapLeverLabelPicture(Panel().flap_setting_deg, Panel().engine_display_tick, Engine().flaps_and_gear,
                                 Icon(element), Eicas().le_flaps_pct);
}
double TORVIK_CALL FlapPositionLabel(GaugeElement* element) {
    // Takes the lever setting by value and leaves the flap position in the state. Both labels pass
    // the same FlapGearState and so step one blanking hold, not a count each.
    return FlapPositionLabelPicture(Panel().flap_setting_deg, Panel().engine_display_tick, Engine().flaps_and_gear,
                                    Icon(element), Eicas().le_flaps_pct);
}
double TORVIK_CALL FlapPositionBar(GaugeElement* element) {
    // Takes no hold and no tick, so the bar is not blanked with the labels; with the flaps up it
    // rests at 16382.
    return FlapPositionBarPosition(MovingImageVertical(element), Eicas().le_flaps_pct);
}
double TORVIK_CALL GearIndicator(GaugeElement* element) {
    // Steps the gear's own hold inside the shared state, so extending the flaps does not bring
    // back a blanked gear picture.
    return GearIndicatorPicture(Panel().engine_display_tick, Engine().flaps_and_gear, Icon(element));
}

// Secondary page.
// clang-format off
TORVIK_RULE_CALLBACK(N2ArcFirstHalf,            N1N2ArcFirstHalfRotation,  Sprite(element, kRotation))
TORVIK_RULE_CALLBACK(N2ArcSecondHalf,           N1N2ArcSecondHalfRotation, Sprite(element, kRotation))
TORVIK_RULE_CALLBACK(N2ExceedancePicture,       N1N2ExceedanceFrame,       Icon(element))
TORVIK_RULE_CALLBACK(RightN2ExceedanceHold,     HoldN1N2,                  ModuleN2ExceedanceHolds().right, element)
TORVIK_RULE_CALLBACK(LeftN2ExceedanceHold,      HoldN1N2,                  ModuleN2ExceedanceHolds().left, element)
TORVIK_TEXT_CALLBACK(N2TenthsDigit,             N1N2TenthsDigitText,       Text(element))
TORVIK_TEXT_CALLBACK(N2WholePart,               N1N2WholePartText,         Text(element))
TORVIK_TEXT_CALLBACK(FuelFlowTenthsDigit,       FuelFlowTenthsDigitText,   Text(element))
TORVIK_TEXT_CALLBACK(FuelFlowWholePart,         FuelFlowWholePartText,     Text(element))
TORVIK_TEXT_CALLBACK(OilPressureReadout,        OilPressureText,           Text(element))
TORVIK_RULE_CALLBACK(OilPressureBar,            OilPressureBarPosition,    SliderVertical(element))
TORVIK_TEXT_CALLBACK(OilTemperatureReadout,     OilTemperatureText,        Text(element))
TORVIK_RULE_CALLBACK(OilTemperatureBar,         OilTemperatureBarPosition, SliderVertical(element))
TORVIK_TEXT_CALLBACK(OilQuantityReadout,        OilQuantityText,           Text(element))
TORVIK_TEXT_CALLBACK(VibrationReadout,          VibrationText,             Text(element))
TORVIK_RULE_CALLBACK(VibrationBar,              VibrationBarPosition,      SliderVertical(element))
// clang-format on
