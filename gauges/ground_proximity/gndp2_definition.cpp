// "GNDP2": the alternate-gear panel, 44 wide: artwork with its lit and backlit overlays, no areas
// and no logic. Element chain, row by row.
#include "gauges/ground_proximity/gndp2_definition.h"

#include "module/definition_builders.h"
#include "module/lighting_callbacks.h"

namespace {
// clang-format off
constexpr ElementRow kElements[] = {
    //        bitmap  x  y  flags   failure list       source pictures type callback
    Static  ({17152, 0, 0, 0x3,    kNoFailure}),                                          // 0 panel artwork
    Icon    ({17168, 0, 0, 0x3,    kNoFailure},      {0xa, 1, 0, LitWhenNight}),          // 1
    Icon    ({17184, 0, 0, 0x4003, kFailureAction3}, {0xa, 1, 0, LitWhenBacklight}),      // 2
};

constinit ElementChain<kElements> elements{&gndp2_gauge};

constinit MouseArea mouse_areas[] = {
    ParentArea(),
    EndArea(),
};
// clang-format on
}  // namespace

void RestoreGndp2Definition() { elements.RestoreDefinition(); }

constinit GaugeHeader gndp2_gauge = MakeGaugeHeader("GNDP2", elements.ElementList(), 44, mouse_areas, nullptr);
