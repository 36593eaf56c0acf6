#include "module/module_state.h"

#include "gauges/autopilot/ap_state.h"
#include "module/gauge_table.h"
#include "state/panel_state.h"

namespace {
// The definitions never carry the hidden bit; only gauge callbacks set it at run time.
void ShowSubtree(GaugeElement* element) {
    if (element == nullptr) return;
    element->image_flags &= ~kHiddenFlag;
    if (element->next_list == nullptr) return;
    for (GaugeElement** next = element->next_list; *next != nullptr; ++next) ShowSubtree(*next);
}
}  // namespace

void ResetModuleState() {
    ResetPanelState();
    ResetAutopilotState();
    for (GaugeHeader* const* gauge = Linkage.gauges; *gauge != nullptr; ++gauge) {
        if ((*gauge)->element_list == nullptr) continue;
        for (GaugeElement** root = (*gauge)->element_list; *root != nullptr; ++root) ShowSubtree(*root);
    }
}
