/*
 * Feeds the autobrake step with the gauge's freshly looked-up variables, the clock and the shared
 * panel words, once per successful lookup.
 */
#include "gauges/eicas/abk_gauge.h"

#include "gauges/eicas/abk_state.h"
#include "gauges/eicas/abk_variables.h"
#include "gauges/eicas/autobrake.h"
#include "module/effects.h"
#include "module/gauge_protocol.h"
#include "platform/platform.h"
#include "state/panel_state.h"

namespace {
AutobrakeInputs AutobrakeReadings() {
    AutobrakeInputs inputs;
    inputs.flap_position = abk_variables.flap_position.value;
    inputs.on_ground = abk_variables.on_ground.value;
    inputs.speed_ms = abk_variables.speed_ms.value;
    // Read once, so the whole step works with a single time.
    inputs.now_ms = platform::Milliseconds();
    return inputs;
}
}  // namespace

void TORVIK_CALL AbkGaugeCallback(GaugeHeader*, int32_t service, uint32_t) {
    // Initialisation and other services stop here; the step must not run on values that were not
    // just looked up.
    if (RefreshGaugeVariables(service, AbkLookupOrder()) != GaugeRefresh::kLookedUp) return;
    AutobrakeStep({Panel().autobrake_selector, Panel().autobrake_state}, Autobrake(), AutobrakeReadings(),
                  HostEvents());
}
