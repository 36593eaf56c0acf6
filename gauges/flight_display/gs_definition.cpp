// "GS": the EFIS control panel. The background and the frame of the mouse-area list; the gauge's pictures,
// areas and logic join them as the gauge is built.
#include "gauges/gauge_registry.h"
#include "module/definition_builders.h"

namespace {
// clang-format off
constexpr ElementRow kElements[] = {
    Static({4352, 0, 0, 0x3, kNoFailure}),  // background
};

constinit ElementChain<kElements> elements{&gs_gauge};

constinit MouseArea mouse_areas[] = {
    ParentArea(),
    EndArea(),
};
// clang-format on
}  // namespace

void RestoreGsDefinition() { elements.RestoreDefinition(); }

constinit GaugeHeader gs_gauge = MakeGaugeHeader("GS", elements.ElementList(), 313, mouse_areas, nullptr);
