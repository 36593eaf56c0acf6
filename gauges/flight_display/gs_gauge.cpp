/*
 * Acts on the pre-draw service alone, passing the step fresh copies of mode and range and the
 * panel state it updates.
 */
#include "gauges/flight_display/gs_gauge.h"

#include "gauges/flight_display/efis_state_code.h"
#include "gauges/flight_display/gs_state.h"
#include "module/effects.h"
#include "state/panel_state.h"

void TORVIK_CALL GsGaugeCallback(GaugeHeader*, int32_t service, uint32_t) {
    if (service != kServicePreDraw) return;
    EfisStateCodeStep({Panel().efis_mode_sel, Panel().efis_range_sel}, EfisPanel(), HostEvents());
}
