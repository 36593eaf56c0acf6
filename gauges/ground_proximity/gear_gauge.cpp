/*
 * Refreshes the gauge's variables and, after a lookup, runs three alert rules on the shared panel
 * state. A helper gathers the inputs of each rule, drawing on this gauge's own records, on the
 * panel's shared records, or on both. The rules request their sounds through one common sink.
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
GpwsInputs GpwsReadings(const SharedRecords& records) {
    GpwsInputs inputs;
    inputs.vertical_speed = gear_variables.vertical_speed.value;
    // Airspeed and gear extension are not among this gauge's own variables; they are only as
    // recent as the last update of the shared records.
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

SpeedbrakeInputs SpeedbrakeReadings(const SharedRecords& records) {
    SpeedbrakeInputs inputs;
    inputs.arming = gear_variables.speedbrake_arming.value;
    inputs.on_ground = records.ap_on_ground;
    // This is the ap_ airspeed, not the pfd_ one that the ground-proximity rule uses.
    inputs.airspeed_kt = records.ap_airspeed_kt;
    inputs.speedbrake_lever = records.eicas_speedbrake_lever;
    return inputs;
}
}  // namespace

void TORVIK_CALL GearGaugeCallback(GaugeHeader*, int32_t service, uint32_t) {
    // Any other refresh result ends here, so the alerts run once per lookup and on values just
    // read, not on every service call.
    if (RefreshGaugeVariables(service, GearLookupOrder()) != GaugeRefresh::kLookedUp) return;
    PanelState& panel = Panel();
    GearState& gear = Gear();
    SoundSink& sounds = AlertSounds();
    // GpwsUpdate keeps its results in the panel alone, whereas the next two rules are also handed
    // words from Gear() that last between calls.
    GpwsUpdate(panel, GpwsReadings(panel.records), sounds);
    MinimumsCalloutUpdate(panel, gear.minimums, MinimumsReadings(panel.records), sounds);
    SpeedbrakeCalloutUpdate(panel, gear.speedbrake, SpeedbrakeReadings(panel.records), sounds);
}
