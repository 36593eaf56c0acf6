// "BASI": the standby airspeed indicator. The background and the frame of the mouse-area list; the gauge's pictures,
// areas and logic join them as the gauge is built.
#include "gauges/gauge_registry.h"
#include "module/definition_builders.h"

namespace {
// clang-format off
constexpr ElementRow kElements[] = {
    Static({14336, 0, 0, 0x7, kFailureAction3}),  // background
};

constinit ElementChain<kElements> elements{&basi_gauge};

constinit MouseArea mouse_areas[] = {
    ParentArea(0xab02),
    EndArea(),
};
// clang-format on
}  // namespace

void RestoreBasiDefinition() { elements.RestoreDefinition(); }

constinit GaugeHeader basi_gauge = MakeGaugeHeader("BASI", elements.ElementList(), 79, mouse_areas, nullptr);
