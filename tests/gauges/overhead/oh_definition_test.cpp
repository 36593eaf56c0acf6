// The "OH" definition records against the gauge's tables, written out here row by row.
#include <gtest/gtest.h>

#include <vector>

#include "gauges/overhead/oh_definition.h"
#include "gauges/overhead/oh_elements.h"
#include "gauges/overhead/oh_gauge.h"
#include "gauges/overhead/oh_mouse.h"
#include "module/lighting_callbacks.h"
#include "tests/support/definition_check.h"
#include "tests/support/element_tree.h"

namespace {

// S marks a single row, number 0, the static picture 9472 at (0, 0). All the other rows are icons
// and have a line in kCallbacks under the same number, so adding or removing an icon means
// renumbering both tables from that point on.
constexpr uint32_t S = kElementStatic;
constexpr uint32_t I = kElementIcon;
// The failure column follows the flags. Every row with flags 0x7 carries 3, and rows with 0x3 or
// 0x4003 carry kNo. The two exceptions are rows 1 and 2, the pictures at (0, 0), which have 0x3
// and 0x4003 but still carry 3. A new legend or knob should keep to this: for the knob at (144,
// 96), rows 17 and 18 have kNo and row 19, its 0x7 picture, has 3.
constexpr int kNo = kNoFailureList;

// clang-format off
const ExpectedElement kElements[] = {
    //  #   kind bitmap x    y    flags   fail source
    {0,   S, 9472,  0,   0,   0x3,    kNo, 0},
    {1,   I, 9488,  0,   0,   0x3,    3,   0xa},
    {2,   I, 9504,  0,   0,   0x4003, 3,   0xa},
    {3,   I, 9520,  32,  93,  0x3,    kNo, 0x16c},
    {4,   I, 9536,  32,  93,  0x7,    3,   0x16c},
    {5,   I, 9520,  29,  216, 0x3,    kNo, 0x235},
    {6,   I, 9536,  29,  216, 0x7,    3,   0x235},
    {7,   I, 9552,  27,  228, 0x7,    3,   0x236},
    {8,   I, 9568,  25,  256, 0x7,    3,   0x236},
    {9,   I, 9552,  77,  243, 0x7,    3,   0x236},
    {10,  I, 9520,  153, 217, 0x3,    kNo, 0x23f},
    {11,  I, 9536,  153, 217, 0x7,    3,   0x23f},
    {12,  I, 9552,  153, 228, 0x7,    3,   0x240},
    {13,  I, 9568,  148, 256, 0x7,    3,   0x240},
    {14,  I, 9552,  104, 243, 0x7,    3,   0x240},
    {15,  I, 9520,  93,  119, 0x3,    kNo, 0x3d2},
    {16,  I, 9536,  93,  119, 0x7,    3,   0x3d2},
    {17,  I, 9584,  144, 96,  0x3,    kNo, 0xa},
    {18,  I, 9616,  144, 96,  0x4003, kNo, 0xa},
    {19,  I, 9728,  144, 96,  0x7,    3,   0xa},
    {20,  I, 9760,  119, 177, 0x7,    3,   0xa},
    {21,  I, 9760,  66,  177, 0x7,    3,   0xa},
    {22,  I, 9776,  237, 56,  0x7,    3,   0x2f2},
    {23,  I, 9776,  261, 56,  0x7,    3,   0x2f2},
    {24,  I, 9776,  292, 56,  0x7,    3,   0x2f2},
    {25,  I, 9776,  317, 56,  0x7,    3,   0x2f2},
    {26,  I, 9792,  213, 177, 0x7,    3,   0x83},
    {27,  I, 9584,  211, 219, 0x3,    kNo, 0xa},
    {28,  I, 9616,  211, 219, 0x4003, kNo, 0xa},
    {29,  I, 9728,  211, 219, 0x7,    3,   0xa},
    {30,  I, 9792,  213, 253, 0x7,    3,   0x2dc},
    {31,  I, 9792,  331, 177, 0x7,    3,   0xa6},
    {32,  I, 9584,  328, 219, 0x3,    kNo, 0xa},
    {33,  I, 9616,  328, 219, 0x4003, kNo, 0xa},
    {34,  I, 9728,  328, 219, 0x7,    3,   0xa},
    {35,  I, 9792,  330, 253, 0x7,    3,   0x2de},
    {36,  I, 9792,  253, 170, 0x7,    3,   0x2f2},
    {37,  I, 9520,  259, 159, 0x3,    kNo, 0x3d2},
    {38,  I, 9536,  259, 159, 0x7,    3,   0x3d2},
    {39,  I, 9584,  250, 211, 0x3,    kNo, 0xa},
    {40,  I, 9616,  250, 211, 0x4003, kNo, 0xa},
    {41,  I, 9728,  250, 211, 0x7,    3,   0xa},
    {42,  I, 9792,  251, 247, 0x7,    3,   0x2e0},
    {43,  I, 9792,  292, 170, 0x7,    3,   0x2f2},
    {44,  I, 9520,  298, 159, 0x3,    kNo, 0x3d2},
    {45,  I, 9536,  298, 159, 0x7,    3,   0x3d2},
    {46,  I, 9584,  289, 211, 0x3,    kNo, 0xa},
    {47,  I, 9616,  289, 211, 0x4003, kNo, 0xa},
    {48,  I, 9728,  289, 211, 0x7,    3,   0xa},
    {49,  I, 9792,  290, 247, 0x7,    3,   0x2e0},
    {50,  I, 9584,  218, 309, 0x3,    kNo, 0xa},
    {51,  I, 9616,  218, 309, 0x4003, kNo, 0xa},
    {52,  I, 9728,  218, 309, 0x7,    3,   0xa},
    {53,  I, 9584,  275, 309, 0x3,    kNo, 0xa},
    {54,  I, 9616,  275, 309, 0x4003, kNo, 0xa},
    {55,  I, 9728,  275, 309, 0x7,    3,   0xa},
    {56,  I, 9584,  396, 23,  0x3,    kNo, 0xa},
    {57,  I, 9616,  396, 23,  0x4003, kNo, 0xa},
    {58,  I, 9728,  396, 23,  0x7,    3,   0xa},
    {59,  I, 9584,  487, 23,  0x3,    kNo, 0xa},
    {60,  I, 9616,  487, 23,  0x4003, kNo, 0xa},
    {61,  I, 9728,  487, 23,  0x7,    3,   0xa},
    {62,  I, 9808,  386, 186, 0x7,    3,   0x383},
    {63,  I, 9808,  386, 210, 0x7,    3,   0x383},
    {64,  I, 9808,  502, 186, 0x7,    3,   0x384},
    {65,  I, 9808,  502, 210, 0x7,    3,   0x384},
    {66,  I, 9520,  392, 176, 0x3,    kNo, 0x37b},
    {67,  I, 9536,  392, 176, 0x7,    3,   0x37b},
    {68,  I, 9520,  392, 200, 0x3,    kNo, 0x37b},
    {69,  I, 9536,  392, 200, 0x7,    3,   0x37b},
    {70,  I, 9520,  433, 247, 0x3,    kNo, 0x37b},
    {71,  I, 9536,  433, 247, 0x7,    3,   0x37b},
    {72,  I, 9520,  508, 176, 0x3,    kNo, 0x37c},
    {73,  I, 9536,  508, 176, 0x7,    3,   0x37c},
    {74,  I, 9520,  508, 200, 0x3,    kNo, 0x37c},
    {75,  I, 9536,  508, 200, 0x7,    3,   0x37c},
    {76,  I, 9520,  467, 247, 0x3,    kNo, 0x37c},
    {77,  I, 9536,  467, 247, 0x7,    3,   0x37c},
    {78,  I, 9520,  450, 169, 0x3,    kNo, 0x37c},
    {79,  I, 9536,  450, 169, 0x7,    3,   0x37c},
    {80,  I, 9520,  450, 206, 0x3,    kNo, 0x37c},
    {81,  I, 9536,  450, 206, 0x7,    3,   0x37c},
    {82,  I, 9584,  394, 308, 0x3,    kNo, 0xa},
    {83,  I, 9616,  394, 308, 0x4003, kNo, 0xa},
    {84,  I, 9728,  394, 308, 0x7,    3,   0xa},
    {85,  I, 9584,  444, 308, 0x3,    kNo, 0xa},
    {86,  I, 9616,  444, 308, 0x4003, kNo, 0xa},
    {87,  I, 9728,  444, 308, 0x7,    3,   0xa},
    {88,  I, 9584,  494, 308, 0x3,    kNo, 0xa},
    {89,  I, 9616,  494, 308, 0x4003, kNo, 0xa},
    {90,  I, 9728,  494, 308, 0x7,    3,   0xa},
    {91,  I, 9824,  572, 24,  0x3,    kNo, 0x23f},
    {92,  I, 9840,  572, 24,  0x7,    3,   0x23f},
    {93,  I, 9824,  687, 24,  0x3,    kNo, 0x23f},
    {94,  I, 9840,  687, 24,  0x7,    3,   0x23f},
    {95,  I, 9824,  630, 143, 0x3,    kNo, 0x23f},
    {96,  I, 9840,  630, 143, 0x7,    3,   0x23f},
    {97,  I, 9552,  574, 34,  0x7,    3,   0x236},
    {98,  I, 9552,  690, 34,  0x7,    3,   0x240},
    {99,  I, 9552,  569, 153, 0x7,    3,   0x236},
    {100, I, 9552,  695, 153, 0x7,    3,   0x240},
    {101, I, 9552,  632, 153, 0x7,    3,   0x3d3},
    {102, I, 9520,  399, 368, 0x3,    kNo, 0x170},
    {103, I, 9536,  399, 368, 0x7,    3,   0x170},
    {104, I, 9520,  423, 368, 0x3,    kNo, 0x26b},
    {105, I, 9536,  423, 368, 0x7,    3,   0x26b},
    {106, I, 9520,  447, 368, 0x3,    kNo, 0x26c},
    {107, I, 9536,  447, 368, 0x7,    3,   0x26c},
    {108, I, 9520,  471, 368, 0x3,    kNo, 0x26d},
    {109, I, 9536,  471, 368, 0x7,    3,   0x26d},
    {110, I, 9856,  242, 410, 0x3,    kNo, 0xe},
    {111, I, 9872,  242, 410, 0x4003, kNo, 0xe},
    {112, I, 9984,  390, 420, 0x3,    kNo, 0xf},
    {113, I, 10000, 390, 420, 0x4003, kNo, 0xf},
    {114, I, 9984,  421, 421, 0x3,    kNo, 0xf},
    {115, I, 10000, 421, 421, 0x4003, kNo, 0xf},
    {116, I, 10016, 454, 416, 0x3,    kNo, 0x171},
    {117, I, 10032, 454, 416, 0x4003, kNo, 0x171},
    {118, I, 10016, 485, 416, 0x3,    kNo, 0xb},
    {119, I, 10032, 485, 416, 0x4003, kNo, 0xb},
};

using enum LegendCondition;
using enum OverheadSelector;
using enum OverheadSwitch;
using enum EngineSide;
using enum ExtPowerSource;

// Every icon has switch type 0; selector pictures have three frames, lever switches two.
const ExpectedIcon kCallbacks[] = {
    {1,   1, OverheadNightArtwork},              {2,   1, LitWhenBacklight},
    {3,   1, LegendDay<kElementValue>},          {4,   1, LegendLit<kElementValue>},
    {5,   1, LegendDay<kElementValue>},          {6,   1, LegendLit<kElementValue>},
    {7,   1, OffWhenZero},                       {8,   1, DriveLight<kLeft>},                {9,   1, OffWhenZero},
    {10,  1, LegendDay<kElementValue>},          {11,  1, LegendLit<kElementValue>},
    {12,  1, OffWhenZero},                       {13,  1, DriveLight<kRight>},               {14,  1, OffWhenZero},
    {15,  1, LegendDay<kElementValue>},          {16,  1, LegendLit<kElementValue>},
    {17,  3, KnobDay<kApu>},                     {18,  3, KnobNight<kApu>},                  {19,  3, KnobBacklit<kApu>},
    {20,  1, ExtPowerLight<kPrimary>},           {21,  1, ExtPowerLight<kSecondary>},
    {22,  1, PoweredWhenZero},                   {23,  1, PoweredWhenZero},
    {24,  1, PoweredWhenZero},                   {25,  1, PoweredWhenZero},
    {26,  1, EngineFaultLight<kLeft>},
    {27,  3, KnobDay<kLeftElecPump>},            {28,  3, KnobNight<kLeftElecPump>},         {29,  3, KnobBacklit<kLeftElecPump>},
    {30,  1, PressureFault},                     {31,  1, EngineFaultLight<kRight>},
    {32,  3, KnobDay<kRightElecPump>},           {33,  3, KnobNight<kRightElecPump>},        {34,  3, KnobBacklit<kRightElecPump>},
    {35,  1, PressureFault},                     {36,  1, PoweredWhenZero},
    {37,  1, LegendDay<kCentreElecPumps>},       {38,  1, LegendLit<kCentreElecPumps>},
    {39,  3, KnobDay<kCentreAirPumps>},          {40,  3, KnobNight<kCentreAirPumps>},       {41,  3, KnobBacklit<kCentreAirPumps>},
    {42,  1, PressureFault},                     {43,  1, PoweredWhenZero},
    {44,  1, LegendDay<kCentreElecPumps>},       {45,  1, LegendLit<kCentreElecPumps>},
    {46,  3, KnobDay<kCentreAirPumps>},          {47,  3, KnobNight<kCentreAirPumps>},       {48,  3, KnobBacklit<kCentreAirPumps>},
    {49,  1, PressureFault},
    {50,  3, KnobDay<kNoSmoking>},               {51,  3, KnobNight<kNoSmoking>},            {52,  3, KnobBacklit<kNoSmoking>},
    {53,  3, KnobDay<kSeatBelts>},               {54,  3, KnobNight<kSeatBelts>},            {55,  3, KnobBacklit<kSeatBelts>},
    {56,  3, KnobDay<kLeftStart>},               {57,  3, KnobNight<kLeftStart>},            {58,  3, KnobBacklit<kLeftStart>},
    {59,  3, KnobDay<kRightStart>},              {60,  3, KnobNight<kRightStart>},           {61,  3, KnobBacklit<kRightStart>},
    {62,  1, FuelPressLight<500>},               {63,  1, FuelPressLight<300>},
    {64,  1, FuelPressLight<500>},               {65,  1, FuelPressLight<300>},
    {66,  1, LegendDay<kElementValue>},          {67,  1, LegendLit<kElementValue>},
    {68,  1, LegendDay<kElementValue>},          {69,  1, LegendLit<kElementValue>},
    {70,  1, LegendDay<kElementValue>},          {71,  1, LegendLit<kElementValue>},
    {72,  1, LegendDay<kElementValue>},          {73,  1, LegendLit<kElementValue>},
    {74,  1, LegendDay<kElementValue>},          {75,  1, LegendLit<kElementValue>},
    {76,  1, LegendDay<kElementValue>},          {77,  1, LegendLit<kElementValue>},
    {78,  1, LegendDay<kCrossfeed>},             {79,  1, LegendLit<kCrossfeed>},
    {80,  1, LegendDay<kCrossfeed>},             {81,  1, LegendLit<kCrossfeed>},
    {82,  3, KnobDay<kWingAntiIce>},             {83,  3, KnobNight<kWingAntiIce>},          {84,  3, KnobBacklit<kWingAntiIce>},
    {85,  3, KnobDay<kLeftEngineAntiIce>},       {86,  3, KnobNight<kLeftEngineAntiIce>},    {87,  3, KnobBacklit<kLeftEngineAntiIce>},
    {88,  3, KnobDay<kRightEngineAntiIce>},      {89,  3, KnobNight<kRightEngineAntiIce>},   {90,  3, KnobBacklit<kRightEngineAntiIce>},
    {91,  1, LegendDay<kLeftPack>},              {92,  1, LegendLit<kLeftPack>},
    {93,  1, LegendDay<kRightPack>},             {94,  1, LegendLit<kRightPack>},
    {95,  1, LegendDay<kApuBleed>},              {96,  1, LegendLit<kApuBleed>},
    {97,  1, PackOffLight<kLeftPack>},           {98,  1, PackOffLight<kRightPack>},
    {99,  1, OffWhenZero},                       {100, 1, OffWhenZero},                      {101, 1, ApuBleedOffLight},
    {102, 1, LegendDay<kElementValue>},          {103, 1, LegendLit<kElementValue>},
    {104, 1, LegendDay<kElementValue>},          {105, 1, LegendLit<kElementValue>},
    {106, 1, LegendDay<kElementValue>},          {107, 1, LegendLit<kElementValue>},
    {108, 1, LegendDay<kElementValue>},          {109, 1, LegendLit<kElementValue>},
    {110, 2, DayPicture},                        {111, 2, NightPicture},
    {112, 2, DayPicture},                        {113, 2, NightPicture},
    {114, 2, DayPicture},                        {115, 2, NightPicture},
    {116, 2, DayPicture},                        {117, 2, NightPicture},
    {118, 2, DayPicture},                        {119, 2, NightPicture},
};

// The cursor tells the user what a click does. kDown marks the left half of a selector and goes
// with a handler that steps down, kUp marks the right half and goes with one that steps up, and
// kPush marks everything that has no halves, whether it sends an event or toggles a word.
// Exchanging kDown and kUp would point the user the wrong way while the control itself still
// worked.
constexpr int32_t kPush = 5, kDown = 2, kUp = 1;
// The same flags word stands in every row, here and in the MOH table, so no area of either gauge
// reacts to a different set of mouse actions.
constexpr uint32_t kClick = 0x20000000;

// A row has either an event and a null handler, or event 0 and a handler, not both. Controls kept
// in the gauge's own words need a handler; the others send their event. The two halves of a
// selector leave one column free between them: 137 + 20 = 157, and the APU's right half begins at
// 158. The APU's left half has a handler that is not a SelectorDownClick: ApuSelectorDown, tested
// with the control words, also sends 0x10491 on the step from 1 to 0, which a plain step down does
// not. Rows 37 to 44 send the same eight events as the MOH areas.
const ExpectedArea kAreas[] = {
    //  #   x    y    w    h   cursor flags   event     handler
    {1,  22,  88,  30,  28, kPush, kClick, 0x102c1, nullptr},                                // BATTERY
    {2,  19,  212, 30,  28, kPush, kClick, 0x1033b, nullptr},                                // L GEN CTRL
    {3,  144, 212, 30,  28, kPush, kClick, 0x1033c, nullptr},                                // R GEN CTRL
    {4,  82,  112, 30,  28, kPush, kClick, 0x10492, nullptr},                                // APU GEN
    {5,  137, 88,  20,  36, kDown, kClick, 0,       ApuSelectorDownClick},
    {6,  158, 88,  20,  36, kUp,   kClick, 0,       SelectorUpClick<kApu>},
    {7,  207, 212, 17,  34, kDown, kClick, 0,       SelectorDownClick<kLeftElecPump>},
    {8,  225, 212, 17,  34, kUp,   kClick, 0,       SelectorUpClick<kLeftElecPump>},
    {9,  325, 212, 17,  34, kDown, kClick, 0,       SelectorDownClick<kRightElecPump>},
    {10, 343, 212, 17,  34, kUp,   kClick, 0,       SelectorUpClick<kRightElecPump>},
    {11, 247, 153, 69,  29, kPush, kClick, 0,       ToggleWordClick<kCentreElecPumps>},
    {12, 246, 196, 36,  46, kDown, kClick, 0,       SelectorDownClick<kCentreAirPumps>},
    {13, 283, 196, 36,  46, kUp,   kClick, 0,       SelectorUpClick<kCentreAirPumps>},
    {14, 212, 301, 19,  36, kDown, kClick, 0,       SelectorDownClick<kNoSmoking>},
    {15, 232, 301, 19,  36, kUp,   kClick, 0,       SelectorUpClick<kNoSmoking>},
    {16, 269, 301, 19,  36, kDown, kClick, 0,       SelectorDownClick<kSeatBelts>},
    {17, 289, 301, 19,  36, kUp,   kClick, 0,       SelectorUpClick<kSeatBelts>},
    {18, 392, 16,  17,  35, kDown, kClick, 0,       SelectorDownClick<kLeftStart>},
    {19, 410, 16,  17,  35, kUp,   kClick, 0,       SelectorUpClick<kLeftStart>},
    {20, 483, 16,  17,  35, kDown, kClick, 0,       SelectorDownClick<kRightStart>},
    {21, 501, 16,  17,  35, kUp,   kClick, 0,       SelectorUpClick<kRightStart>},
    {22, 381, 170, 31,  53, kPush, kClick, 0x10324, nullptr},                                // L FWD and AFT fuel pumps
    {23, 421, 240, 32,  29, kPush, kClick, 0x10324, nullptr},                                // CENTER L
    {24, 497, 170, 31,  53, kPush, kClick, 0x10325, nullptr},                                // R FWD and AFT
    {25, 455, 240, 32,  29, kPush, kClick, 0x10325, nullptr},                                // CENTER R
    {26, 439, 162, 30,  29, kPush, kClick, 0x10424, nullptr},                                // CROSSFEED FWD
    {27, 439, 199, 30,  29, kPush, kClick, 0x10424, nullptr},                                // CROSSFEED AFT
    {28, 386, 297, 21,  36, kDown, kClick, 0,       SelectorDownClick<kWingAntiIce>},
    {29, 408, 297, 21,  36, kUp,   kClick, 0,       SelectorUpClick<kWingAntiIce>},
    {30, 436, 297, 21,  36, kDown, kClick, 0,       SelectorDownClick<kLeftEngineAntiIce>},
    {31, 458, 297, 21,  36, kUp,   kClick, 0,       SelectorUpClick<kLeftEngineAntiIce>},
    {32, 486, 297, 21,  36, kDown, kClick, 0,       SelectorDownClick<kRightEngineAntiIce>},
    {33, 508, 297, 21,  36, kUp,   kClick, 0,       SelectorUpClick<kRightEngineAntiIce>},
    {34, 565, 17,  30,  29, kPush, kClick, 0,       ToggleWordClick<kLeftPack>},
    {35, 680, 17,  30,  29, kPush, kClick, 0,       ToggleWordClick<kRightPack>},
    {36, 622, 136, 30,  29, kPush, kClick, 0,       ToggleWordClick<kApuBleed>},
    {37, 391, 364, 23,  23, kPush, kClick, 0x102bf, nullptr},                                // BEACON
    {38, 415, 364, 23,  23, kPush, kClick, 0x1034b, nullptr},                                // NAV
    {39, 439, 364, 23,  23, kPush, kClick, 0x10348, nullptr},                                // LOGO
    {40, 463, 364, 23,  23, kPush, kClick, 0x1034a, nullptr},                                // WING
    {41, 240, 407, 112, 52, kPush, kClick, 0x100d7, nullptr},                                // LANDING
    {42, 381, 405, 61,  55, kPush, kClick, 0x10017, nullptr},                                // RUNWAY TURNOFF
    {43, 449, 404, 27,  52, kPush, kClick, 0x102c0, nullptr},                                // TAXI
    {44, 480, 404, 27,  52, kPush, kClick, 0x10018, nullptr},                                // STROBE
};
// clang-format on

TEST(OhDefinition, HeaderNamesTheGaugeAndItsCallback) {
    // The names are compared as text; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(oh_gauge.name, "OH");
    EXPECT_EQ(oh_gauge.version, 0x320u);
    EXPECT_EQ(oh_gauge.default_width, 736u);
    // OH has a gauge callback where MOH has a null pointer. Only the address is compared, so the
    // test shows which function is installed and does not run it.
    EXPECT_EQ(oh_gauge.gauge_callback, &OhGaugeCallback);
    EXPECT_EQ(oh_gauge.user_data, 0u);
    // The list is one root followed by a null end, so the other 119 elements have to hang below
    // the first one. A second root would still be found by a walk over the whole list, which is
    // why its absence is checked here.
    ASSERT_NE(oh_gauge.element_list[0], nullptr);
    EXPECT_EQ(oh_gauge.element_list[1], nullptr);
}

// Checks the table's columns first and then the shape of the tree, which the table can't express:
// the same rows in the same order could also come from elements that branch.
TEST(OhDefinition, ElementsMatchTheTableRowByRowAlongOneChain) {
    // Pictures of one control share a position and take turns there. A legend has two rows, such
    // as 3 and 4 at (32, 93) with bitmaps 9520 and 9536. A selector knob has three, such as 17, 18
    // and 19 at (144, 96) with 9584, 9616 and 9728. Moving a control therefore means changing all
    // its rows, plus its mouse area in kAreas, or the pictures drift apart and the click misses
    // them.
    ExpectElementTable(oh_gauge, kElements);
    const std::vector<GaugeElement*> elements = ElementsInOrder(oh_gauge);
    // The count is 1 static row plus 119 icons. It has to be fatal: on an empty result the loop
    // below would check nothing and back() would be undefined.
    ASSERT_EQ(elements.size(), 120u);
    for (size_t i = 0; i < elements.size(); ++i) {
        // The element reached by following the chain i steps has to be the very object that the
        // full walk returns at place i. As soon as one element had two children, the walk would
        // visit both while the chain follows one path, and the pointers would differ from there
        // on.
        EXPECT_EQ(ChainElementAt(oh_gauge, i), elements[i]) << "a chain without branches: #" << i;
        // The table has no column for the reference point, so it is checked here for all the
        // elements. With 0 in both coordinates, the x and y in kElements need no correction when
        // they are compared with a mouse area.
        EXPECT_EQ(elements[i]->reference_x, 0);
        EXPECT_EQ(elements[i]->reference_y, 0);
    }
    // The last icon, number 119, is the end of the chain and holds no list of further elements.
    EXPECT_EQ(elements.back()->next_list, nullptr);
}

// Covers what kElements leaves out: how many pictures an icon has and which callback picks among
// them. Both tests walk the tree afresh, so they share no state and can run in either order.
TEST(OhDefinition, IconsCarryTheirPictureCountsAndRules) {
    const std::vector<GaugeElement*> elements = ElementsInOrder(oh_gauge);
    ASSERT_EQ(elements.size(), 120u);
    // One entry for each icon and none for the static row 0, so 120 - 1 = 119. The fixed number
    // makes a row dropped from the table fail here, before the comparison.
    ASSERT_EQ(std::size(kCallbacks), 119u);
    // Each set of template arguments gives a function of its own, so the comparison also catches
    // the right rule bound to the wrong control, for example KnobDay with kLeftStart where
    // kRightStart belongs. The rows of one control have to name the same argument: 56, 57 and 58
    // all use kLeftStart. Knob rows depend on it most, since they share source 0xa and nothing
    // else in the row tells one selector from another except its position. FuelPressLight takes
    // its number the same way: rows 62 and 63 read the same source 0x383, one with 500 and one
    // with 300.
    ExpectIconTable(oh_gauge, kCallbacks);
}

// An area can serve several icons. Area 11 spans x from 247 up to 316 and so takes in both legends
// at 259 and 298, which show the same kCentreElecPumps word. Areas 12 and 13 lie over two separate
// knobs at 250 and 289, both showing kCentreAirPumps: a click on the left knob steps the word down
// and one on the right knob steps it up, and both pictures turn together. Areas 22 and 23 send the
// same event 0x10324, and the three legends beneath them, rows 66, 68 and 70, read the one source
// 0x37b.
TEST(OhDefinition, MouseAreasMatchTheTableInOrder) { ExpectMouseAreaTable(oh_gauge, kAreas); }

}  // namespace
