/*
 * Supplies the callbacks behind the lower display's own elements. Each takes its input from the
 * element's source, the gauge's shared variables, the panel state or a calculator expression
 * evaluated on the spot, passes it to a rule function, and returns a picture number or position,
 * or writes text through Show. Two pieces of state in Eicas2() pass between elements: the exit
 * flags and the gear door timer. The exit pictures must therefore run before the door mode marks,
 * and the left main gear door before the other two doors.
 */
#include "gauges/lower_eicas/eicas2_elements.h"

#include "gauges/eicas/readout_display.h"
#include "gauges/lower_eicas/door_pictures.h"
#include "gauges/lower_eicas/eicas2_state.h"
#include "gauges/lower_eicas/eicas2_variables.h"
#include "gauges/lower_eicas/electrical_pictures.h"
#include "gauges/lower_eicas/flight_control_positions.h"
#include "gauges/lower_eicas/fuel_synoptic.h"
#include "gauges/lower_eicas/gear_door_timer.h"
#include "gauges/lower_eicas/hydraulic_readouts.h"
#include "gauges/lower_eicas/status_readouts.h"
#include "module/element_source.h"
#include "module/host_services.h"
#include "module/lighting_callbacks.h"
#include "module/pictures.h"
#include "platform/platform.h"
#include "state/panel_state.h"

using namespace eicas_elements;
using namespace element_source;

namespace eicas2 {

namespace {
// The position in the array is the exit number in the expression, counted from 0; the hydraulic
// quantities below count from 1.
constexpr const char* kExitOpen[kExitCount] = {"(A:EXIT OPEN:0,bool)", "(A:EXIT OPEN:1,bool)", "(A:EXIT OPEN:2,bool)",
                                               "(A:EXIT OPEN:3,bool)"};
constexpr const char* kLeftAileron = "(A:AILERON LEFT DEFLECTION PCT, percent)";
constexpr const char* kRightAileron = "(A:AILERON RIGHT DEFLECTION PCT, percent)";
// Despite the constant's name, the simulator gives indicated or true airspeed here, depending on
// its own setting.
constexpr const char* kIndicatedAirspeed = "(A:Airspeed select indicated or true,knots)";
constexpr const char* kElevator = "(A:ELEVATOR DEFLECTION PCT, percent)";
constexpr const char* kRudder = "(A:RUDDER DEFLECTION PCT, percent)";
constexpr const char* kRudderTrim = "(A:Rudder Trim Pct, percent)";
constexpr const char* kCrossfeed = "(A:FUEL CROSS FEED, bool)";
constexpr const char* kHydraulicQuantity1 = "(A:ENG HYDRAULIC QUANTITY:1, percent)";
// Also the input of the APU oil quantity and crew oxygen readouts on the STAT page.
constexpr const char* kHydraulicQuantity2 = "(A:ENG HYDRAULIC QUANTITY:2, percent)";
constexpr const char* kHydraulicQuantity3 = "(A:ENG HYDRAULIC QUANTITY:3, percent)";

// Each drawing evaluates afresh; an expression the host cannot evaluate reads 0.
double Evaluate(const char* expression) {
    // The outcome of the call is not checked, so this zero is what remains on failure; an exit,
    // for example, then shows as closed.
    double value = 0;
    ExecuteCalculatorCode(expression, &value);
    return value;
}

// The common last step of the text elements: the rule function has already chosen the text, colour
// and return value.
double Show(GaugeElement* element, const SynopticText& readout) {
    StringElement* text = AsString(element);
    // The text goes in as an argument, not as the format, so a percent sign in it is printed as it
    // stands.
    WriteElementText(text, "%s", readout.text);
    // Without recolour the element keeps its present colour, which may come from an earlier
    // drawing.
    if (readout.recolour) text->text_colour = readout.colour;
    return readout.result;
}

// The number indexes the expressions before ExitPictureFrame checks its range, so callers must
// pass 0 to 3.
double ExitPicture(int32_t exit) { return ExitPictureFrame(Eicas2().exits, exit, Evaluate(kExitOpen[exit])); }
}  // namespace

double TORVIK_CALL Exit0Picture(GaugeElement*) { return ExitPicture(0); }
double TORVIK_CALL Exit1Picture(GaugeElement*) { return ExitPicture(1); }
double TORVIK_CALL Exit2Picture(GaugeElement*) { return ExitPicture(2); }
double TORVIK_CALL Exit3Picture(GaugeElement*) { return ExitPicture(3); }
// Run before the exit pictures, this would see the flags of the previous drawing.
double TORVIK_CALL DoorModeMarks(GaugeElement* element) { return DoorModeMarksFrame(Eicas2().exits, Icon(element)); }

double TORVIK_CALL ApuGeneratorNetwork(GaugeElement* element) {
    return ApuNetworkFrame(Icon(element), Panel().apu_running);
}
// Serves volts and amps alike; only the source in the table row differs.
double TORVIK_CALL BatteryReadout(GaugeElement* element) { return Show(element, BatteryReadoutText(Text(element))); }

double TORVIK_CALL SpoilerPanels(GaugeElement* element) { return SpoilerPosition(MovingImageVertical(element)); }
double TORVIK_CALL LeftOutboardAileronBar(GaugeElement*) {
    // The outboard ailerons also depend on airspeed, while the flaperons take the deflection
    // alone. Neither reads the source given in its row.
    return LeftOutboardAileron(Evaluate(kLeftAileron), Evaluate(kIndicatedAirspeed));
}
double TORVIK_CALL LeftFlaperonBar(GaugeElement*) { return LeftFlaperon(Evaluate(kLeftAileron)); }
double TORVIK_CALL RightFlaperonBar(GaugeElement*) { return RightFlaperon(Evaluate(kRightAileron)); }
double TORVIK_CALL RightOutboardAileronBar(GaugeElement*) {
    return RightOutboardAileron(Evaluate(kRightAileron), Evaluate(kIndicatedAirspeed));
}
// Both elevator pointers share this callback and so move together.
double TORVIK_CALL ElevatorBar(GaugeElement*) { return ElevatorPosition(Evaluate(kElevator)); }
double TORVIK_CALL RudderBar(GaugeElement*) { return RudderPosition(Evaluate(kRudder)); }
double TORVIK_CALL StabilizerReadout(GaugeElement* element) { return Show(element, StabilizerText(Text(element))); }
double TORVIK_CALL RudderTrimReadout(GaugeElement* element) {
    return Show(element, RudderTrimText(Evaluate(kRudderTrim)));
}
double TORVIK_CALL HydraulicLossOverlay(GaugeElement*) {
    return HydraulicLossOverlayFrame(eicas2_variables.left_hydraulic_pressure.value,
                                     eicas2_variables.right_hydraulic_pressure.value,
                                     eicas2_variables.centre_hydraulic_pressure.value);
}

double TORVIK_CALL LeftTankPumps(GaugeElement* element) {
    // The pumps combine the element's own source with the engine drive; the feed line follows the
    // drive alone.
    return TankPumpsFrame(Icon(element), eicas2_variables.left_engine_drive.value);
}
double TORVIK_CALL LeftEngineFeedLine(GaugeElement*) {
    return LitWhenNonZeroPicture(eicas2_variables.left_engine_drive.value);
}
double TORVIK_CALL RightTankPumps(GaugeElement* element) {
    return TankPumpsFrame(Icon(element), eicas2_variables.right_engine_drive.value);
}
double TORVIK_CALL RightEngineFeedLine(GaugeElement*) {
    return LitWhenNonZeroPicture(eicas2_variables.right_engine_drive.value);
}
double TORVIK_CALL Crossfeed(GaugeElement*) {
    return CrossfeedFrame(Evaluate(kCrossfeed), eicas2_variables.left_engine_drive.value,
                          eicas2_variables.right_engine_drive.value);
}
double TORVIK_CALL ApuFeedLine(GaugeElement*) { return Panel().apu_running != 0 ? 0 : kHiddenPicture; }
double TORVIK_CALL TankQuantity(GaugeElement* element) { return Show(element, TankQuantityText(Text(element))); }
double TORVIK_CALL FuelTemperatureReadout(GaugeElement* element) {
    return Show(element, FuelPageTemperatureText(Text(element)));
}
double TORVIK_CALL TotalFuelReadout(GaugeElement* element) { return Show(element, TotalFuelText(Text(element))); }

double TORVIK_CALL LeftMainGearDoor(GaugeElement* element) {
    // The only door callback that passes the clock, in milliseconds, and so moves the timer on;
    // the other two just show the state it left.
    return LeftMainDoorFrame(Eicas2().gear_doors, Icon(element), platform::Milliseconds());
}
double TORVIK_CALL RightMainGearDoor(GaugeElement*) { return DoorInTransitFrame(Eicas2().gear_doors.right_main_door); }
double TORVIK_CALL NoseGearDoor(GaugeElement*) { return DoorInTransitFrame(Eicas2().gear_doors.nose_door); }

double TORVIK_CALL SystemPressurised(GaugeElement* element) { return SystemPressurisedFrame(Icon(element)); }
double TORVIK_CALL HydraulicPressureReadout(GaugeElement* element) {
    return Show(element, HydraulicPressureText(Text(element)));
}
double TORVIK_CALL HydraulicQuantity1(GaugeElement* element) {
    return Show(element, HydraulicQuantityText(Evaluate(kHydraulicQuantity1)));
}
double TORVIK_CALL HydraulicQuantity3(GaugeElement* element) {
    return Show(element, HydraulicQuantityText(Evaluate(kHydraulicQuantity3)));
}
double TORVIK_CALL HydraulicQuantity2(GaugeElement* element) {
    return Show(element, HydraulicQuantityText(Evaluate(kHydraulicQuantity2)));
}
double TORVIK_CALL ApuRpmReadout(GaugeElement* element) { return Show(element, ApuRpmText(Panel().apu_rpm_pct)); }
// Speed, EGT, oil pressure and oil temperature are all worked out from the one APU speed in the
// panel state.
double TORVIK_CALL ApuEgtReadout(GaugeElement* element) { return Show(element, ApuEgtText(Panel().apu_rpm_pct)); }
double TORVIK_CALL ApuOilPressureReadout(GaugeElement* element) {
    return Show(element, ApuOilPressureText(Panel().apu_rpm_pct));
}
double TORVIK_CALL ApuOilTemperatureReadout(GaugeElement* element) {
    return Show(element, ApuOilTemperatureText(Panel().apu_rpm_pct));
}
double TORVIK_CALL ApuOilQuantityReadout(GaugeElement* element) {
    return Show(element, ApuOilQuantityText(Evaluate(kHydraulicQuantity2)));
}
double TORVIK_CALL CrewOxygenReadout(GaugeElement* element) {
    return Show(element, CrewOxygenText(Evaluate(kHydraulicQuantity2)));
}

}  // namespace eicas2
