/*
 * Packs the selections into one number and compares it with the last one sent, so an unchanged
 * panel sends nothing.
 */
#include "gauges/flight_display/efis_state_code.h"

#include "gauges/flight_display/gs_events.h"
#include "gauges/flight_display/gs_state.h"
#include "module/effects.h"

// Each selection needs to stay within 0 to 9 to keep its own digit: option 1, mode 2, range 1 and
// the rest 0 give 12100.
int32_t EfisStateCode(const EfisSelectorWords& selectors, const EfisPanelState& state) {
    return state.efis_ctr * 100000 + state.efis_map_option * 10000 + selectors.efis_mode_sel * 1000 +
           selectors.efis_range_sel * 100 + state.efis_left_source * 10 + state.efis_right_source;
}

void EfisStateCodeStep(const EfisSelectorWords& selectors, EfisPanelState& state, EventSink& events) {
    const int32_t code = EfisStateCode(selectors, state);
    // A non-zero efis_code_pending forces a send even when the code is unchanged.
    if (code == state.efis_code_sent && state.efis_code_pending == 0) return;
    if (code != state.efis_code_sent) state.efis_code_pending = 1;
    events.Send(gs_event::kEfisStateCode, static_cast<uint32_t>(code));
    state.efis_code_pending = 0;
    state.efis_code_sent = code;
}
