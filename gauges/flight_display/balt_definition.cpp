// "BALT": the standby altimeter. The background and the frame of the mouse-area list; the gauge's pictures,
// areas and logic join them as the gauge is built.
#include "gauges/gauge_registry.h"
#include "module/definition_builders.h"

namespace {
// clang-format off
constexpr ElementRow kElements[] = {
    Static({14080, 0, 0, 0x7, kFailureAction3}),  // background
};

constinit ElementChain<kElements> elements{&balt_gauge};

constinit MouseArea mouse_areas[] = {
    ParentArea(),
    EndArea(),
};
// clang-format on
}  // namespace

void RestoreBaltDefinition() { elements.RestoreDefinition(); }

constinit GaugeHeader balt_gauge = MakeGaugeHeader("BALT", elements.ElementList(), 79, mouse_areas, nullptr);
