// "EICAS": the upper EICAS. The background and the frame of the mouse-area list; the gauge's pictures,
// areas and logic join them as the gauge is built.
#include "gauges/gauge_registry.h"
#include "module/definition_builders.h"

namespace {
// clang-format off
constexpr ElementRow kElements[] = {
    Static({4864, 0, 0, 0x3, kFailureAction3}),  // background
};

constinit ElementChain<kElements> elements{&eicas_gauge};

constinit MouseArea mouse_areas[] = {
    ParentArea(),
    EndArea(),
};
// clang-format on
}  // namespace

void RestoreEicasDefinition() { elements.RestoreDefinition(); }

constinit GaugeHeader eicas_gauge = MakeGaugeHeader("EICAS", elements.ElementList(), 396, mouse_areas, nullptr);
