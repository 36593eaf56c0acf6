// "AP": the autopilot mode control panel, 1024 x 227. Element tree and mouse areas, row by row.
#include "gauges/autopilot/ap_elements.h"
#include "gauges/autopilot/ap_events.h"
#include "gauges/autopilot/ap_gauge.h"
#include "gauges/autopilot/ap_mouse.h"
#include "gauges/autopilot/lighting_clock.h"
#include "module/definition_builders.h"
#include "module/gauge_table.h"
#include "module/lighting_callbacks.h"

namespace {
extern NextList list_2, list_3, list_4, list_5, list_6, list_7, list_8, list_9, list_10, list_11, list_12, list_13,
    list_14, list_15, list_16, list_17, list_19, list_20, list_21, list_22, list_23, list_24, list_25, list_26,
    list_27, list_28, list_29;
extern GaugeElement* list_18_30[];

constexpr StringSpec Window(uint32_t source_1, uint32_t source_2, uint32_t width, uint32_t maximum_length,
                            ElementCallback callback) {
    return StringSpec{{source_1, source_2, 0}, width, 38, 0xbebebe, 0x503800, 0x5c5c5c, "quartz", 700,
                      maximum_length, callback};
}

// clang-format off
//                                      bitmap   x    y    flags   failure list                 source pictures type callback
constinit StaticElement e1  = MakeStatic({5632,  0,   0,   0x2,    nullptr},         &ap_gauge, list_2.entries);  // panel background
constinit IconElement   e2  = MakeIcon  ({5680,  0,   0,   0x3,    kFailureAction3}, {0xa,   1, 0, PanelLightOverlay}, &ap_gauge, list_3.entries);
constinit IconElement   e3  = MakeIcon  ({5968,  0,   0,   0x4083, kFailureAction3}, {0xa,   1, 0, LitWhenBacklight},  &ap_gauge, list_4.entries);
//                                      x    y   flags  failure list     sources       width max  callback
constinit StringElement e4  = MakeString(211, 43, 0x7,   kFailureAction3, Window(0x76, 0x74, 57, 3, SpeedWindow),    &ap_gauge, list_5.entries);
constinit StringElement e5  = MakeString(467, 43, 0x7,   kFailureAction3, Window(0x6b, 0,    57, 3, HeadingWindow),  &ap_gauge, list_6.entries);
constinit StringElement e6  = MakeString(608, 43, 0x7,   kFailureAction3, Window(0x78, 0,    95, 5, VsWindow),       &ap_gauge, list_7.entries);
constinit StringElement e7  = MakeString(748, 43, 0x7,   kFailureAction3, Window(0x6d, 0,    95, 5, AltitudeWindow), &ap_gauge, list_8.entries);
//                                      bitmap   x    y    flags   failure list                 source pictures type callback
constinit IconElement   e8  = MakeIcon  ({5696,  785, 183, 0x7,    kFailureAction3}, {0,     1, 0, AltHoldLight},      &ap_gauge, list_9.entries);
constinit IconElement   e9  = MakeIcon  ({5696,  460, 183, 0x7,    kFailureAction3}, {0,     1, 0, HdgHoldLight},      &ap_gauge, list_10.entries);
constinit IconElement   e10 = MakeIcon  ({5696,  687, 183, 0x7,    kFailureAction3}, {0x78,  1, 0, VsLight},           &ap_gauge, list_11.entries);
constinit IconElement   e11 = MakeIcon  ({5696,  883, 183, 0x7,    kFailureAction3}, {0x70,  1, 0, AppLight},          &ap_gauge, list_12.entries);
constinit IconElement   e12 = MakeIcon  ({5696,  883, 135, 0x7,    kFailureAction3}, {0,     1, 0, LocLight},          &ap_gauge, list_13.entries);
constinit IconElement   e13 = MakeIcon  ({5696,  111, 187, 0x7,    kFailureAction3}, {0x75,  1, 0, AtLight},           &ap_gauge, list_14.entries);
constinit IconElement   e14 = MakeIcon  ({5696,  111, 187, 0x7,    kFailureAction3}, {0x73,  1, 0, AtLight},           &ap_gauge, list_15.entries);
constinit IconElement   e15 = MakeIcon  ({5696,  291, 128, 0x7,    kFailureAction3}, {0x69,  1, 0, VnavLight},         &ap_gauge, list_16.entries);
constinit IconElement   e16 = MakeIcon  ({5696,  291, 191, 0x7,    kFailureAction3}, {0x69,  1, 0, FlchLight},         &ap_gauge, list_17.entries);
constinit IconElement   e17 = MakeIcon  ({5696,  291, 80,  0x7,    kFailureAction3}, {0x69,  1, 0, LnavLight},         &ap_gauge, list_18_30);
constinit IconElement   e18 = MakeIcon  ({5696,  23,  79,  0x7,    kFailureAction3}, {0x67,  1, 0, ApLight},           &ap_gauge, list_19.entries);  // left A/P
constinit StaticElement e19 = MakeStatic({5888,  580, 47,  0x7,    kFailureAction3},                                   &ap_gauge, list_20.entries);  // V/S legend
constinit StaticElement e20 = MakeStatic({5776,  426, 47,  0x7,    kFailureAction3},                                   &ap_gauge, list_21.entries);  // HDG legend
constinit IconElement   e21 = MakeIcon  ({5760,  170, 52,  0x7,    kFailureAction3}, {0,     2, 3, SpeedModeLabel},    &ap_gauge, list_22.entries);
constinit IconElement   e22 = MakeIcon  ({5712,  73,  34,  0x3,    nullptr},         {0x7b,  2, 3, AtArmSwitch},       &ap_gauge, list_23.entries);
constinit IconElement   e23 = MakeIcon  ({6016,  73,  34,  0x3,    nullptr},         {0x7b,  2, 3, NightPicture},      &ap_gauge, list_24.entries);
constinit IconElement   e24 = MakeIcon  ({5728,  951, 124, 0x3,    nullptr},         {0x318, 2, 3, FdSwitchDay},       &ap_gauge, list_25.entries);  // right F/D
constinit IconElement   e25 = MakeIcon  ({5744,  18,  121, 0x3,    nullptr},         {0x318, 2, 3, FdSwitchDay},       &ap_gauge, list_26.entries);  // left F/D
constinit IconElement   e26 = MakeIcon  ({5984,  951, 124, 0x3,    nullptr},         {0x318, 2, 3, FdSwitchNight},     &ap_gauge, list_27.entries);  // right F/D
constinit IconElement   e27 = MakeIcon  ({6000,  18,  121, 0x3,    nullptr},         {0x318, 2, 3, FdSwitchNight},     &ap_gauge, list_28.entries);  // left F/D
constinit IconElement   e28 = MakeIcon  ({5920,  457, 103, 0x3,    nullptr},         {0x7b,  6, 3, BankLimitDay},      &ap_gauge, list_29.entries);
constinit IconElement   e29 = MakeIcon  ({6032,  457, 103, 0x3,    nullptr},         {0x7b,  6, 3, BankLimitNight},    &ap_gauge, nullptr);
constinit IconElement   e30 = MakeIcon  ({5696,  957, 79,  0x7,    kFailureAction3}, {0x67,  1, 0, ApLight},           &ap_gauge, nullptr);  // right A/P

constinit NextList list_2  = {{&e2.common,  nullptr}};
constinit NextList list_3  = {{&e3.common,  nullptr}};
constinit NextList list_4  = {{&e4.common,  nullptr}};
constinit NextList list_5  = {{&e5.common,  nullptr}};
constinit NextList list_6  = {{&e6.common,  nullptr}};
constinit NextList list_7  = {{&e7.common,  nullptr}};
constinit NextList list_8  = {{&e8.common,  nullptr}};
constinit NextList list_9  = {{&e9.common,  nullptr}};
constinit NextList list_10 = {{&e10.common, nullptr}};
constinit NextList list_11 = {{&e11.common, nullptr}};
constinit NextList list_12 = {{&e12.common, nullptr}};
constinit NextList list_13 = {{&e13.common, nullptr}};
constinit NextList list_14 = {{&e14.common, nullptr}};
constinit NextList list_15 = {{&e15.common, nullptr}};
constinit NextList list_16 = {{&e16.common, nullptr}};
constinit NextList list_17 = {{&e17.common, nullptr}};
// The one list of two: the left A/P light (which goes on to the legends and switches), then the right one.
constinit GaugeElement* list_18_30[] = {&e18.common, &e30.common, nullptr};
constinit NextList list_19 = {{&e19.common, nullptr}};
constinit NextList list_20 = {{&e20.common, nullptr}};
constinit NextList list_21 = {{&e21.common, nullptr}};
constinit NextList list_22 = {{&e22.common, nullptr}};
constinit NextList list_23 = {{&e23.common, nullptr}};
constinit NextList list_24 = {{&e24.common, nullptr}};
constinit NextList list_25 = {{&e25.common, nullptr}};
constinit NextList list_26 = {{&e26.common, nullptr}};
constinit NextList list_27 = {{&e27.common, nullptr}};
constinit NextList list_28 = {{&e28.common, nullptr}};
constinit NextList list_29 = {{&e29.common, nullptr}};

GaugeElement* element_list[] = {&e1.common, nullptr};

constexpr uint32_t kStep = kMouseStep;
constexpr uint32_t kClick = kMouseClick;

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
}  // namespace

constinit GaugeHeader ap_gauge = MakeGaugeHeader("AP", element_list, 1024, mouse_areas, ApGaugeCallback);
