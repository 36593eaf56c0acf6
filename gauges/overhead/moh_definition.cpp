// "MOH": the exterior lighting panel. The background and the frame of the mouse-area list; the gauge's pictures,
// areas and logic join them as the gauge is built.
#include "gauges/gauge_registry.h"
#include "module/definition_builders.h"

namespace {
// clang-format off
constexpr ElementRow kElements[] = {
    Static({10240, 0, 0, 0x3, kNoFailure}),  // background
};

constinit ElementChain<kElements> elements{&moh_gauge};

constinit MouseArea mouse_areas[] = {
    ParentArea(),
    EndArea(),
};
// clang-format on
}  // namespace

void RestoreMohDefinition() { elements.RestoreDefinition(); }

constinit GaugeHeader moh_gauge = MakeGaugeHeader("MOH", elements.ElementList(), 370, mouse_areas, nullptr);
