// "GS": the glareshield EFIS control panel, 313 wide. One chain of 13 elements and 20 mouse areas,
// row by row as the gauge's tables give them.
#include "gauges/flight_display/gs_definition.h"

#include "gauges/flight_display/gs_elements.h"
#include "gauges/flight_display/gs_gauge.h"
#include "gauges/flight_display/gs_mouse.h"
#include "module/definition_builders.h"
#include "module/lighting_callbacks.h"

namespace {
// clang-format off
constexpr ElementRow kGsElements[] = {
    //        bitmap x    y    flags   failure list       source pictures type callback
    Static  ({4352,  0,   0,   0x3,    kNoFailure}),                                                   // 0 panel artwork
    Icon    ({4368,  0,   0,   0x3,    kFailureAction3}, {0xa, 1, 0, OverheadNightArtwork}),           // 1
    Icon    ({4608,  0,   0,   0x4003, kFailureAction3}, {0xa, 1, 0, LitWhenBacklight}),               // 2
    Icon    ({4400,  94,  95,  0x3,    kNoFailure},      {0,   3, 0, ModeSelectorDay}),                // 3
    Icon    ({4640,  94,  95,  0x3,    kNoFailure},      {0,   3, 0, ModeSelectorNight}),              // 4
    Icon    ({4448,  177, 95,  0x3,    kNoFailure},      {0,   8, 0, RangeSelectorDay}),               // 5
    Icon    ({4688,  177, 95,  0x3,    kNoFailure},      {0,   8, 0, RangeSelectorNight}),             // 6
    Icon    ({4480,  31,  100, 0x3,    kNoFailure},      {0,   3, 0, LeftSourceSwitchDay}),            // 7
    Icon    ({4720,  31,  100, 0x3,    kNoFailure},      {0,   3, 0, LeftSourceSwitchNight}),          // 8
    Icon    ({4480,  255, 99,  0x3,    kNoFailure},      {0,   3, 0, RightSourceSwitchDay}),           // 9
    Icon    ({4720,  255, 99,  0x3,    kNoFailure},      {0,   3, 0, RightSourceSwitchNight}),         // 10
    Icon    ({4496,  40,  30,  0x3,    kNoFailure},      {0,   2, 0, MinimumsReferenceDay}),           // 11
    Icon    ({4736,  40,  30,  0x3,    kNoFailure},      {0,   2, 0, MinimumsReferenceNight}),         // 12
};

// Used by the areas that move a value through a range, the minimums and barometric setting halves
// (3, 4, 6 and 7). The alias keeps the table's columns narrow.
constexpr uint32_t kStep = kMouseStep;
// Used by the push buttons and by the selectors with a few fixed positions: mode, range and the
// two source switches.
constexpr uint32_t kClick = kMouseClick;

// The rows between ParentArea and EndArea are the clickable rectangles, as x, y, width and height
// on the panel. A HandlerArea names a function to call, while the two EventArea rows carry a host
// event number and need no code in this gauge. Controls that go both ways are split into a
// decrease and an increase half with a narrow gap: the mode selector takes columns 74 to 98 and
// 129 to 153, and the CTR button fills 100 to 127 between them. When artwork moves, move both
// halves and whatever lies between them together.
constinit MouseArea mouse_areas[] = {
    ParentArea(),
    //          x    y    w   h   cursor           flags   handler or event
    HandlerArea(29,  1,   61, 28, kCursorPush,     kClick, MinimumsReferenceClick),   // 1 RADIO/BARO
    HandlerArea(49,  37,  24, 28, kCursorPush,     kClick, MinimumsResetClick),       // 2 RST
    HandlerArea(13,  33,  34, 38, kCursorDecrease, kStep,  MinimumsDownClick),        // 3
    HandlerArea(75,  33,  34, 38, kCursorIncrease, kStep,  MinimumsUpClick),          // 4
    HandlerArea(222, 5,   88, 27, kCursorPush,     kClick, BaroStdClick),             // 5 STD
    EventArea  (222, 33,  35, 55, kCursorDecrease, kStep,  0x1015c),                  // 6 barometric setting down
    EventArea  (258, 33,  35, 55, kCursorIncrease, kStep,  0x1015b),                  // 7 barometric setting up
    HandlerArea(100, 102, 28, 30, kCursorPush,     kClick, CtrClick),                 // 8 CTR
    HandlerArea(74,  85,  25, 58, kCursorDecrease, kClick, ModeSelectorLeftClick),    // 9
    HandlerArea(129, 85,  25, 58, kCursorIncrease, kClick, ModeSelectorRightClick),   // 10
    HandlerArea(60,  151, 40, 30, kCursorPush,     kClick, NdbButtonClick),           // 11
    HandlerArea(109, 151, 40, 30, kCursorPush,     kClick, WptButtonClick),           // 12
    HandlerArea(158, 151, 40, 30, kCursorPush,     kClick, ArptButtonClick),          // 13
    HandlerArea(206, 151, 40, 30, kCursorPush,     kClick, VorButtonClick),           // 14
    HandlerArea(161, 72,  37, 72, kCursorDecrease, kClick, RangeSelectorLeftClick),   // 15
    HandlerArea(199, 72,  37, 72, kCursorIncrease, kClick, RangeSelectorRightClick),  // 16
    HandlerArea(18,  83,  49, 30, kCursorDecrease, kClick, LeftSwitchUpClick),        // 17
    HandlerArea(18,  114, 49, 30, kCursorIncrease, kClick, LeftSwitchDownClick),      // 18
    HandlerArea(249, 83,  49, 30, kCursorDecrease, kClick, RightSwitchUpClick),       // 19
    HandlerArea(249, 114, 49, 30, kCursorIncrease, kClick, RightSwitchDownClick),     // 20
    EndArea(),
};
// clang-format on

constinit ElementChain<kGsElements> gs_elements{&gs_gauge};
}  // namespace

// The chain is local to this file, so code elsewhere has to come through this function to reset
// its element records.
void RestoreGsDefinition() { gs_elements.RestoreDefinition(); }

// Ties the element chain, the panel width and the mouse areas together under the gauge's name. The
// chain holds this header's address and the header holds the chain's list, so each refers to the
// other; constinit makes both constant-initialized, and neither depends on start-up order. Unlike
// the standby gauges, this one passes a gauge callback, which is what gets the state code sent.
constinit GaugeHeader gs_gauge = MakeGaugeHeader("GS", gs_elements.ElementList(), 313, mouse_areas, GsGaugeCallback);
