// "GEAR": the landing-gear lever panel, 45 wide, which also carries the ground-proximity alerts and
// the callouts. Element chain and mouse area, row by row.
#include "gauges/ground_proximity/gear_definition.h"

#include "gauges/ground_proximity/gear_elements.h"
#include "gauges/ground_proximity/gear_events.h"
#include "gauges/ground_proximity/gear_gauge.h"
#include "module/definition_builders.h"
#include "module/lighting_callbacks.h"

namespace {

// clang-format off
constexpr ElementRow kElements[] = {
    //        bitmap  x  y  flags   failure list  source pictures type callback
    Static  ({6144,  0, 0, 0x1,    kNoFailure}),                                           // background
    Icon    ({6160,  0, 0, 0x3,    kNoFailure}, {0xa,   1, 0, LitWhenNight}),              // lit overlay
    Icon    ({6192,  0, 0, 0x4083, kNoFailure}, {0xa,   1, 0, LitWhenBacklight}),          // backlight overlay
    Icon    ({6176,  0, 0, 0x3,    kNoFailure}, {0x14b, 2, 0, GearLeverPicture}),          // lever, day
    Icon    ({6208,  0, 0, 0x4003, kNoFailure}, {0x14b, 2, 0, GearLeverNightPicture}),     // lever, night
};

constinit ElementChain<kElements> elements{&gear_gauge};

constinit MouseArea mouse_areas[] = {
    ParentArea(),
    //        x  y  w   h    cursor       flags        event
    EventArea(1, 1, 41, 165, kCursorPush, kMouseClick, gear_event::kGearLever),  // the lever: the simulator moves it
    EndArea(),
};
// clang-format on
}  // namespace

void RestoreGearDefinition() { elements.RestoreDefinition(); }

constinit GaugeHeader gear_gauge = MakeGaugeHeader("GEAR", elements.ElementList(), 45, mouse_areas, GearGaugeCallback);
