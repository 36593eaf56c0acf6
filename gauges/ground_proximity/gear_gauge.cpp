/*
 * Runs the gauge's three alert rules on each call that looks its variables up, and does nothing on
 * other calls. Readings come from the gauge's own gear_variables and from the shared records in
 * PanelState. They are gathered into input structs and handed to the rules together with the
 * shared words and one sound sink.
 */
#include "gauges/ground_proximity/gear_gauge.h"

#include "gauges/ground_proximity/gear_state.h"
#include "gauges/ground_proximity/gear_variables.h"
#include "gauges/ground_proximity/gpws_alert.h"
#include "gauges/ground_proximity/minimums_callout.h"
#include "gauges/ground_proximity/speedbrake_callout.h"
#include "module/effects.h"
#include "module/gauge_protocol.h"
#include "state/panel_state.h"

namespace {
// Airspeed and gear extension are the flight display's records, while the other four readings come
// from this gauge's own variables.
GpwsInputs GpwsReadings(const SharedRecords& records) {
    GpwsInputs inputs;
    inputs.vertical_speed = gear_variables.vertical_speed.value;
    inputs.airspeed_kt = records.pfd_airspeed_kt;
    inputs.gear_extension = records.pfd_gear_extension;
    inputs.flap_position = gear_variables.flap_position.value;
    inputs.glideslope_received = gear_variables.glideslope_received.value;
    inputs.glideslope_deviation = gear_variables.glideslope_deviation.value;
    return inputs;
}

MinimumsInputs MinimumsReadings(const SharedRecords& records) {
    MinimumsInputs inputs;
    inputs.barometric_altitude_ft = records.ap_present_altitude_ft;
    return inputs;
}

// The airspeed here is the ap record, not the pfd record GpwsReadings uses, so the two rules need
// not see the same value.
SpeedbrakeInputs SpeedbrakeReadings(const SharedRecords& records) {
    SpeedbrakeInputs inputs;
    inputs.arming = gear_variables.speedbrake_arming.value;
    inputs.on_ground = records.ap_on_ground;
    inputs.airspeed_kt = records.ap_airspeed_kt;
    inputs.speedbrake_lever = records.eicas_speedbrake_lever;
    return inputs;
}
}  // namespace

void TORVIK_CALL GearGaugeCallback(GaugeHeader*, int32_t service, uint32_t) {
    // Stopping here keeps the rules from running on variables this call has not looked up.
    if (RefreshGaugeVariables(service, GearLookupOrder()) != GaugeRefresh::kLookedUp) return;
    PanelState& panel = Panel();
    GearState& gear = Gear();
    SoundSink& sounds = AlertSounds();
    // Filled by position: the three inhibit words share one type, so swapping two would still
    // compile and inhibit the wrong alert.
    const GpwsChoiceWords gpws{panel.alerts_enabled, panel.gpws_gear_inhibit, panel.gpws_flap_inhibit,
                               panel.gpws_gs_inhibit};
    // The lights are passed as references, so GpwsUpdate writes both words straight into the panel
    // state.
    GpwsUpdate(gpws, panel.radio_altitude, {panel.gpws_warning, panel.gpws_gs_alert}, GpwsReadings(panel.records),
               panel.sounds, sounds);
    const MinimumsCalloutWords minimums{panel.mins_baro, panel.mins_value, panel.mins_shown, panel.radio_altitude};
    MinimumsCalloutUpdate(minimums, gear.minimums, MinimumsReadings(panel.records),
                          {panel.alerts_enabled, panel.sounds.snd_minimum}, sounds);
    SpeedbrakeCalloutUpdate(gear.speedbrake, SpeedbrakeReadings(panel.records),
                            {panel.alerts_enabled, panel.sounds.snd_spd_brake}, sounds);
}
