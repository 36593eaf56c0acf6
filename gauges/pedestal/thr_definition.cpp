// "THR": the thrust levers and control stand. The background and the frame of the mouse-area list; the gauge's pictures,
// areas and logic join them as the gauge is built.
#include "module/definition_builders.h"
#include "module/gauge_table.h"

namespace {
// clang-format off
constinit StaticElement background = MakeStatic({12288, 0, 0, 0x1, nullptr}, &thr_gauge, nullptr);

GaugeElement* element_list[] = {&background.common, nullptr};

constinit MouseArea mouse_areas[] = {
    ParentArea(),
    EndArea(),
};
// clang-format on
}  // namespace

constinit GaugeHeader thr_gauge = MakeGaugeHeader("THR", element_list, 640, mouse_areas, nullptr);
