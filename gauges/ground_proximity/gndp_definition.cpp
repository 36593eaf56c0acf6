// "GNDP": the ground proximity panel. The background and the frame of the mouse-area list; the gauge's pictures,
// areas and logic join them as the gauge is built.
#include "module/definition_builders.h"
#include "module/gauge_table.h"

namespace {
// clang-format off
constinit StaticElement background = MakeStatic({16976, 0, 0, 0x3, nullptr}, &gndp_gauge, nullptr);

GaugeElement* element_list[] = {&background.common, nullptr};

constinit MouseArea mouse_areas[] = {
    ParentArea(),
    EndArea(),
};
// clang-format on
}  // namespace

constinit GaugeHeader gndp_gauge = MakeGaugeHeader("GNDP", element_list, 81, mouse_areas, nullptr);
