#include "gauges/autopilot/ap_elements.h"

#include "gauges/autopilot/ap_state.h"
#include "gauges/autopilot/ap_variables.h"
#include "gauges/autopilot/bank_limit.h"
#include "gauges/autopilot/disconnect_alerts.h"
#include "gauges/autopilot/flight_director_switches.h"
#include "gauges/autopilot/mode_lights.h"
#include "gauges/autopilot/number_windows.h"
#include "gauges/autopilot/speed_mode.h"
#include "module/effects.h"
#include "module/element_source.h"
#include "module/element_text.h"
#include "module/host_services.h"
#include "module/lighting_callbacks.h"
#include "state/panel_state.h"

namespace {
using element_source::AsString;
using element_source::Text;

double Show(GaugeElement* element, const WindowText& text) {
    WriteElementText(AsString(element), text.format, text.number);
    return text.result;
}

void FollowSpeedHoldRecords(SpeedModeState& mode) {
    FollowSpeedHolds(mode, ap_variables.airspeed_hold.value, ap_variables.mach_hold.value);
}
}  // namespace

double TORVIK_CALL SpeedWindow(GaugeElement* element) {
    SpeedModeState& mode = Autopilot().speed_mode;
    FollowSpeedHoldRecords(mode);
    return Show(element, SpeedWindowText(Panel(), mode, Text(element, 0), Text(element, 1)));
}

double TORVIK_CALL HeadingWindow(GaugeElement* element) {
    return Show(element, HeadingWindowText(Panel(), Text(element, 0)));
}

double TORVIK_CALL VsWindow(GaugeElement* element) { return Show(element, VsWindowText(Panel(), Text(element, 0))); }

double TORVIK_CALL AltitudeWindow(GaugeElement* element) {
    return Show(element, AltitudeWindowText(Panel(), Text(element, 0)));
}

double TORVIK_CALL AltHoldLight(GaugeElement*) {
    return AltHoldLightPicture(Panel(), Autopilot().mode_lights, ap_variables.altitude_hold.value);
}

double TORVIK_CALL HdgHoldLight(GaugeElement*) { return HdgHoldLightPicture(Panel()); }

double TORVIK_CALL VsLight(GaugeElement* element) {
    return VsLightPicture(Panel(), ElementValue(element), ap_variables.altitude_hold.value);
}

double TORVIK_CALL AppLight(GaugeElement* element) { return AppLightPicture(Panel(), ElementValue(element)); }

double TORVIK_CALL LocLight(GaugeElement*) { return LocLightPicture(Panel()); }

double TORVIK_CALL AtLight(GaugeElement* element) {
    return AtLightPicture(ElementValue(element), ap_variables.autothrottle_active.value);
}

double TORVIK_CALL VnavLight(GaugeElement*) { return VnavLightPicture(Panel()); }

double TORVIK_CALL FlchLight(GaugeElement*) { return FlchLightPicture(Panel()); }

double TORVIK_CALL LnavLight(GaugeElement* element) { return LnavLightPicture(Panel(), ElementValue(element)); }

double TORVIK_CALL ApLight(GaugeElement* element) {
    return ApLightPicture(Panel(), Autopilot().disconnect_alerts, ElementValue(element));
}

double TORVIK_CALL SpeedModeLabel(GaugeElement*) {
    SpeedModeState& mode = Autopilot().speed_mode;
    FollowSpeedHoldRecords(mode);
    return SpeedModeLabelPicture(Panel(), mode);
}

double TORVIK_CALL AtArmSwitch(GaugeElement* element) {
    return AtArmSwitchPicture(Panel(), Autopilot().disconnect_alerts, ElementValue(element), AlertSounds());
}

double TORVIK_CALL FdSwitchDay(GaugeElement* element) { return FdSwitchDayPicture(Panel(), ElementValue(element)); }

double TORVIK_CALL FdSwitchNight(GaugeElement* element) {
    return FdSwitchNightPicture(Panel(), ElementValue(element));
}

double TORVIK_CALL BankLimitDay(GaugeElement*) {
    BankLimitState& bank_limit = Autopilot().bank_limit;
    // A failed evaluation leaves the last reading in place.
    double max_bank_deg = bank_limit.max_bank_deg;
    ExecuteCalculatorCode("(A:AUTOPILOT MAX BANK,degrees)", &max_bank_deg);
    return BankLimitDayPicture(Panel(), bank_limit, max_bank_deg, HostEvents());
}

double TORVIK_CALL BankLimitNight(GaugeElement*) { return BankLimitNightPicture(Panel(), Autopilot().bank_limit); }
