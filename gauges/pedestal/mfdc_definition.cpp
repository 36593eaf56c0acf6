// "MFDC": the display select panel. The background and the frame of the mouse-area list; the gauge's pictures,
// areas and logic join them as the gauge is built.
#include "gauges/gauge_registry.h"
#include "module/definition_builders.h"

namespace {
// clang-format off
constexpr ElementRow kElements[] = {
    Static({16896, 0, 0, 0x3, kNoFailure}),  // background
};

constinit ElementChain<kElements> elements{&mfdc_gauge};

constinit MouseArea mouse_areas[] = {
    ParentArea(),
    EndArea(),
};
// clang-format on
}  // namespace

void RestoreMfdcDefinition() { elements.RestoreDefinition(); }

constinit GaugeHeader mfdc_gauge = MakeGaugeHeader("MFDC", elements.ElementList(), 205, mouse_areas, nullptr);
