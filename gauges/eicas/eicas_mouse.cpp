#include "gauges/eicas/eicas_mouse.h"

#include "gauges/eicas/eicas_pages.h"
#include "gauges/eicas/eicas_state.h"
#include "module/host_services.h"

// The new page takes effect at the next frame update.
int32_t TORVIK_CALL EnginePageToggleClick(const ClickPoint*, uint32_t) {
    ToggleEnginePage(Eicas().engine_page);
    return 1;
}

int32_t TORVIK_CALL PanelWindowToggleClick(const ClickPoint*, uint32_t) { return TogglePanelWindow(kEicasPanelWindow); }
