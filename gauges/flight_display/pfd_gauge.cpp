/*
 * Refreshes the gauge's records when the host calls, shares two of them with other gauges and,
 * after a look-up, prepares the frame by setting the elements' hidden flags and stepping the
 * timers. The element callbacks draw from the records and state left here. One clock reading
 * serves all the timers of a refresh, so they advance together.
 */
#include "gauges/flight_display/pfd_gauge.h"

#include "gauges/flight_display/minimums_alert.h"
#include "gauges/flight_display/pfd_state.h"
#include "gauges/flight_display/pfd_variables.h"
#include "gauges/flight_display/pfd_visibility.h"
#include "module/chain_flags.h"
#include "module/gauge_protocol.h"
#include "platform/platform.h"
#include "state/panel_state.h"

namespace {
// The records other gauges read, as this refresh left them.
void PublishSharedRecords(SharedRecords& records) {
    records.pfd_airspeed_kt = pfd_variables.airspeed_kt.value;
    records.pfd_gear_extension = pfd_variables.gear_extension.value;
}

VisibilityInputs VisibilityReadings(const PanelState& panel) {
    VisibilityInputs inputs;
    inputs.glideslope_received = pfd_variables.glideslope_received.value;
    inputs.glideslope_deviation = pfd_variables.glideslope_deviation.value;
    inputs.receiver_flags = pfd_variables.nav_receiver_flags.value;
    inputs.localizer_deviation = pfd_variables.localizer_deviation.value;
    inputs.present_altitude_ft = panel.records.ap_present_altitude_ft;
    inputs.flight_director_switch = pfd_variables.flight_director_switch.value;
    return inputs;
}

void VisibilityStep(GaugeHeader* gauge, const PanelState& panel, const PfdState& state) {
    // Without a chain there is nothing to flag; the timer steps in the callback still run.
    if (gauge == nullptr || gauge->element_list == nullptr || gauge->element_list[0] == nullptr) return;
    ChainCursor chain(gauge->element_list[0]);
    for (const ElementVisibility& element :
         PfdVisibility({panel.baro_std, panel.mins_shown}, state, VisibilityReadings(panel))) {
        // The flag stays in the element record between frames, so a shown element must have it
        // cleared, not just left alone.
        if (element.shown) {
            chain.Clear(element.index, kHiddenFlag);
        } else {
            chain.Set(element.index, kHiddenFlag);
        }
    }
}

void AnnunciationTimerSteps(AnnunciationState& annunciations, uint32_t now_ms) {
    StatusBoxTimerStep(annunciations.ap_status, now_ms);
    StatusBoxTimerStep(annunciations.fd_status, now_ms);
    StatusBoxTimerStep(annunciations.land3_status, now_ms);
    ModeBoxTimerStep(annunciations.roll_fma, now_ms);
    ModeBoxTimerStep(annunciations.thr_fma, now_ms);
    ModeBoxTimerStep(annunciations.pitch_fma, now_ms);
}
}  // namespace

void TORVIK_CALL PfdGaugeCallback(GaugeHeader* gauge, int32_t service, uint32_t) {
    const GaugeRefresh refresh = RefreshGaugeVariables(service, PfdLookupOrder());
    if (refresh == GaugeRefresh::kNothing) return;
    PanelState& panel = Panel();
    PublishSharedRecords(panel.records);
    // Initialised records are published too, but visibility and timers wait for a real look-up.
    if (refresh != GaugeRefresh::kLookedUp) return;
    PfdState& state = Pfd();
    const uint32_t now_ms = platform::Milliseconds();
    VisibilityStep(gauge, panel, state);
    // The vertical speed is the one DescentRateReadout stored at an earlier draw. This step
    // follows VisibilityStep, so a change it makes to the minimums state reaches the hidden flag
    // at the next refresh.
    MinimumsBlinkStep(state.minimums, panel.records.ap_on_ground, state.display.pfd_vs_fpm, now_ms);
    AnnunciationTimerSteps(state.annunciations, now_ms);
}
