// "MC": the master WARNING and CAUTION lights. The background and the frame of the mouse-area list; the gauge's pictures,
// areas and logic join them as the gauge is built.
#include "gauges/gauge_registry.h"
#include "module/definition_builders.h"

namespace {
// clang-format off
constexpr ElementRow kElements[] = {
    Static({6400, 0, 0, 0x3, kNoFailure}),  // background
};

constinit ElementChain<kElements> elements{&mc_gauge};

constinit MouseArea mouse_areas[] = {
    ParentArea(),
    EndArea(),
};
// clang-format on
}  // namespace

void RestoreMcDefinition() { elements.RestoreDefinition(); }

constinit GaugeHeader mc_gauge = MakeGaugeHeader("MC", elements.ElementList(), 42, mouse_areas, nullptr);
