// "MFDC": the display select panel, 205 wide. Its eight page buttons choose the lower display's page;
// the picture's other buttons are artwork only. Element chain and mouse areas, row by row.
#include "gauges/pedestal/mfdc_definition.h"

#include "gauges/pedestal/mfdc_mouse.h"
#include "module/definition_builders.h"
#include "module/lighting_callbacks.h"

namespace {
// clang-format off
constexpr ElementRow kElements[] = {
    //     bitmap  x  y  flags   failure list       source pictures type callback
    Static({16896, 0, 0, 0x3,    kNoFailure}),                                          // 0 day artwork with the legends
    Static({16944, 0, 0, 0x7,    kFailureAction3}),                                     // 1 lit bar above LWR CTR
    Icon  ({16912, 0, 0, 0x3,    kNoFailure},      {0xa, 1, 0, LitWhenNight}),          // 2 night artwork
    Icon  ({16928, 0, 0, 0x4003, kFailureAction3}, {0xa, 1, 0, LitWhenBacklight}),      // 3 backlit legends
};

constinit ElementChain<kElements> elements{&mfdc_gauge};

constinit MouseArea mouse_areas[] = {
    ParentArea(),
    //          x    y    w   h   cursor       flags        handler
    HandlerArea(22,  56,  39, 25, kCursorPush, kMouseClick, EngPageClick),   // ENG
    HandlerArea(142, 56,  39, 25, kCursorPush, kMouseClick, StatPageClick),  // STAT
    HandlerArea(5,   91,  39, 25, kCursorPush, kMouseClick, ElecPageClick),  // ELEC
    HandlerArea(55,  91,  39, 25, kCursorPush, kMouseClick, HydPageClick),   // HYD
    HandlerArea(106, 91,  39, 25, kCursorPush, kMouseClick, FuelPageClick),  // FUEL
    HandlerArea(6,   124, 39, 25, kCursorPush, kMouseClick, DoorPageClick),  // DOOR
    HandlerArea(58,  124, 39, 25, kCursorPush, kMouseClick, GearPageClick),  // GEAR
    HandlerArea(106, 124, 39, 25, kCursorPush, kMouseClick, FctlPageClick),  // FCTL
    EndArea(),
};
// clang-format on
}  // namespace

void RestoreMfdcDefinition() { elements.RestoreDefinition(); }

constinit GaugeHeader mfdc_gauge = MakeGaugeHeader("MFDC", elements.ElementList(), 205, mouse_areas, nullptr);
