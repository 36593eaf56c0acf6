// "OH": the overhead panel. The background and the frame of the mouse-area list; the gauge's pictures,
// areas and logic join them as the gauge is built.
#include "gauges/gauge_registry.h"
#include "module/definition_builders.h"

namespace {
// clang-format off
constexpr ElementRow kElements[] = {
    Static({9472, 0, 0, 0x3, kNoFailure}),  // background
};

constinit ElementChain<kElements> elements{&oh_gauge};

constinit MouseArea mouse_areas[] = {
    ParentArea(),
    EndArea(),
};
// clang-format on
}  // namespace

void RestoreOhDefinition() { elements.RestoreDefinition(); }

constinit GaugeHeader oh_gauge = MakeGaugeHeader("OH", elements.ElementList(), 736, mouse_areas, nullptr);
