/*
 * Resets the shared panel state, then walks the registry to restore each gauge's own.
 */
#include "panel/module_reset.h"

#include "panel/gauge_registry.h"
#include "state/panel_state.h"

void ResetModuleState() {
    ResetPanelState();
    for (const GaugeRegistration& gauge : GaugeRegistry()) {
        // Either callback may be null; regions are restored before the definition.
        if (gauge.state != nullptr) RestoreRegions(gauge.state());
        if (gauge.restore_definition != nullptr) gauge.restore_definition();
    }
}
