// "AP": the autopilot mode control panel, 1024 x 227. Element tree and mouse areas, row by row.
#include "gauges/autopilot/ap_gauge.h"
#include "gauges/autopilot/lighting_clock.h"
#include "module/definition_builders.h"
#include "module/gauge_table.h"
#include "module/lighting_callbacks.h"

namespace {
extern NextList list_2, list_3;

// clang-format off
//                                      bitmap   x    y   flags   failure list
constinit StaticElement e1  = MakeStatic({5632,  0,   0,  0x2,    nullptr},         &ap_gauge, list_2.entries);  // panel background
constinit IconElement   e2  = MakeIcon  ({5680,  0,   0,  0x3,    kFailureAction3}, {0xa, 1, 0, PanelLightOverlay}, &ap_gauge, list_3.entries);
constinit IconElement   e3  = MakeIcon  ({5968,  0,   0,  0x4083, kFailureAction3}, {0xa, 1, 0, LitWhenBacklight},  &ap_gauge, nullptr);

constinit NextList list_2 = {{&e2.common, nullptr}};
constinit NextList list_3 = {{&e3.common, nullptr}};

GaugeElement* element_list[] = {&e1.common, nullptr};

constinit MouseArea mouse_areas[] = {
    ParentArea(),
    EndArea(),
};
// clang-format on
}  // namespace

constinit GaugeHeader ap_gauge = MakeGaugeHeader("AP", element_list, 1024, mouse_areas, ApGaugeCallback);
