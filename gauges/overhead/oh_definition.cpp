// "OH": the overhead panel. The background and the frame of the mouse-area list; the gauge's pictures,
// areas and logic join them as the gauge is built.
#include "module/definition_builders.h"
#include "module/gauge_table.h"

namespace {
// clang-format off
constinit StaticElement background = MakeStatic({9472, 0, 0, 0x3, nullptr}, &oh_gauge, nullptr);

GaugeElement* element_list[] = {&background.common, nullptr};

constinit MouseArea mouse_areas[] = {
    ParentArea(),
    EndArea(),
};
// clang-format on
}  // namespace

constinit GaugeHeader oh_gauge = MakeGaugeHeader("OH", element_list, 736, mouse_areas, nullptr);
