/*
 * Drives the overhead's systems once the gauge's variables have been looked up. The callback
 * fetches the shared panel state, the gauge's own state and the event sink, then runs the steps
 * one after another; small helpers turn simulator variables and panel records into the plain input
 * structures the steps take. Panel and overhead state are passed on by reference, not copied per
 * step, so the order of the calls matters wherever two steps touch the same word.
 */
#include "gauges/overhead/oh_gauge.h"

#include "gauges/overhead/anti_ice.h"
#include "gauges/overhead/apu.h"
#include "gauges/overhead/engine_start.h"
#include "gauges/overhead/external_power.h"
#include "gauges/overhead/hydraulic_pumps.h"
#include "gauges/overhead/oh_state.h"
#include "gauges/overhead/oh_variables.h"
#include "gauges/overhead/passenger_signs.h"
#include "module/effects.h"
#include "module/gauge_protocol.h"
#include "module/host_services.h"
#include "platform/platform.h"
#include "state/panel_state.h"

namespace {
void RunApuLogic(PanelState& panel, ApuState& apu, EventSink& events) {
    // A failed evaluation leaves the last speed reading in place.
    ApuInputs inputs;
    // Has to come before the evaluation, which writes into the same field: on failure the value
    // put here is what the logic gets.
    inputs.apu_rpm_pct = panel.apu_rpm_pct;
    ExecuteCalculatorCode("(A:APU PCT RPM, percent)", &inputs.apu_rpm_pct);
    inputs.now_ms = platform::Milliseconds();
    ApuLogic({panel.apu_rpm_pct, panel.apu_running, panel.apu_selector}, apu, inputs, events);
}

ExternalPowerInputs ExternalPowerReadings(const PanelState& panel) {
    ExternalPowerInputs inputs;
    inputs.left_engine_running = oh_variables.left_engine_running.value;
    inputs.right_engine_running = oh_variables.right_engine_running.value;
    inputs.on_ground = panel.records.ap_on_ground;
    inputs.speed_ms = panel.records.ap_speed_ms;
    // This one reading both starts the PRIMARY timer and measures it, so the two ends of the
    // twenty-second wait come from the same clock.
    inputs.now_ms = platform::Milliseconds();
    return inputs;
}

void RunHydraulicPumpLogic(OverheadState& overhead, EventSink& events) {
    // A failed evaluation keeps the switch's last reading.
    double* readings = overhead.hydraulic_pumps.pump_switch;
    // The simulator numbers the switches from 1, the array from 0: switch 3, the centre system,
    // lands in readings[2].
    ExecuteCalculatorCode("(A:Hydraulic Switch:1, bool)", &readings[0]);
    ExecuteCalculatorCode("(A:Hydraulic Switch:2, bool)", &readings[1]);
    ExecuteCalculatorCode("(A:Hydraulic Switch:3, bool)", &readings[2]);
    HydraulicPumpInputs inputs;
    inputs.left_pressure_raw = oh_variables.left_hydraulic_pressure.value;
    inputs.right_pressure_raw = oh_variables.right_hydraulic_pressure.value;
    inputs.centre_pressure_raw = oh_variables.centre_hydraulic_pressure.value;
    inputs.pump_switch_1 = readings[0];
    inputs.pump_switch_2 = readings[1];
    inputs.pump_switch_3 = readings[2];
    inputs.electrical_power = oh_variables.electrical_power.value;
    // Taken from the copies kept for the FAULT lights, not from the looked-up variables the engine
    // start step uses, so the two steps can see different engine values.
    inputs.engines = overhead.engine_running;
    HydraulicPumpLogic(overhead.hydraulic_pumps, overhead.controls, inputs, events);
}

EngineStartInputs EngineStartReadings() {
    EngineStartInputs inputs;
    inputs.left_engine_running = oh_variables.left_engine_running.value;
    inputs.right_engine_running = oh_variables.right_engine_running.value;
    return inputs;
}

// Takes the whole panel state to hand the signs' logic its words: the two signs, what AUTO decides by
// and the chimes.
void RunPassengerSignLogic(PanelState& panel, OverheadState& overhead) {
    const PassengerSignWords words{panel.radio_altitude, panel.flap_setting_deg};
    // Both chimes share the one alerts word, each paired with its own sound.
    const CabinChimes chimes{{panel.alerts_enabled, panel.sounds.snd_no_smoke},
                             {panel.alerts_enabled, panel.sounds.snd_belt_sign}};
    PassengerSignLogic({panel.no_smoking_sign, panel.seat_belt_sign}, overhead.passenger_signs, overhead.controls,
                       words, PassengerSignInputs{panel.records.ap_on_ground}, chimes, AlertSounds());
}

AntiIceInputs AntiIceReadings() {
    AntiIceInputs inputs;
    inputs.wing_input_x = oh_variables.wing_input_x.value;
    inputs.wing_input_y = oh_variables.wing_input_y.value;
    inputs.left_engine_anti_ice = oh_variables.left_engine_anti_ice.value;
    inputs.right_engine_anti_ice = oh_variables.right_engine_anti_ice.value;
    return inputs;
}
}  // namespace

void TORVIK_CALL OhGaugeCallback(GaugeHeader*, int32_t service, uint32_t) {
    // Any other outcome ends the call here, so the steps never run on a service that did not bring
    // a look-up.
    if (RefreshGaugeVariables(service, OhLookupOrder()) != GaugeRefresh::kLookedUp) return;
    PanelState& panel = Panel();
    OverheadState& overhead = Overhead();
    EventSink& events = HostEvents();
    RunApuLogic(panel, overhead.apu, events);
    ExternalPowerLogic({panel.ext_power_primary_lit, panel.ext_power_secondary_lit}, overhead.external_power,
                       ExternalPowerReadings(panel));
    RunHydraulicPumpLogic(overhead, events);
    RunPassengerSignLogic(panel, overhead);
    EngineStartLogic(overhead.engine_start, overhead.controls, EngineStartReadings(), events);
    AntiIceLogic(overhead.controls, AntiIceReadings(), events);
}
