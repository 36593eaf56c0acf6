// "THR": the thrust levers and control stand. The background and the frame of the mouse-area list; the gauge's pictures,
// areas and logic join them as the gauge is built.
#include "gauges/gauge_registry.h"
#include "module/definition_builders.h"

namespace {
// clang-format off
constexpr ElementRow kElements[] = {
    Static({12288, 0, 0, 0x1, kNoFailure}),  // background
};

constinit ElementChain<kElements> elements{&thr_gauge};

constinit MouseArea mouse_areas[] = {
    ParentArea(),
    EndArea(),
};
// clang-format on
}  // namespace

void RestoreThrDefinition() { elements.RestoreDefinition(); }

constinit GaugeHeader thr_gauge = MakeGaugeHeader("THR", elements.ElementList(), 640, mouse_areas, nullptr);
