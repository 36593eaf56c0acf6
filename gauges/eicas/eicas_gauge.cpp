#include "gauges/eicas/eicas_gauge.h"

#include "gauges/eicas/eicas_pages.h"
#include "gauges/eicas/eicas_state.h"
#include "gauges/eicas/eicas_variables.h"
#include "module/chain_flags.h"
#include "module/gauge_protocol.h"
#include "module/host_services.h"
#include "state/panel_state.h"

namespace {
// The records other gauges read, as this refresh left them.
void PublishSharedRecords(SharedRecords& records) {
    records.eicas_speedbrake_lever = eicas_variables.speedbrake_lever.value;
}

// Hiding acts on what the element callbacks computed in the previous drawing: the EGT bands among them.
void ApplyPage(GaugeHeader* gauge, const EicasState& eicas) {
    const EicasPageFlags flags =
        EicasPageVisibility(eicas.engine_page, eicas.engine.egt_band_right, eicas.engine.egt_band_left);
    if (!flags.applies || gauge == nullptr || gauge->element_list == nullptr) return;
    ChainCursor chain(gauge->element_list[0]);
    for (uint32_t index = 1; index < kEicasChainLength; ++index) {
        if (flags.hidden[index]) {
            chain.Set(index, kHiddenFlag);
        } else {
            chain.Clear(index, kHiddenFlag);
        }
    }
}
}  // namespace

void TORVIK_CALL EicasGaugeCallback(GaugeHeader* gauge, int32_t service, uint32_t) {
    const GaugeRefresh refresh = RefreshGaugeVariables(service, EicasLookupOrder());
    if (refresh == GaugeRefresh::kNothing) return;
    PanelState& panel = Panel();
    PublishSharedRecords(panel.records);
    if (refresh != GaugeRefresh::kLookedUp) return;
    EicasState& eicas = Eicas();
    panel.engine_display_tick = eicas_variables.tick_counter.value;
    // A failed evaluation leaves the last reading in place.
    ExecuteCalculatorCode("(A:LEADING EDGE FLAPS LEFT PERCENT,Percent)", &eicas.le_flaps_pct);
    ApplyPage(gauge, eicas);
}
