// "AP": the autopilot mode control panel, 1024 x 227. Element tree and mouse areas, row by row.
#include "gauges/autopilot/ap_definition.h"

#include "gauges/autopilot/ap_elements.h"
#include "gauges/autopilot/ap_events.h"
#include "gauges/autopilot/ap_gauge.h"
#include "gauges/autopilot/ap_mouse.h"
#include "module/definition_builders.h"
#include "module/lighting_callbacks.h"

namespace {
// clang-format off
// Every window is a quartz figure in light grey on dark blue.
constexpr StringRow Window(uint32_t source_1, uint32_t source_2, uint32_t width, uint32_t maximum_length,
                           ElementCallback callback) {
    // Both source numbers land in the first two of three source slots and the third stays 0. The
    // speed window, built with 0x76 and 0x74, gets {0x76, 0x74, 0}, while a window with one source
    // passes 0 for the second, and its callback reads slot 0 only. Colours carry blue in the high
    // byte: 0x503800 is blue 0x50, green 0x38, red 0, which is the dark blue background. Width and
    // maximum length move together in the rows below, at 19 units for each character: 57 for 3
    // characters and 95 for 5. Change one and the other has to follow.
    return StringRow{{source_1, source_2, 0}, width, 38, 0xbebebe, 0x503800, 0x5c5c5c, "quartz", 700,
                     maximum_length, callback};
}

// Elements 1 to 17 form a chain; 17's next list holds 18 (which continues the chain 19 to 29) and
// then 30. Row positions count from 0, so #17 is row 16.
constexpr ElementRow kApElements[] = {
    //        bitmap  x    y    flags   failure list       source pictures type callback
    Static  ({5632,  0,   0,   0x2,    kNoFailure}),                                                      // 1 panel background
    Icon    ({5680,  0,   0,   0x3,    kFailureAction3}, {0xa,   1, 0, PanelLightOverlay}),               // 2 flood light
    Icon    ({5968,  0,   0,   0x4083, kFailureAction3}, {0xa,   1, 0, LitWhenBacklight}),                // 3 glowing labels
    //        x    y   flags  failure list     sources       width max  callback
    String  (211, 43, 0x7,   kFailureAction3, Window(0x76, 0x74, 57, 3, SpeedWindow)),                    // 4
    String  (467, 43, 0x7,   kFailureAction3, Window(0x6b, 0,    57, 3, HeadingWindow)),                  // 5
    String  (608, 43, 0x7,   kFailureAction3, Window(0x78, 0,    95, 5, VsWindow)),                       // 6
    String  (748, 43, 0x7,   kFailureAction3, Window(0x6d, 0,    95, 5, AltitudeWindow)),                 // 7
    //        bitmap  x    y    flags   failure list       source pictures type callback
    Icon    ({5696,  785, 183, 0x7,    kFailureAction3}, {0,     1, 0, AltHoldLight}),                    // 8
    Icon    ({5696,  460, 183, 0x7,    kFailureAction3}, {0,     1, 0, HdgHoldLight}),                    // 9
    Icon    ({5696,  687, 183, 0x7,    kFailureAction3}, {0x78,  1, 0, VsLight}),                         // 10
    Icon    ({5696,  883, 183, 0x7,    kFailureAction3}, {0x70,  1, 0, AppLight}),                        // 11
    Icon    ({5696,  883, 135, 0x7,    kFailureAction3}, {0,     1, 0, LocLight}),                        // 12
    Icon    ({5696,  111, 187, 0x7,    kFailureAction3}, {0x75,  1, 0, AtLight}),                         // 13
    Icon    ({5696,  111, 187, 0x7,    kFailureAction3}, {0x73,  1, 0, AtLight}),                         // 14
    Icon    ({5696,  291, 128, 0x7,    kFailureAction3}, {0x69,  1, 0, VnavLight}),                       // 15
    Icon    ({5696,  291, 191, 0x7,    kFailureAction3}, {0x69,  1, 0, FlchLight}),                       // 16
    Icon    ({5696,  291, 80,  0x7,    kFailureAction3}, {0x69,  1, 0, LnavLight}).Next({17, 29}),        // 17: then 18 and 30
    Icon    ({5696,  23,  79,  0x7,    kFailureAction3}, {0x67,  1, 0, ApLight}),                         // 18 left A/P
    Static  ({5888,  580, 47,  0x7,    kFailureAction3}),                                                 // 19 V/S legend
    Static  ({5776,  426, 47,  0x7,    kFailureAction3}),                                                 // 20 HDG legend
    Icon    ({5760,  170, 52,  0x7,    kFailureAction3}, {0,     2, 3, SpeedModeLabel}),                  // 21
    Icon    ({5712,  73,  34,  0x3,    kNoFailure},      {0x7b,  2, 3, AtArmSwitch}),                     // 22
    Icon    ({6016,  73,  34,  0x3,    kNoFailure},      {0x7b,  2, 3, NightPicture}),                    // 23
    Icon    ({5728,  951, 124, 0x3,    kNoFailure},      {0x318, 2, 3, FdSwitchDay}),                     // 24 right F/D
    Icon    ({5744,  18,  121, 0x3,    kNoFailure},      {0x318, 2, 3, FdSwitchDay}),                     // 25 left F/D
    Icon    ({5984,  951, 124, 0x3,    kNoFailure},      {0x318, 2, 3, FdSwitchNight}),                   // 26 right F/D
    Icon    ({6000,  18,  121, 0x3,    kNoFailure},      {0x318, 2, 3, FdSwitchNight}),                   // 27 left F/D
    Icon    ({5920,  457, 103, 0x3,    kNoFailure},      {0x7b,  6, 3, BankLimitDay}),                    // 28
    Icon    ({6032,  457, 103, 0x3,    kNoFailure},      {0x7b,  6, 3, BankLimitNight}).Leaf(),           // 29 ends the left A/P's run
    Icon    ({5696,  957, 79,  0x7,    kFailureAction3}, {0x67,  1, 0, ApLight}),                         // 30 right A/P
};

// Short local name that keeps the columns of the mouse table aligned. It marks the areas that move
// a selected value: heading, altitude, vertical speed and speed. The bank limit areas show the
// same decrease and increase cursors but take kClick instead, so the cursor of a row does not tell
// which flag it needs.
constexpr uint32_t kStep = kMouseStep;
// Used for the push buttons, the switches and the two bank limit areas. Giving one of these rows
// kStep would put it under the flags of the value steppers above, so choose by what the control
// does, not by its neighbours.
constexpr uint32_t kClick = kMouseClick;

// ParentArea opens the table and EndArea closes it, so new rows go between the two. Each rectangle
// is x, y, width, height in panel units, and paired areas split one control: the fine heading
// areas run from 415 to 478 and from 479 to 542. A HandlerArea calls a function from ap_mouse,
// which applies a rule to the panel state; an EventArea only names a host event, so no autopilot
// rule in ap_mouse runs for the flight director, A/T ARM or vertical speed controls. constinit has
// the table filled in before any run-time initialisation, whatever the order of the source files.
constinit MouseArea mouse_areas[] = {
    ParentArea(),
    //          x    y    w   h   cursor            flags   handler or event
    HandlerArea(418, 87,  60, 20, kCursorDecrease,  kStep,  HeadingStepDown10),
    HandlerArea(479, 87,  60, 20, kCursorIncrease,  kStep,  HeadingStepUp10),
    HandlerArea(415, 38,  63, 46, kCursorDecrease,  kStep,  HeadingStepDown1),
    HandlerArea(479, 38,  63, 46, kCursorIncrease,  kStep,  HeadingStepUp1),
    HandlerArea(458, 108, 41, 40, kCursorPush,      kClick, HdgSelPushClick),
    HandlerArea(449, 164, 65, 55, kCursorPush,      kClick, HdgHoldPushClick),
    HandlerArea(732, 91,  44, 65, kCursorDecrease,  kStep,  AltitudeStepDown1000),
    HandlerArea(830, 91,  44, 65, kCursorIncrease,  kStep,  AltitudeStepUp1000),
    HandlerArea(735, 37,  64, 47, kCursorDecrease,  kStep,  AltitudeStepDown100),
    HandlerArea(800, 37,  64, 47, kCursorIncrease,  kStep,  AltitudeStepUp100),
    HandlerArea(779, 89,  45, 69, kCursorPush,      kClick, AltKnobPushClick),
    HandlerArea(776, 162, 53, 57, kCursorPush,      kClick, AltHoldPushClick),
    HandlerArea(871, 112, 58, 50, kCursorPush,      kClick, LocPushClick),
    HandlerArea(871, 163, 58, 50, kCursorPush,      kClick, AppPushClick),
    EventArea  (9,   121, 67, 76, kCursorPush,      kClick, ap_event::kFlightDirectorSwitch),    // left F/D switch
    EventArea  (946, 125, 67, 76, kCursorPush,      kClick, ap_event::kFlightDirectorSwitch),    // right F/D switch
    EventArea  (76,  12,  80, 86, kCursorPush,      kClick, ap_event::kAutothrottleArmSwitch),   // A/T ARM switch
    HandlerArea(14,  52,  57, 57, kCursorPush,      kClick, ApPushClick),                        // left A/P
    HandlerArea(946, 52,  57, 57, kCursorPush,      kClick, ApPushClick),                        // right A/P
    HandlerArea(342, 195, 95, 34, kCursorPush,      kClick, ApDisengagePushClick),
    HandlerArea(285, 59,  45, 43, kCursorPush,      kClick, LnavPushClick),
    EventArea  (566, 31,  76, 46, kCursorDecrease,  kStep,  ap_event::kVerticalSpeedDown),
    EventArea  (643, 31,  76, 46, kCursorIncrease,  kStep,  ap_event::kVerticalSpeedUp),
    EventArea  (576, 94,  99, 60, kCursorDecrease,  kStep,  ap_event::kVerticalSpeedDown),       // thumbwheel, DOWN half
    EventArea  (576, 155, 99, 60, kCursorIncrease,  kStep,  ap_event::kVerticalSpeedUp),         // thumbwheel, UP half
    HandlerArea(94,  157, 60, 56, kCursorPush,      kClick, AtPushClick),
    HandlerArea(173, 1,   102, 34, kCursorPush,     kClick, IasMachSwitchClick),
    HandlerArea(164, 43,  56, 51, kCursorDecrease,  kStep,  SpeedWindowStepDown),
    HandlerArea(221, 43,  56, 51, kCursorIncrease,  kStep,  SpeedWindowStepUp),
    HandlerArea(165, 115, 35, 70, kCursorDecrease,  kStep,  SpeedKnobStepDown10),
    HandlerArea(237, 115, 35, 70, kCursorIncrease,  kStep,  SpeedKnobStepUp10),
    HandlerArea(285, 107, 45, 43, kCursorPush,      kClick, VnavPushClick),
    HandlerArea(285, 170, 45, 43, kCursorPush,      kClick, FlchPushClick),
    HandlerArea(201, 115, 35, 70, kCursorPush,      kClick, SpeedKnobPushClick),
    HandlerArea(681, 161, 49, 49, kCursorPush,      kClick, VsPushClick),
    HandlerArea(416, 108, 41, 40, kCursorDecrease,  kClick, BankLimitStepLeft),
    HandlerArea(500, 108, 41, 40, kCursorIncrease,  kClick, BankLimitStepRight),
    EndArea(),
};
// clang-format on

constinit ElementChain<kApElements> ap_elements{&ap_gauge};
}  // namespace

// The element chain has internal linkage, so this function is the way for other files to have it
// restored. The string callbacks write their text into the element records while the gauge runs,
// which means those records do not stay as the table built them. The mouse table is not handed to
// this call.
void RestoreApDefinition() { ap_elements.RestoreDefinition(); }

// The chain and the header refer to each other: ap_elements holds the address of ap_gauge, and
// ap_gauge holds the chain's element list. That works because ap_gauge is already declared when
// its address is taken, and because both are constinit, so neither depends on the other having
// been constructed at run time. If a builder stopped being a constant expression, the build would
// fail here instead of leaving a half-filled header. Only the width, 1024, is passed; the height
// is not an argument.
constinit GaugeHeader ap_gauge = MakeGaugeHeader("AP", ap_elements.ElementList(), 1024, mouse_areas, ApGaugeCallback);
