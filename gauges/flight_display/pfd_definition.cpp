// "PFD": the primary flight display. The background and the frame of the mouse-area list; the gauge's pictures,
// areas and logic join them as the gauge is built.
#include "module/definition_builders.h"
#include "module/gauge_table.h"

namespace {
// clang-format off
constinit StaticElement background = MakeStatic({768, 0, 0, 0x7, kFailureAction3}, &pfd_gauge, nullptr);

GaugeElement* element_list[] = {&background.common, nullptr};

constinit MouseArea mouse_areas[] = {
    ParentArea(),
    EndArea(),
};
// clang-format on
}  // namespace

constinit GaugeHeader pfd_gauge = MakeGaugeHeader("PFD", element_list, 307, mouse_areas, nullptr);
