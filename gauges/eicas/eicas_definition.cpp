// "EICAS": the upper EICAS. The background and the frame of the mouse-area list; the gauge's pictures,
// areas and logic join them as the gauge is built.
#include "module/definition_builders.h"
#include "module/gauge_table.h"

namespace {
// clang-format off
constinit StaticElement background = MakeStatic({4864, 0, 0, 0x3, kFailureAction3}, &eicas_gauge, nullptr);

GaugeElement* element_list[] = {&background.common, nullptr};

constinit MouseArea mouse_areas[] = {
    ParentArea(),
    EndArea(),
};
// clang-format on
}  // namespace

constinit GaugeHeader eicas_gauge = MakeGaugeHeader("EICAS", element_list, 396, mouse_areas, nullptr);
