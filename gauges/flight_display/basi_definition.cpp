// "BASI": the standby airspeed indicator. The background and the frame of the mouse-area list; the gauge's pictures,
// areas and logic join them as the gauge is built.
#include "module/definition_builders.h"
#include "module/gauge_table.h"

namespace {
// clang-format off
constinit StaticElement background = MakeStatic({14336, 0, 0, 0x7, kFailureAction3}, &basi_gauge, nullptr);

GaugeElement* element_list[] = {&background.common, nullptr};

constinit MouseArea mouse_areas[] = {
    ParentArea(0xab02),
    EndArea(),
};
// clang-format on
}  // namespace

constinit GaugeHeader basi_gauge = MakeGaugeHeader("BASI", element_list, 79, mouse_areas, nullptr);
