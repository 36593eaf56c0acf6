// "PFD": the primary flight display. The background and the frame of the mouse-area list; the gauge's pictures,
// areas and logic join them as the gauge is built.
#include "gauges/gauge_registry.h"
#include "module/definition_builders.h"

namespace {
// clang-format off
constexpr ElementRow kElements[] = {
    Static({768, 0, 0, 0x7, kFailureAction3}),  // background
};

constinit ElementChain<kElements> elements{&pfd_gauge};

constinit MouseArea mouse_areas[] = {
    ParentArea(),
    EndArea(),
};
// clang-format on
}  // namespace

void RestorePfdDefinition() { elements.RestoreDefinition(); }

constinit GaugeHeader pfd_gauge = MakeGaugeHeader("PFD", elements.ElementList(), 307, mouse_areas, nullptr);
