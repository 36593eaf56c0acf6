// "ABK": the autobrake selector, 119 wide. Element chain and mouse areas, row by row.
#include "gauges/eicas/abk_definition.h"

#include "gauges/eicas/abk_elements.h"
#include "gauges/eicas/abk_events.h"
#include "gauges/eicas/abk_gauge.h"
#include "module/definition_builders.h"
#include "module/lighting_callbacks.h"

namespace {

// clang-format off
constexpr ElementRow kAbkElements[] = {
    //     bitmap  x   y   flags   failure list       source pictures type callback
    Static({4096,  0,  0,  0x1,    kNoFailure}),                                          // 0 panel and legends
    Icon  ({4176,  0,  0,  0x3,    kFailureAction2}, {0xa,   1, 0, LitWhenNight}),        // 1
    Icon  ({4112,  0,  0,  0x4083, kFailureAction2}, {0xa,   1, 0, LitWhenBacklight}),    // 2 lit picture
    Icon  ({4144,  37, 34, 0x3,    kNoFailure},      {0x2e7, 8, 3, DayKnob}),             // 3
    Icon  ({4208,  37, 34, 0x4003, kNoFailure},      {0x2e7, 8, 3, NightKnob}),           // 4
    Icon  ({4240,  37, 34, 0x7,    kNoFailure},      {0x2e7, 8, 3, BacklightKnob}),       // 5
};

constinit MouseArea mouse_areas[] = {
    ParentArea(),
    //        x   y  w   h   cursor           flags        event
    EventArea(1,  1, 58, 93, kCursorDecrease, kMouseClick, abk_event::kAutobrakeSwitchDown),  // left half
    EventArea(60, 1, 58, 93, kCursorIncrease, kMouseClick, abk_event::kAutobrakeSwitchUp),    // right half
    EndArea(),
};
// clang-format on

constinit ElementChain<kAbkElements> abk_elements{&abk_gauge};
}  // namespace

void RestoreAbkDefinition() { abk_elements.RestoreDefinition(); }

constinit GaugeHeader abk_gauge =
    MakeGaugeHeader("ABK", abk_elements.ElementList(), 119, mouse_areas, AbkGaugeCallback);
