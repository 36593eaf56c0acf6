// "GNDP": the ground proximity panel, 81 wide: the G/S, FLAP and GEAR override switches under the
// GND PROX heading, with their amber legends. Element chain and mouse areas, row by row.
#include "gauges/ground_proximity/gndp_definition.h"

#include "gauges/ground_proximity/gndp_elements.h"
#include "gauges/ground_proximity/gndp_mouse.h"
#include "module/definition_builders.h"
#include "module/lighting_callbacks.h"

namespace {
// clang-format off
constexpr ElementRow kElements[] = {
    //        bitmap  x   y   flags   failure list       source pictures type callback
    Static  ({16976, 0,  0,  0x3,    kNoFailure}),                                                // 0 panel artwork
    Icon    ({16992, 0,  0,  0x3,    kNoFailure},      {0xa,   1, 0, LitWhenNight}),              // 1
    Icon    ({17008, 0,  0,  0x4003, kFailureAction3}, {0xa,   1, 0, LitWhenBacklight}),          // 2
    Icon    ({17024, 3,  20, 0x7,    kFailureAction3}, {0x2e0, 1, 0, GsInhibitLegend}),           // 3 G/S legend
    Icon    ({17040, 31, 24, 0x7,    kFailureAction3}, {0x2e0, 1, 0, FlapInhibitLegend}),         // 4 FLAP OVRD
    Icon    ({17040, 59, 24, 0x7,    kFailureAction3}, {0x2e0, 1, 0, GearInhibitLegend}),         // 5 GEAR OVRD
};

constinit ElementChain<kElements> elements{&gndp_gauge};

constinit MouseArea mouse_areas[] = {
    ParentArea(),
    //          x   y   w   h   cursor       flags        handler
    HandlerArea(0,  16, 25, 30, kCursorPush, kMouseClick, GsInhibitSwitchClick),
    HandlerArea(26, 16, 25, 30, kCursorPush, kMouseClick, FlapInhibitSwitchClick),
    HandlerArea(52, 16, 25, 30, kCursorPush, kMouseClick, GearInhibitSwitchClick),
    EndArea(),
};
// clang-format on
}  // namespace

void RestoreGndpDefinition() { elements.RestoreDefinition(); }

constinit GaugeHeader gndp_gauge = MakeGaugeHeader("GNDP", elements.ElementList(), 81, mouse_areas, nullptr);
