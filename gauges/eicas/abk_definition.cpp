// "ABK": the autobrake selector. The background and the frame of the mouse-area list; the gauge's pictures,
// areas and logic join them as the gauge is built.
#include "gauges/gauge_registry.h"
#include "module/definition_builders.h"

namespace {
// clang-format off
constexpr ElementRow kElements[] = {
    Static({4096, 0, 0, 0x1, kNoFailure}),  // background
};

constinit ElementChain<kElements> elements{&abk_gauge};

constinit MouseArea mouse_areas[] = {
    ParentArea(),
    EndArea(),
};
// clang-format on
}  // namespace

void RestoreAbkDefinition() { elements.RestoreDefinition(); }

constinit GaugeHeader abk_gauge = MakeGaugeHeader("ABK", elements.ElementList(), 119, mouse_areas, nullptr);
