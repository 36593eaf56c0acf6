/*
 * Turns mouse clicks on the panel into calls of the autopilot's rules. A handler picks the panel
 * words its rule needs, adds the gauge's own state, the latest readings or the event sink where
 * the rule takes them, and reports the click as handled. Knob clicks differ only in step or
 * direction, so they go through shared helpers, while each push button calls its rule directly.
 * Clicks and the gauge callback work on the same panel and autopilot state, so what a click
 * changes is what the next frame's steps start from.
 */
#include "gauges/autopilot/ap_mouse.h"

#include "gauges/autopilot/ap_state.h"
#include "gauges/autopilot/ap_variables.h"
#include "gauges/autopilot/bank_limit.h"
#include "gauges/autopilot/disconnect_alerts.h"
#include "gauges/autopilot/knobs.h"
#include "gauges/autopilot/mode_buttons.h"
#include "gauges/autopilot/panel_mode_words.h"
#include "module/effects.h"
#include "state/panel_state.h"

// The handlers read the records as the gauge's last service-6 call looked them up.
// Each handler hands its rule the panel state's words; only the handlers hold the whole state.
namespace {
// Built anew for each click, so a button that captures the present heading or altitude gets the
// value of the last look-up.
ModeButtonInputs ButtonInputs() {
    ModeButtonInputs inputs;
    inputs.nav_source_flag = ap_variables.nav_source_flag.value;
    inputs.present_heading_deg = ap_variables.present_heading_deg.value;
    inputs.present_altitude_ft = ap_variables.present_altitude_ft.value;
    return inputs;
}

// The hold flags travel with the values so that a knob rule can tell which holds the simulator
// reports as on.
KnobInputs KnobReadings() {
    KnobInputs inputs;
    inputs.present_heading_deg = ap_variables.present_heading_deg.value;
    inputs.present_altitude_ft = ap_variables.present_altitude_ft.value;
    inputs.altitude_hold = ap_variables.altitude_hold.value;
    inputs.target_airspeed_kt = ap_variables.target_airspeed_kt.value;
    inputs.airspeed_hold = ap_variables.airspeed_hold.value;
    inputs.mach_hold = ap_variables.mach_hold.value;
    return inputs;
}

// Returned by every handler whatever its rule did, so a click that changes nothing still counts as
// handled.
constexpr int32_t kHandled = 1;

// The step is signed, in degrees: -10 turns the selected heading down by ten. Bringing the result
// into range is left to HeadingStep, as nothing is limited here.
int32_t Heading(int32_t step) {
    PanelState& panel = Panel();
    HeadingStep(panel.mcp_heading, panel.hdg_hold_engaged, step, KnobReadings(), HostEvents());
    return kHandled;
}

// The step is signed, in feet, and reaches the rule unclamped. The knob state is passed too,
// because it has to last from one click to the next.
int32_t Altitude(int32_t step) {
    PanelState& panel = Panel();
    // Taken at the moment of the click, so the rule sees the altitude hold and vertical speed
    // modes as the last click or frame left them.
    const AltitudeKnobWords words{panel.alt_hold_engaged, panel.vs_engaged};
    AltitudeStep(panel.mcp_altitude, words, Autopilot().knobs, step, KnobReadings(), HostEvents());
    return kHandled;
}

// Takes no readings, unlike the knob below: the rule has only the speed word, the speed mode and
// the direction to go by.
int32_t SpeedWindowSteps(StepDirection direction) {
    SpeedWindowStep(Panel().vnav_speed, Autopilot().speed_mode, direction, HostEvents());
    return kHandled;
}

// Only the direction is passed, so the size of a step is settled in SpeedKnobStep and not by the
// handler's name. The readings give it the target airspeed and the airspeed and Mach hold flags.
int32_t SpeedKnobSteps(StepDirection direction) {
    SpeedKnobStep(Panel().vnav_speed, Autopilot().speed_mode, direction, KnobReadings(), HostEvents());
    return kHandled;
}

// The selector position lives in the gauge's own state, not the panel's, and the bank limit
// pictures draw from that same state.
int32_t BankLimit(StepDirection direction) {
    BankLimitStep(Autopilot().bank_limit, direction, HostEvents());
    return kHandled;
}
}  // namespace

int32_t TORVIK_CALL HeadingStepDown10(const ClickPoint*, uint32_t) { return Heading(-10); }
int32_t TORVIK_CALL HeadingStepUp10(const ClickPoint*, uint32_t) { return Heading(10); }
int32_t TORVIK_CALL HeadingStepDown1(const ClickPoint*, uint32_t) { return Heading(-1); }
int32_t TORVIK_CALL HeadingStepUp1(const ClickPoint*, uint32_t) { return Heading(1); }

// Needs no readings: the heading to select is already in the window word. The hold button below is
// also given the present heading.
int32_t TORVIK_CALL HdgSelPushClick(const ClickPoint*, uint32_t) {
    PanelState& panel = Panel();
    HdgSelPush(HeadingModes(panel), panel.mcp_heading, HostEvents());
    return kHandled;
}

int32_t TORVIK_CALL HdgHoldPushClick(const ClickPoint*, uint32_t) {
    PanelState& panel = Panel();
    HdgHoldPush(HeadingModes(panel), panel.mcp_heading, ButtonInputs(), HostEvents());
    return kHandled;
}

int32_t TORVIK_CALL AltitudeStepDown1000(const ClickPoint*, uint32_t) { return Altitude(-1000); }
int32_t TORVIK_CALL AltitudeStepUp1000(const ClickPoint*, uint32_t) { return Altitude(1000); }
int32_t TORVIK_CALL AltitudeStepDown100(const ClickPoint*, uint32_t) { return Altitude(-100); }
int32_t TORVIK_CALL AltitudeStepUp100(const ClickPoint*, uint32_t) { return Altitude(100); }

// Works from the altitude already in the window, whereas the hold button below also gets the
// present altitude through ButtonInputs.
int32_t TORVIK_CALL AltKnobPushClick(const ClickPoint*, uint32_t) {
    PanelState& panel = Panel();
    AltKnobPush(VerticalModes(panel), panel.mcp_altitude, HostEvents());
    return kHandled;
}

int32_t TORVIK_CALL AltHoldPushClick(const ClickPoint*, uint32_t) {
    PanelState& panel = Panel();
    AltHoldPush(VerticalModes(panel), panel.mcp_altitude, ButtonInputs(), HostEvents());
    return kHandled;
}

// LOC and APP are handed the same three pieces of state, so a change to how one uses them affects
// the other.
int32_t TORVIK_CALL LocPushClick(const ClickPoint*, uint32_t) {
    PanelState& panel = Panel();
    LocPush(panel.loc_engaged, panel.lnav_mode, Autopilot().modes, HostEvents());
    return kHandled;
}

int32_t TORVIK_CALL AppPushClick(const ClickPoint*, uint32_t) {
    PanelState& panel = Panel();
    AppPush(panel.loc_engaged, panel.lnav_mode, Autopilot().modes, HostEvents());
    return kHandled;
}

// Both autopilot buttons share the disconnect alert word and its state, so an alert raised through
// one is seen by the other. The engaged flag is the simulator's own, as last looked up; an event
// sent by this click shows in it only after a later look-up.
int32_t TORVIK_CALL ApPushClick(const ClickPoint*, uint32_t) {
    PanelState& panel = Panel();
    ApPush(panel.autopilot_disconnect_alert, Autopilot().disconnect_alerts, panel.ap_tick,
           ap_variables.autopilot_engaged.value, HostEvents());
    return kHandled;
}

int32_t TORVIK_CALL ApDisengagePushClick(const ClickPoint*, uint32_t) {
    PanelState& panel = Panel();
    ApDisengagePush(panel.autopilot_disconnect_alert, Autopilot().disconnect_alerts, panel.ap_tick,
                    ap_variables.autopilot_engaged.value, HostEvents());
    return kHandled;
}

int32_t TORVIK_CALL LnavPushClick(const ClickPoint*, uint32_t) {
    PanelState& panel = Panel();
    // The radio altitude is the one the gauge callback worked out in its last full frame, not a
    // fresh reading.
    const LnavPushWords words{panel.radio_altitude, panel.nav_hold_light_value, panel.efis_mode_sel};
    LnavPush(panel.lnav_mode, Autopilot().modes, words, ButtonInputs(), HostEvents());
    return kHandled;
}

// The panel is const because this button only reads the VNAV words; what it changes is the gauge's
// speed mode, or the simulator through events.
int32_t TORVIK_CALL AtPushClick(const ClickPoint*, uint32_t) {
    const PanelState& panel = Panel();
    AtPush(panel.vnav_engaged, panel.vnav_speed, Autopilot().speed_mode, KnobReadings(), HostEvents());
    return kHandled;
}

int32_t TORVIK_CALL IasMachSwitchClick(const ClickPoint*, uint32_t) {
    IasMachSwitch(Panel().vnav_speed, Autopilot().speed_mode, KnobReadings(), HostEvents());
    return kHandled;
}

int32_t TORVIK_CALL SpeedWindowStepDown(const ClickPoint*, uint32_t) { return SpeedWindowSteps(StepDirection::kDown); }
int32_t TORVIK_CALL SpeedWindowStepUp(const ClickPoint*, uint32_t) { return SpeedWindowSteps(StepDirection::kUp); }
int32_t TORVIK_CALL SpeedKnobStepDown10(const ClickPoint*, uint32_t) { return SpeedKnobSteps(StepDirection::kDown); }
int32_t TORVIK_CALL SpeedKnobStepUp10(const ClickPoint*, uint32_t) { return SpeedKnobSteps(StepDirection::kUp); }

// No event sink is passed here, nor to the FLCH, speed knob and V/S pushes: these only change mode
// words, which the next frame's steps pick up.
int32_t TORVIK_CALL VnavPushClick(const ClickPoint*, uint32_t) {
    PanelState& panel = Panel();
    VnavPush(VerticalModes(panel), Autopilot().modes, panel.radio_altitude);
    return kHandled;
}

int32_t TORVIK_CALL FlchPushClick(const ClickPoint*, uint32_t) {
    PanelState& panel = Panel();
    FlchPush(VerticalModes(panel), panel.radio_altitude);
    return kHandled;
}

int32_t TORVIK_CALL SpeedKnobPushClick(const ClickPoint*, uint32_t) {
    PanelState& panel = Panel();
    SpeedKnobPush(panel.vnav_speed, panel.vnav_engaged);
    return kHandled;
}

int32_t TORVIK_CALL VsPushClick(const ClickPoint*, uint32_t) {
    VsPush(VerticalModes(Panel()));
    return kHandled;
}

// Left lowers the limit and right raises it; at the ends of the selector BankLimitStep leaves the
// position alone.
int32_t TORVIK_CALL BankLimitStepLeft(const ClickPoint*, uint32_t) { return BankLimit(StepDirection::kDown); }
int32_t TORVIK_CALL BankLimitStepRight(const ClickPoint*, uint32_t) { return BankLimit(StepDirection::kUp); }
