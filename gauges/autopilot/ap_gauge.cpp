#include "gauges/autopilot/ap_gauge.h"

#include "gauges/autopilot/ap_state.h"
#include "gauges/autopilot/ap_variables.h"
#include "gauges/autopilot/lighting_clock.h"
#include "module/gauge_protocol.h"
#include "module/host_services.h"
#include "state/panel_state.h"

namespace {
void RunLightingClockStep(PanelState& panel, LightingClockState& clock) {
    // A failed evaluation leaves each number as it was: the time of day and the zulu time keep their
    // last values, the slew state counts as not slewing.
    LightingClockInputs inputs;
    inputs.time_of_day = panel.time_of_day;
    inputs.zulu_time = clock.zulu_time;
    ExecuteCalculatorCode("(P:TIME OF DAY, number)", &inputs.time_of_day);
    ExecuteCalculatorCode("(A:IS SLEW ACTIVE, bool)", &inputs.slew_active);
    ExecuteCalculatorCode("(P:ZULU TIME, seconds)", &inputs.zulu_time);
    inputs.lighting_power = ap_variables.lighting_power.value;
    inputs.panel_light_switch = ap_variables.panel_light_switch.value;
    inputs.alert_power = ap_variables.alert_power.value;
    LightingClockStep(panel, clock, inputs);
}
}  // namespace

void TORVIK_CALL ApGaugeCallback(GaugeHeader*, int32_t service, uint32_t) {
    if (!RefreshGaugeVariables(service, ap_variable_order)) return;
    PanelState& panel = Panel();
    AutopilotState& autopilot = Autopilot();
    panel.ap_tick = ap_variables.tick_counter.value;
    RunLightingClockStep(panel, autopilot.lighting_clock);
}
