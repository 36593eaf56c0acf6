// "RADIO": the radio tuning panel. The background and the frame of the mouse-area list; the gauge's pictures,
// areas and logic join them as the gauge is built.
#include "gauges/gauge_registry.h"
#include "module/definition_builders.h"

namespace {
// clang-format off
constexpr ElementRow kElements[] = {
    Static({13824, 0, 0, 0x3, kNoFailure}),  // background
};

constinit ElementChain<kElements> elements{&radio_gauge};

constinit MouseArea mouse_areas[] = {
    ParentArea(),
    EndArea(),
};
// clang-format on
}  // namespace

void RestoreRadioDefinition() { elements.RestoreDefinition(); }

constinit GaugeHeader radio_gauge = MakeGaugeHeader("RADIO", elements.ElementList(), 580, mouse_areas, nullptr);
