// "RADIO": the radio tuning panel, 580 wide. Element chain and mouse areas, row by row.
#include "gauges/pedestal/radio_definition.h"

#include "gauges/pedestal/radio_elements.h"
#include "gauges/pedestal/radio_events.h"
#include "gauges/pedestal/radio_gauge.h"
#include "module/definition_builders.h"
#include "module/lighting_callbacks.h"

namespace {
// clang-format off
// Every figure is bold light grey on the screen's dark grey; the source is only the element's trigger
// for the frequency and code windows, whose rules evaluate expressions instead.
constexpr StringRow Figure(uint32_t source, uint32_t width, uint32_t height, const char* font,
                           uint32_t maximum_length, ElementCallback callback) {
    return StringRow{{source, 0, 0}, width, height, 0xbebebe, 0x2f2f2f, 0x00ffff, font, 700, maximum_length,
                     callback};
}

constexpr const char* kQuartz = "quartz";
constexpr const char* kCourier = "Courier New";

constexpr ElementRow kRadioElements[] = {
    //        bitmap  x    y    flags   failure list       source pictures type callback
    Static  ({13824, 0,   0,   0x3,    kNoFailure}),                                                      // 0 day artwork
    Icon    ({13840, 0,   0,   0x3,    kNoFailure},      {0xa,   1, 0, LitWhenNight}),                    // 1 night artwork
    Icon    ({13856, 0,   0,   0x4083, kFailureAction3}, {0xa,   1, 0, LitWhenBacklight}),                // 2 backlit lettering
    Static  ({13872, 0,   0,   0x87,   kFailureAction3}),                                                 // 3 navigation page legends
    //        x    y    flags failure list     source w   h   font      max callback
    String  (35,  14,  0x7,  kFailureAction3, Figure(0x17, 54, 20, kQuartz,  6, Com1ActiveFrequency)),    // 4 radio 1 active
    String  (115, 14,  0x7,  kFailureAction3, Figure(0x17, 54, 20, kQuartz,  6, Com1StandbyFrequency)),   // 5 radio 1 standby
    String  (414, 14,  0x7,  kFailureAction3, Figure(0x17, 54, 20, kQuartz,  6, Com2ActiveFrequency)),    // 6 radio 2 active
    String  (494, 14,  0x7,  kFailureAction3, Figure(0x17, 54, 20, kQuartz,  6, Com2StandbyFrequency)),   // 7 radio 2 standby
    String  (81,  108, 0x7,  kFailureAction3, Figure(0x17, 36, 20, kQuartz,  4, TransponderCode)),        // 8 transponder code
    String  (227, 34,  0x7,  kFailureAction3, Figure(0x17, 49, 16, kCourier, 7, Nav1Frequency)),          // 9 NAV 1
    String  (303, 34,  0x7,  kFailureAction3, Figure(0x17, 49, 16, kCourier, 7, Nav2Frequency)),          // 10 NAV 2
    String  (227, 91,  0x7,  kFailureAction3, Figure(0x17, 42, 16, kCourier, 6, Adf1Frequency)),          // 11 ADF 1
    String  (229, 64,  0x7,  kFailureAction3, Figure(0x2d, 21, 16, kCourier, 3, Course)),                 // 12 NAV 1 course
    String  (270, 63,  0x7,  kFailureAction3, Figure(0x19, 18, 16, kCourier, 3, Radial)),                 // 13 first radial
    String  (298, 63,  0x7,  kFailureAction3, Figure(0x1c, 18, 16, kCourier, 3, Radial)),                 // 14 second radial
    //        bitmap  x    y    flags   failure list       source pictures type callback
    Icon    ({13888, 416, 114, 0x7,    kFailureAction3}, {0x36a, 1, 0, LitWhenNonZero}),                  // 15 L VHF light
    Icon    ({13888, 441, 114, 0x7,    kFailureAction3}, {0x36b, 1, 0, LitWhenNonZero}),                  // 16 R VHF light
    Icon    ({13888, 467, 114, 0x7,    kFailureAction3}, {0x36d, 1, 0, LitWhenNonZero}),                  // 17 1 NAV light
    Icon    ({13888, 493, 114, 0x7,    kFailureAction3}, {0x36e, 1, 0, LitWhenNonZero}),                  // 18 2 NAV light
    Icon    ({13888, 518, 114, 0x7,    kFailureAction3}, {0x371, 1, 0, LitWhenNonZero}),                  // 19 MKR light (0x371)
    Icon    ({13888, 543, 114, 0x7,    kFailureAction3}, {0x370, 1, 0, LitWhenNonZero}),                  // 20 ADF light (0x370)
    //        x    y    flags failure list     source w   h   font      max callback
    String  (320, 91,  0x7,  kFailureAction3, Figure(0x17, 42, 16, kCourier, 6, Adf2Frequency)),          // 21 ADF 2
};

constexpr uint32_t kStep = kMouseStep;
constexpr uint32_t kClick = kMouseClick;
constexpr int32_t kUp = kCursorIncrease;
constexpr int32_t kDown = kCursorDecrease;
constexpr int32_t kPush = kCursorPush;

// Every area sends its event straight from the record; the simulator does the tuning.
constinit MouseArea mouse_areas[] = {
    ParentArea(),
    //         x    y    w   h   cursor flags  event
    EventArea(229, 32,  21, 8,  kUp,   kStep,  radio_event::kNav1LeftFiguresUp),       // NAV 1 figures, left half: up
    EventArea(229, 41,  21, 8,  kDown, kStep,  radio_event::kNav1LeftFiguresDown),     // NAV 1 figures, left half: down
    EventArea(251, 32,  21, 8,  kUp,   kStep,  radio_event::kNav1RightFiguresUp),      // NAV 1 figures, right half: up
    EventArea(251, 41,  21, 8,  kDown, kStep,  radio_event::kNav1RightFiguresDown),    // NAV 1 figures, right half: down
    EventArea(311, 32,  21, 8,  kUp,   kStep,  radio_event::kNav2LeftFiguresUp),       // NAV 2 figures, left half: up
    EventArea(311, 41,  21, 8,  kDown, kStep,  radio_event::kNav2LeftFiguresDown),     // NAV 2 figures, left half: down
    EventArea(333, 32,  21, 8,  kUp,   kStep,  radio_event::kNav2RightFiguresUp),      // NAV 2 figures, right half: up
    EventArea(333, 41,  21, 8,  kDown, kStep,  radio_event::kNav2RightFiguresDown),    // NAV 2 figures, right half: down
    EventArea(134, 40,  18, 18, kUp,   kStep,  radio_event::kRadio1StandbyLeftUp),     // radio 1 standby knob, left half: up
    EventArea(134, 59,  18, 18, kDown, kStep,  radio_event::kRadio1StandbyLeftDown),   // radio 1 standby knob, left half: down
    EventArea(153, 40,  18, 18, kUp,   kStep,  radio_event::kRadio1StandbyRightUp),    // radio 1 standby knob, right half: up
    EventArea(153, 59,  18, 18, kDown, kStep,  radio_event::kRadio1StandbyRightDown),  // radio 1 standby knob, right half: down
    EventArea(92,  30,  20, 15, kPush, kClick, radio_event::kRadio1Transfer),          // radio 1 transfer button
    EventArea(518, 40,  18, 18, kUp,   kStep,  radio_event::kRadio2StandbyLeftUp),     // radio 2 standby knob, left half: up
    EventArea(518, 59,  18, 18, kDown, kStep,  radio_event::kRadio2StandbyLeftDown),   // radio 2 standby knob, left half: down
    EventArea(537, 40,  18, 18, kUp,   kStep,  radio_event::kRadio2StandbyRightUp),    // radio 2 standby knob, right half: up
    EventArea(537, 59,  18, 38, kDown, kStep,  radio_event::kRadio2StandbyRightDown),  // radio 2 standby knob, right half: down (38 high)
    EventArea(473, 30,  20, 15, kPush, kClick, radio_event::kRadio2Transfer),          // radio 2 transfer button
    EventArea(57,  128, 17, 17, kUp,   kStep,  radio_event::kTransponderFirstUp),      // transponder, first code column: up
    EventArea(57,  146, 17, 17, kDown, kStep,  radio_event::kTransponderFirstDown),    // transponder, first code column: down
    EventArea(75,  128, 17, 17, kUp,   kStep,  radio_event::kTransponderSecondUp),     // transponder, second column: up
    EventArea(75,  146, 17, 17, kDown, kStep,  radio_event::kTransponderSecondDown),   // transponder, second column: down
    EventArea(105, 128, 17, 17, kUp,   kStep,  radio_event::kTransponderThirdUp),      // transponder, third column: up
    EventArea(105, 146, 17, 17, kDown, kStep,  radio_event::kTransponderThirdDown),    // transponder, third column: down
    EventArea(123, 128, 17, 17, kUp,   kStep,  radio_event::kTransponderFourthUp),     // transponder, fourth column: up
    EventArea(123, 146, 17, 17, kDown, kStep,  radio_event::kTransponderFourthDown),   // transponder, fourth column: down
    EventArea(410, 96,  20, 13, kPush, kClick, radio_event::kAudioLeftVhf),            // audio button L VHF
    EventArea(435, 96,  20, 13, kPush, kClick, radio_event::kAudioRightVhf),           // audio button R VHF
    EventArea(460, 96,  20, 13, kPush, kClick, radio_event::kAudioNav1),               // audio button 1 NAV
    EventArea(486, 96,  20, 13, kPush, kClick, radio_event::kAudioNav2),               // audio button 2 NAV
    EventArea(512, 96,  20, 13, kPush, kClick, radio_event::kAudioMarker),             // audio button MKR
    EventArea(537, 96,  20, 13, kPush, kClick, radio_event::kAudioAdf),                // audio button ADF
    EventArea(228, 62,  13, 11, kDown, kStep,  radio_event::kNav1CourseDown),          // NAV 1 course, left: down
    EventArea(242, 62,  13, 11, kUp,   kStep,  radio_event::kNav1CourseUp),            // NAV 1 course, right: up
    EventArea(229, 89,  22, 7,  kUp,   kStep,  radio_event::kAdf1LeftFiguresUp),       // ADF 1 figures, left part: up
    EventArea(228, 97,  22, 7,  kDown, kStep,  radio_event::kAdf1LeftFiguresDown),     // ADF 1 figures, left part: down
    EventArea(252, 89,  10, 7,  kUp,   kStep,  radio_event::kAdf1RightFiguresUp),      // ADF 1 figures, right part: up
    EventArea(251, 97,  10, 7,  kDown, kStep,  radio_event::kAdf1RightFiguresDown),    // ADF 1 figures, right part: down
    EventArea(320, 89,  22, 7,  kUp,   kStep,  radio_event::kAdf2LeftFiguresUp),       // ADF 2 figures, left part: up
    EventArea(320, 97,  22, 7,  kDown, kStep,  radio_event::kAdf2LeftFiguresDown),     // ADF 2 figures, left part: down
    EventArea(345, 89,  10, 7,  kUp,   kStep,  radio_event::kAdf2RightFiguresUp),      // ADF 2 figures, right part: up
    EventArea(345, 97,  10, 7,  kDown, kStep,  radio_event::kAdf2RightFiguresDown),    // ADF 2 figures, right part: down
    EndArea(),
};
// clang-format on

constinit ElementChain<kRadioElements> radio_elements{&radio_gauge};
}  // namespace

void RestoreRadioDefinition() { radio_elements.RestoreDefinition(); }

constinit GaugeHeader radio_gauge =
    MakeGaugeHeader("RADIO", radio_elements.ElementList(), 580, mouse_areas, RadioGaugeCallback);
