// "GEAR": the gear lever, ground proximity and callouts. The background and the frame of the mouse-area list; the gauge's pictures,
// areas and logic join them as the gauge is built.
#include "gauges/gauge_registry.h"
#include "module/definition_builders.h"

namespace {
// clang-format off
constexpr ElementRow kElements[] = {
    Static({6144, 0, 0, 0x1, kNoFailure}),  // background
};

constinit ElementChain<kElements> elements{&gear_gauge};

constinit MouseArea mouse_areas[] = {
    ParentArea(),
    EndArea(),
};
// clang-format on
}  // namespace

void RestoreGearDefinition() { elements.RestoreDefinition(); }

constinit GaugeHeader gear_gauge = MakeGaugeHeader("GEAR", elements.ElementList(), 45, mouse_areas, nullptr);
