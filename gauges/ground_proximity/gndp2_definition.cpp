// "GNDP2": the ground proximity panel, second strip. The background and the frame of the mouse-area list; the gauge's pictures,
// areas and logic join them as the gauge is built.
#include "gauges/gauge_registry.h"
#include "module/definition_builders.h"

namespace {
// clang-format off
constexpr ElementRow kElements[] = {
    Static({17152, 0, 0, 0x3, kNoFailure}),  // background
};

constinit ElementChain<kElements> elements{&gndp2_gauge};

constinit MouseArea mouse_areas[] = {
    ParentArea(),
    EndArea(),
};
// clang-format on
}  // namespace

void RestoreGndp2Definition() { elements.RestoreDefinition(); }

constinit GaugeHeader gndp2_gauge = MakeGaugeHeader("GNDP2", elements.ElementList(), 44, mouse_areas, nullptr);
