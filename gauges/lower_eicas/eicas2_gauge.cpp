/*
 * Drives the gauge from its service callback. A service call first goes to the variable refresh,
 * and when that reports a finished lookup, the current page value is turned into per-element
 * hidden flags that are written along the element chain.
 */
#include "gauges/lower_eicas/eicas2_gauge.h"

#include "gauges/lower_eicas/eicas2_variables.h"
#include "gauges/lower_eicas/lower_pages.h"
#include "module/chain_flags.h"
#include "module/gauge_protocol.h"
#include "state/panel_state.h"

namespace {
void ApplyPage(GaugeHeader* gauge, int32_t lower_display_page) {
    const LowerPageFlags flags = LowerPageVisibility(lower_display_page);
    // A page value outside the table leaves the chain as it was, so the last valid page stays
    // shown.
    if (!flags.applies || gauge == nullptr || gauge->element_list == nullptr) return;
    ChainCursor chain(gauge->element_list[0]);
    for (uint32_t index = 1; index < kEicas2ChainLength; ++index) {
        if (flags.hidden[index]) {
            chain.Set(index, kHiddenFlag);
        } else {
            // The flag persists between updates, so an element hidden for an earlier page must be
            // cleared explicitly.
            chain.Clear(index, kHiddenFlag);
        }
    }
}
}  // namespace

void TORVIK_CALL Eicas2GaugeCallback(GaugeHeader* gauge, int32_t service, uint32_t) {
    if (RefreshGaugeVariables(service, Eicas2LookupOrder()) != GaugeRefresh::kLookedUp) return;
    ApplyPage(gauge, Panel().lower_display_page);
}
