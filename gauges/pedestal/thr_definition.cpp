// "THR": the thrust levers and control stand, 640 wide. Element chain and mouse areas, row by row.
#include "gauges/pedestal/thr_definition.h"

#include "gauges/pedestal/thr_elements.h"
#include "gauges/pedestal/thr_gauge.h"
#include "gauges/pedestal/thr_mouse.h"
#include "module/definition_builders.h"
#include "module/lighting_callbacks.h"

namespace {
// clang-format off
// Full forward thrust (16384) moves a lever 191 pixels up.
constexpr double kThrustLeverScale = -0.01165771484375;  // -191 / 16384

constexpr uint32_t kDay = 0x3;
constexpr uint32_t kNight = 0x4003;

constexpr ElementRow kThrElements[] = {
    //        bitmap  x    y    flags   failure list       source pictures type callback
    Static  ({12288, 0,   0,   0x1,    kNoFailure}),                                                        // 0 day artwork
    Icon    ({12304, 0,   0,   kDay,   kNoFailure},      {0xa,   1, 0, LitWhenNight}),                      // 1 night artwork
    Icon    ({12320, 0,   0,   0x4083, kFailureAction3}, {0xa,   1, 0, LitWhenBacklight}),                  // 2 backlit overlay
    //        bitmap  x    y    flags   failure list       horizontal  vertical                    callbacks
    Slider  ({12336, 237, 191, kDay,   kNoFailure},      {0,     0,    0x80,  kThrustLeverScale, nullptr, nullptr}),  // 3 left lever, day
    Icon    ({12368, 237, 191, kDay,   kNoFailure},      {0,     5, 3, ReverseLeverLeftDay}),               // 4 left reverse, day
    Slider  ({12416, 237, 191, kNight, kNoFailure},      {0,     0,    0x80,  kThrustLeverScale, nullptr, nullptr}),  // 5 left lever, night
    Icon    ({12432, 237, 191, kNight, kNoFailure},      {0,     5, 3, ReverseLeverLeftNight}),             // 6 left reverse, night
    Slider  ({12560, 324, 191, kDay,   kNoFailure},      {0,     0,    0xa3,  kThrustLeverScale, nullptr, nullptr}),  // 7 right lever, day
    Icon    ({12608, 324, 191, kDay,   kNoFailure},      {0,     5, 3, ReverseLeverRightDay}),              // 8 right reverse, day
    Slider  ({12672, 324, 191, kNight, kNoFailure},      {0,     0,    0xa3,  kThrustLeverScale, nullptr, nullptr}),  // 9 right lever, night
    Icon    ({12688, 324, 191, kNight, kNoFailure},      {0,     5, 3, ReverseLeverRightNight}),            // 10 right reverse, night
    Static  ({13424, 66,  352, 0x7,    kFailureAction3}),                                                   // 11 left trim scale
    Slider  ({13440, 76,  402, 0x7,    kFailureAction3}, {0,     0,    0x30f, 1, nullptr, TrimPointerSlider}),  // 12 left trim pointer
    Static  ({13424, 490, 352, 0x7,    kFailureAction3}),                                                   // 13 right trim scale
    Slider  ({13440, 500, 402, 0x7,    kFailureAction3}, {0,     0,    0x30f, 1, nullptr, TrimPointerSlider}),  // 14 right trim pointer
    Icon    ({12848, 436, 137, kDay,   kNoFailure},      {0x148, 7, 3, FlapLeverDay}),                      // 15 flap lever, day
    Icon    ({12944, 436, 137, kNight, kNoFailure},      {0x148, 7, 3, FlapLeverNight}),                    // 16 flap lever, night
    Icon    ({13088, 271, 410, kDay,   kNoFailure},      {0x82,  2, 0, TwoPositionDay}),                    // 17 L FUEL CONTROL, day
    Icon    ({13120, 271, 410, kNight, kNoFailure},      {0x82,  2, 0, TwoPositionNight}),                  // 18 L FUEL CONTROL, night
    Icon    ({13152, 348, 410, kDay,   kNoFailure},      {0xa5,  2, 0, TwoPositionDay}),                    // 19 R FUEL CONTROL, day
    Icon    ({13184, 348, 410, kNight, kNoFailure},      {0xa5,  2, 0, TwoPositionNight}),                  // 20 R FUEL CONTROL, night
    Icon    ({13312, 147, 69,  kDay,   kNoFailure},      {0x145, 3, 0, SpeedbrakeLeverDay}),                // 21 speedbrake, day
    Icon    ({13360, 147, 69,  kNight, kNoFailure},      {0x145, 3, 0, SpeedbrakeLeverNight}),              // 22 speedbrake, night
    // The trim switch's horizontal scale is 0: it never moves sideways.
    Slider  ({13392, 84,  221, kDay,   kNoFailure},      {0x13f, 0,    0x30f, 1, nullptr, TrimSwitchSlider}),   // 23 trim switch, day
    Slider  ({13456, 84,  221, kNight, kNoFailure},      {0x13f, 0,    0x30f, 1, nullptr, TrimSwitchSlider}),   // 24 trim switch, night
    Icon    ({13568, 5,   393, kDay,   kNoFailure},      {0x143, 2, 0, TwoPositionDay}),                    // 25 parking brake, day
    Icon    ({13600, 5,   393, kNight, kNoFailure},      {0x143, 2, 0, TwoPositionNight}),                  // 26 parking brake, night
};

constexpr uint32_t kClick = kMouseClick;

constinit MouseArea mouse_areas[] = {
    ParentArea(),
    //          x    y    w    h    cursor           flags   handler or event
    HandlerArea(227, 0,   193, 387, kCursorPush,     kClick, ThrustLeverSet),
    EventArea  (434, 132, 69,  150, kCursorDecrease, kClick, 0x100df),  // flap lever, upper half of its travel
    EventArea  (434, 283, 69,  150, kCursorIncrease, kClick, 0x100de),  // flap lever, lower half of its travel
    EventArea  (145, 70,  69,  116, kCursorDecrease, kClick, 0x10211),  // speedbrake, over DOWN
    EventArea  (145, 199, 69,  39,  kCursorPush,     kClick, 0x10212),  // speedbrake, over ARMED
    EventArea  (145, 326, 69,  60,  kCursorIncrease, kClick, 0x10210),  // speedbrake, over UP
    EventArea  (256, 403, 58,  37,  kCursorIncrease, kClick, 0x101bf),  // L FUEL CONTROL, RUN side
    EventArea  (256, 441, 58,  37,  kCursorDecrease, kClick, 0x101c3),  // L FUEL CONTROL, CUTOFF side
    EventArea  (332, 403, 58,  37,  kCursorIncrease, kClick, 0x101c4),  // R FUEL CONTROL, RUN side
    EventArea  (332, 441, 58,  37,  kCursorDecrease, kClick, 0x101c8),  // R FUEL CONTROL, CUTOFF side
    EventArea  (105, 187, 38,  63,  kCursorDecrease, kClick, 0x10047),  // alternate pitch trim switch, upper half
    EventArea  (105, 251, 38,  63,  kCursorIncrease, kClick, 0x1004f),  // alternate pitch trim switch, lower half
    EventArea  (1,   386, 55,  95,  kCursorPush,     kClick, 0x100d8),  // parking brake handle
    EndArea(),
};
// clang-format on

constinit ElementChain<kThrElements> thr_elements{&thr_gauge};
}  // namespace

void RestoreThrDefinition() { thr_elements.RestoreDefinition(); }

constinit GaugeHeader thr_gauge =
    MakeGaugeHeader("THR", thr_elements.ElementList(), 640, mouse_areas, ThrGaugeCallback);
