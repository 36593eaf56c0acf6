/*
 * Joins each light, legend and knob to its picture rule: the callbacks gather the current
 * readings, and the rule functions they call return the picture value. Control words come from the
 * same overhead and panel state that the mouse handlers change, so a click shows at the next
 * drawing without a copy being passed. Drawing also writes state, since the crossfeed reading is
 * kept there for later drawings.
 */
#include "gauges/overhead/oh_elements.h"

#include "gauges/overhead/oh_state.h"
#include "gauges/overhead/oh_variables.h"
#include "gauges/overhead/overhead_lights.h"
#include "module/host_services.h"
#include "module/lighting_callbacks.h"
#include "state/panel_state.h"

double OhLightingPower() { return Panel().records.ap_lighting_power; }

double LegendConditionValue(GaugeElement* element, LegendCondition condition) {
    if (condition == LegendCondition::kElementValue) return ElementValue(element);
    // The crossfeed valve is read at every drawing; a failed evaluation keeps the last reading.
    double& reading = Overhead().crossfeed_reading;
    // The evaluation writes through the pointer into gauge state; a fresh local variable here
    // would lose the fallback value.
    ExecuteCalculatorCode("(A:FUEL CROSS FEED, bool)", &reading);
    return reading;
}

// Chosen over the other overload by the type of the template argument; the element is ignored
// because the switch word alone is the condition.
double LegendConditionValue(GaugeElement*, OverheadSwitch condition) {
    return SwitchWord(Overhead().controls, condition);
}

double LegendDayFor(double condition) { return LegendDayPicture(Panel().backlight_on, condition); }

double LegendLitFor(double condition) { return LegendLitPicture(Panel().backlight_on, condition); }

double KnobDayFor(OverheadSelector selector) {
    return KnobDayPicture(Panel().night_artwork, SelectorWord(Panel().apu_selector, Overhead().controls, selector));
}

double KnobNightFor(OverheadSelector selector) {
    return KnobNightPicture(Panel().night_artwork, SelectorWord(Panel().apu_selector, Overhead().controls, selector));
}

// Follows the backlight word, where the day and night knobs follow the artwork word.
double KnobBacklitFor(OverheadSelector selector) {
    return KnobBacklitPicture(Panel().backlight_on, SelectorWord(Panel().apu_selector, Overhead().controls, selector));
}

double FuelPressLightFor(GaugeElement* element, double limit) {
    return FuelPressLightPicture(ElementValue(element), limit, OhLightingPower());
}

double ExtPowerLightFor(ExtPowerSource source) {
    const PanelState& panel = Panel();
    // These words are set by the external power logic; here they are only read.
    const int32_t word = source == ExtPowerSource::kPrimary ? panel.ext_power_primary_lit : panel.ext_power_secondary_lit;
    return ExtPowerLightPicture(word, OhLightingPower());
}

double EngineFaultLightFor(GaugeElement* element, EngineSide side) {
    EngineRunningCopies& copies = Overhead().engine_running;
    // This kept copy is also what the hydraulic pump logic takes as its engine reading, so a
    // change to it reaches beyond the light.
    double& copy = side == EngineSide::kLeft ? copies.left_engine_running_copy : copies.right_engine_running_copy;
    return EngineFaultLightPicture(ElementValue(element), copy, OhLightingPower());
}

double DriveLightFor(EngineSide side) {
    // The engine's running value from the gauge's own records, not the element's source.
    const ModuleVar& engine =
        side == EngineSide::kLeft ? oh_variables.left_engine_running : oh_variables.right_engine_running;
    return DriveLightPicture(engine.value);
}

double PackOffLightFor(GaugeElement* element, OverheadSwitch pack) {
    return PackOffLightPicture(ElementValue(element), SwitchWord(Overhead().controls, pack));
}

double TORVIK_CALL PoweredWhenZero(GaugeElement* element) {
    return PoweredWhenZeroPicture(ElementValue(element), OhLightingPower());
}

double TORVIK_CALL PressureFault(GaugeElement* element) {
    return PressureFaultPicture(ElementValue(element), OhLightingPower());
}

double TORVIK_CALL OffWhenZero(GaugeElement* element) { return OffWhenZeroPicture(ElementValue(element)); }

// Its source is not read: the light follows the APU knob and the bleed switch.
double TORVIK_CALL ApuBleedOffLight(GaugeElement*) {
    return ApuBleedOffLightPicture(Panel().apu_selector, Overhead().controls.apu_bleed_on);
}
