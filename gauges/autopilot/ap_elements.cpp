/*
 * Connects the autopilot panel's elements to the rules that decide what they show. A callback
 * gathers its inputs from the shared panel state, the autopilot's own state, the ap_variables
 * records and the element's own value or texts, passes them to a rule and returns the rule's
 * number. The window callbacks also write a text into their element on the way. Both states
 * outlive the call, so what is kept there by one callback, such as the speed mode, is what the
 * next one works from.
 */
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

// Each callback hands its rule the panel state's words; only the callbacks hold the whole state.
namespace {
using element_source::AsString;
using element_source::Text;

// The element must be a string element, since it is treated as one without a check here. The value
// returned is the rule's result, which is separate from the number written into the text.
double Show(GaugeElement* element, const WindowText& text) {
    WriteElementText(AsString(element), text.format, text.number);
    return text.result;
}

// The words are filled by position, so their order here must match the order of the fields in
// VerticalPathWords.
VerticalPathWords VerticalPath(const PanelState& panel) {
    return {panel.alt_hold_engaged, panel.vnav_engaged, panel.flch_engaged};
}

// Brings the speed mode up to date with the two hold records. SpeedWindow and SpeedModeLabel both
// call it before they read the mode, so the window and its label agree whichever of them is
// evaluated first.
void FollowSpeedHoldRecords(SpeedModeState& mode) {
    FollowSpeedHolds(mode, ap_variables.airspeed_hold.value, ap_variables.mach_hold.value);
}
}  // namespace

double TORVIK_CALL SpeedWindow(GaugeElement* element) {
    SpeedModeState& mode = Autopilot().speed_mode;
    FollowSpeedHoldRecords(mode);
    // This window hands its rule two of the element's texts, where the other windows hand over
    // one; the rule's answer carries the format to write.
    return Show(element, SpeedWindowText(Panel().vnav_speed, mode, Text(element, 0), Text(element, 1)));
}

double TORVIK_CALL HeadingWindow(GaugeElement* element) {
    const PanelState& panel = Panel();
    return Show(element, HeadingWindowText({panel.hdg_hold_engaged, panel.mcp_heading}, Text(element, 0)));
}

double TORVIK_CALL VsWindow(GaugeElement* element) {
    PanelState& panel = Panel();
    return Show(element, VsWindowText(panel.mcp_vs, VerticalPath(panel), Text(element, 0)));
}

double TORVIK_CALL AltitudeWindow(GaugeElement* element) {
    const PanelState& panel = Panel();
    return Show(element, AltitudeWindowText(VerticalPath(panel), panel.mcp_altitude, Text(element, 0)));
}

double TORVIK_CALL AltHoldLight(GaugeElement*) {
    PanelState& panel = Panel();
    // The vertical speed goes in beside the two hold words, and it is the same panel word that
    // VsWindow shows.
    const AltHoldLightWords words{panel.alt_hold_engaged, panel.vnav_engaged, panel.mcp_vs};
    return AltHoldLightPicture(panel.flch_engaged, Autopilot().mode_lights, words, ap_variables.altitude_hold.value);
}

double TORVIK_CALL HdgHoldLight(GaugeElement*) { return HdgHoldLightPicture(Panel().hdg_hold_engaged); }

double TORVIK_CALL VsLight(GaugeElement* element) {
    const PanelState& panel = Panel();
    return VsLightPicture(panel.vnav_engaged, panel.flch_engaged, ElementValue(element),
                          ap_variables.altitude_hold.value);
}

double TORVIK_CALL AppLight(GaugeElement* element) {
    return AppLightPicture(Panel().loc_engaged, ElementValue(element));
}

double TORVIK_CALL LocLight(GaugeElement*) { return LocLightPicture(Panel().loc_engaged); }

double TORVIK_CALL AtLight(GaugeElement* element) {
    return AtLightPicture(ElementValue(element), ap_variables.autothrottle_active.value);
}

double TORVIK_CALL VnavLight(GaugeElement*) { return VnavLightPicture(Panel().vnav_engaged); }

double TORVIK_CALL FlchLight(GaugeElement*) { return FlchLightPicture(Panel().flch_engaged); }

double TORVIK_CALL LnavLight(GaugeElement* element) {
    PanelState& panel = Panel();
    return LnavLightPicture(panel.nav_hold_light_value, {panel.lnav_mode, panel.radio_altitude}, ElementValue(element));
}

// Shares the disconnect alert state and ap_tick with AtArmSwitch, but has an alert word of its own
// and is given no sounds. A change to how either rule uses the shared two can reach the other.
double TORVIK_CALL ApLight(GaugeElement* element) {
    PanelState& panel = Panel();
    return ApLightPicture(panel.autopilot_disconnect_alert, Autopilot().disconnect_alerts, panel.ap_tick,
                          ElementValue(element));
}

double TORVIK_CALL SpeedModeLabel(GaugeElement*) {
    SpeedModeState& mode = Autopilot().speed_mode;
    FollowSpeedHoldRecords(mode);
    return SpeedModeLabelPicture(Panel().vnav_speed, mode);
}

double TORVIK_CALL AtArmSwitch(GaugeElement* element) {
    PanelState& panel = Panel();
    // Pairs the warning sound with the panel's alerts_enabled word, so that the rule has the gate
    // at hand together with the sound.
    const GatedAlert warning{panel.alerts_enabled, panel.sounds.snd_atwarn};
    return AtArmSwitchPicture(panel.autothrottle_disconnect_alert, Autopilot().disconnect_alerts, panel.ap_tick,
                              panel.night_artwork, warning, ElementValue(element), AlertSounds());
}

double TORVIK_CALL FdSwitchDay(GaugeElement* element) {
    PanelState& panel = Panel();
    return FdSwitchDayPicture(panel.fd_switch_value, panel.night_artwork, ElementValue(element));
}

double TORVIK_CALL FdSwitchNight(GaugeElement* element) {
    PanelState& panel = Panel();
    return FdSwitchNightPicture(panel.fd_switch_value, panel.night_artwork, ElementValue(element));
}

double TORVIK_CALL BankLimitDay(GaugeElement*) {
    BankLimitState& bank_limit = Autopilot().bank_limit;
    // A failed evaluation leaves the last reading in place.
    double max_bank_deg = bank_limit.max_bank_deg;
    // The variable is passed by address and already holds the stored reading: if that is 25 and
    // the evaluation fails, the rule is given 25 again.
    ExecuteCalculatorCode("(A:AUTOPILOT MAX BANK,degrees)", &max_bank_deg);
    return BankLimitDayPicture(Panel().night_artwork, bank_limit, max_bank_deg, HostEvents());
}

// Evaluates nothing itself: it works from the bank limit state it shares with BankLimitDay, the
// callback that asks the host for the value.
double TORVIK_CALL BankLimitNight(GaugeElement*) {
    return BankLimitNightPicture(Panel().night_artwork, Autopilot().bank_limit);
}
