// "GNDP2": the ground proximity panel, second strip. The background and the frame of the mouse-area list; the gauge's pictures,
// areas and logic join them as the gauge is built.
#include "module/definition_builders.h"
#include "module/gauge_table.h"

namespace {
// clang-format off
constinit StaticElement background = MakeStatic({17152, 0, 0, 0x3, nullptr}, &gndp2_gauge, nullptr);

GaugeElement* element_list[] = {&background.common, nullptr};

constinit MouseArea mouse_areas[] = {
    ParentArea(),
    EndArea(),
};
// clang-format on
}  // namespace

constinit GaugeHeader gndp2_gauge = MakeGaugeHeader("GNDP2", element_list, 44, mouse_areas, nullptr);
