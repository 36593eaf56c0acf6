/*
 * Turns a host service call into one frame of the autopilot: refreshes the variable records,
 * publishes some of them for other gauges and, on a look-up, runs the update steps over the shared
 * panel state. The readings functions copy record values into plain input structs, so each step is
 * handed values rather than the records. Step order matters: the radio altitude feeds the mode
 * logic and the autoland, and the weight factor left by the mode logic feeds the autoland. Steps
 * that command the simulator share one event sink, so their events leave in step order.
 */
#include "gauges/autopilot/ap_gauge.h"

#include "gauges/autopilot/ap_state.h"
#include "gauges/autopilot/ap_variables.h"
#include "gauges/autopilot/autoland.h"
#include "gauges/autopilot/command_word.h"
#include "gauges/autopilot/lighting_clock.h"
#include "gauges/autopilot/mode_step.h"
#include "gauges/autopilot/panel_mode_words.h"
#include "gauges/autopilot/radio_altitude.h"
#include "gauges/autopilot/window_follow.h"
#include "module/effects.h"
#include "module/gauge_protocol.h"
#include "module/host_services.h"
#include "state/panel_state.h"

namespace {
// One set of readings serves both window-follow steps, so the altitude and heading windows work
// from the same look-up.
WindowFollowInputs WindowFollowReadings() {
    WindowFollowInputs inputs;
    inputs.target_altitude_ft = ap_variables.target_altitude_ft.value;
    inputs.altitude_hold = ap_variables.altitude_hold.value;
    inputs.selected_heading_deg = ap_variables.selected_heading_deg.value;
    return inputs;
}

// The units differ and are passed on unconverted: the aircraft altitude is in metres, the ground
// altitude in 1/256 m, so a ground reading of 25600 means 100 m.
RadioAltitudeInputs RadioAltitudeReadings() {
    RadioAltitudeInputs inputs;
    inputs.aircraft_altitude_m = ap_variables.aircraft_altitude_m.value;
    inputs.ground_altitude = ap_variables.ground_altitude.value;
    return inputs;
}

ModeStepInputs ModeStepReadings() {
    ModeStepInputs inputs;
    inputs.altitude_hold = ap_variables.altitude_hold.value;
    inputs.on_ground = ap_variables.on_ground.value;
    inputs.autothrottle_active = ap_variables.autothrottle_active.value;
    inputs.target_airspeed_kt = ap_variables.target_airspeed_kt.value;
    inputs.weight = ap_variables.weight.value;
    inputs.present_altitude_ft = ap_variables.present_altitude_ft.value;
    inputs.target_altitude_ft = ap_variables.target_altitude_ft.value;
    inputs.airspeed_kt = ap_variables.airspeed_kt.value;
    // The descent rate is worked from speed_ms, the record also published as ap_speed_ms, not from
    // vertical_speed_fpm.
    inputs.descent_speed_ms = ap_variables.speed_ms.value;
    inputs.approach_hold = ap_variables.approach_hold.value;
    inputs.nav_source_flag = ap_variables.nav_source_flag.value;
    return inputs;
}

AutolandInputs AutolandReadings() {
    AutolandInputs inputs;
    inputs.autopilot_engaged = ap_variables.autopilot_engaged.value;
    inputs.approach_hold = ap_variables.approach_hold.value;
    inputs.airspeed_hold = ap_variables.airspeed_hold.value;
    inputs.airspeed_kt = ap_variables.airspeed_kt.value;
    inputs.on_ground = ap_variables.on_ground.value;
    inputs.present_heading_deg = ap_variables.present_heading_deg.value;
    inputs.course_rad = ap_variables.course_rad.value;
    inputs.autoland_limit = ap_variables.autoland_limit.value;
    inputs.deviation_narrow = ap_variables.deviation_narrow.value;
    inputs.deviation_wide = ap_variables.deviation_wide.value;
    inputs.trim = ap_variables.trim.value;
    inputs.flap_position = ap_variables.flap_position.value;
    return inputs;
}

CommandWordInputs CommandWordReadings() {
    CommandWordInputs inputs;
    inputs.command_word = ap_variables.command_word.value;
    inputs.autothrottle_active = ap_variables.autothrottle_active.value;
    return inputs;
}

// The records other gauges read, as this refresh left them.
void PublishSharedRecords(SharedRecords& records) {
    // Values are copied as the refresh delivered them, before any step of this frame has run.
    records.ap_lighting_power = ap_variables.lighting_power.value;
    records.ap_speed_ms = ap_variables.speed_ms.value;
    records.ap_on_ground = ap_variables.on_ground.value;
    records.ap_airspeed_kt = ap_variables.airspeed_kt.value;
    records.ap_present_altitude_ft = ap_variables.present_altitude_ft.value;
    records.ap_target_altitude_ft = ap_variables.target_altitude_ft.value;
}

void RunLightingClockStep(LightingWords words, LightingClockState& clock) {
    // A failed evaluation leaves each number as it was: the time of day and the zulu time keep their
    // last values, the slew state counts as not slewing.
    LightingClockInputs inputs;
    // These two must be filled before the evaluations below, because the old value is what remains
    // when one fails. The time of day comes from the shared words, the zulu time from the gauge's
    // own clock state.
    inputs.time_of_day = words.time_of_day;
    inputs.zulu_time = clock.zulu_time;
    ExecuteCalculatorCode("(P:TIME OF DAY, number)", &inputs.time_of_day);
    ExecuteCalculatorCode("(A:IS SLEW ACTIVE, bool)", &inputs.slew_active);
    ExecuteCalculatorCode("(P:ZULU TIME, seconds)", &inputs.zulu_time);
    inputs.lighting_power = ap_variables.lighting_power.value;
    inputs.panel_light_switch = ap_variables.panel_light_switch.value;
    inputs.alert_power = ap_variables.alert_power.value;
    LightingClockStep(words, clock, inputs);
}
}  // namespace

// The frame's steps run in their fixed order over the one panel state, each handed the shared words
// it reads and writes, so the callback holds the whole state.
void TORVIK_CALL ApGaugeCallback(GaugeHeader*, int32_t service, uint32_t) {
    const GaugeRefresh refresh = RefreshGaugeVariables(service, ApLookupOrder());
    if (refresh == GaugeRefresh::kNothing) return;
    PanelState& panel = Panel();
    PublishSharedRecords(panel.records);
    // A refresh that was not a look-up still publishes the records above, but moves no mode and
    // sends no event.
    if (refresh != GaugeRefresh::kLookedUp) return;
    AutopilotState& autopilot = Autopilot();
    EventSink& events = HostEvents();
    // The mouse handlers pass this copy to the disconnect alert rules, so a click is timed by the
    // last look-up's tick.
    panel.ap_tick = ap_variables.tick_counter.value;
    const WindowFollowInputs window_follow = WindowFollowReadings();
    AltitudeWindowFollow(panel.mcp_altitude, VerticalModes(panel), window_follow);
    HeadingWindowFollow(panel.mcp_heading, panel.hdg_hold_engaged, window_follow);
    // Stored before the mode and autoland words are built below; the LNAV, VNAV and FLCH click
    // handlers read the same word between frames.
    panel.radio_altitude = RadioAltitudeFt(RadioAltitudeReadings());
    const ModeStepWords mode_words{panel.lnav_mode, panel.radio_altitude, panel.mcp_altitude, panel.mcp_vs};
    ModeStep({panel.vnav_engaged, panel.vnav_speed, panel.flch_engaged, panel.weight_factor}, mode_words,
             autopilot.modes, ModeStepReadings(), events);
    // Built only after ModeStep: these words are plain copies, so building them earlier would hand
    // the autoland the previous frame's weight factor.
    const AutolandWords autoland_words{panel.radio_altitude, panel.weight_factor, panel.fd_switch_value};
    AutolandStep({panel.autoland_active, panel.autoland_stage}, autoland_words, autopilot.autoland, AutolandReadings(),
                 events);
    RunLightingClockStep({panel.time_of_day, panel.backlight_on, panel.night_artwork, panel.alerts_enabled},
                         autopilot.lighting_clock);
    // Works on the same mode state as ModeStep, and runs last, so it sees the modes as this
    // frame's earlier steps left them.
    CommandWordStep({VerticalModes(panel), panel.lnav_mode, panel.efis_range_sel}, autopilot.modes,
                    autopilot.command_word, CommandWordReadings(), events);
}
