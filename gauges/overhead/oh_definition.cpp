// "OH": the overhead panel, 736 pixels wide. Element chain and mouse areas, row by row.
#include "gauges/overhead/oh_definition.h"

#include "gauges/overhead/oh_elements.h"
#include "gauges/overhead/oh_events.h"
#include "gauges/overhead/oh_gauge.h"
#include "gauges/overhead/oh_mouse.h"
#include "module/definition_builders.h"
#include "module/lighting_callbacks.h"

namespace {
// The panel's three kinds of picture: day pictures, lit pictures (lit legends, annunciator lights,
// backlit selector markings) and night pictures of selectors and switches.
constexpr Placement Day(uint32_t bitmap, int32_t x, int32_t y) { return {bitmap, x, y, 0x3, kNoFailure}; }
// Flags 0x7 are the 0x3 of a day picture plus bit 0x4, and the failure action differs too, so Day
// and Lit can't stand in for each other. Lit(kOnLit, 32, 93) expands to {9536, 32, 93, 0x7,
// kFailureAction3}. A change here reaches the legends, the annunciator lights and the backlit knob
// markings at once.
constexpr Placement Lit(uint32_t bitmap, int32_t x, int32_t y) { return {bitmap, x, y, 0x7, kFailureAction3}; }
// Flags 0x4003 are the 0x3 of a day picture plus bit 0x4000, with no failure action. Rows 1 and 2
// are written out by hand because they fit none of the three helpers: the night artwork has 0x3
// with kFailureAction3, and the backlit overlay has 0x4003 with kFailureAction3.
constexpr Placement Night(uint32_t bitmap, int32_t x, int32_t y) { return {bitmap, x, y, 0x4003, kNoFailure}; }

// Legend, light and selector bitmaps.
constexpr uint32_t kOnDay = 9520;
// Partner of kOnDay: an ON legend takes two neighbouring rows with the same position, source and
// condition, differing in bitmap, helper and rule. BATTERY ON is rows 3 and 4, both at (32, 93) on
// source 0x16c. Move or rewire both rows together, or the legend shifts or changes its condition
// between day and lit pictures. The condition isn't the source in every pair: rows 37 and 38 list
// 0x3d2 but test kCentreElecPumps, and rows 78 to 81 list 0x37c but test the crossfeed valve.
constexpr uint32_t kOnLit = 9536;
// Has no day partner, so an OFF legend is a single Lit row. Rows 7, 9 and 99 give source 0x236 to
// the same OffWhenZero rule, so L GEN CTRL, BACKUP GEN L and L ENG bleed show OFF together; rows
// 12, 14 and 100 do the same on the right with 0x240. The pack and APU bleed OFF legends use rules
// that also look at a switch word.
constexpr uint32_t kOff = 9552;
// The two DRIVE rows list sources 0x236 and 0x240, but DriveLight ignores its element and reads
// the engine's running value from the gauge's own variables. Changing a row's source therefore
// leaves its condition as it was; the template argument, kLeft or kRight, picks the engine.
constexpr uint32_t kDrive = 9568;
// Both external power rows list kPanelLights as their source, and it doesn't decide between them:
// ExtPowerLight takes its word from the panel state, chosen by kPrimary or kSecondary. Swapping
// those arguments would swap the lights without touching their positions.
constexpr uint32_t kOnGreen = 9760;
// The four window heat lights share source 0x2f2 and the rule PoweredWhenZero, so they get the
// same answer and act as one; a separate failure for one window would need its own source. Rows 36
// and 43, the C1 and C2 ELEC pump faults, use that same pair and follow along.
constexpr uint32_t kInop = 9776;
// One bitmap serves three rules. The engine pumps use EngineFaultLight, which adds a kept copy of
// the engine's running value; the L and R ELEC and both AIR pumps use PressureFault on the
// element's value; C1 and C2 ELEC use PoweredWhenZero. The two AIR pumps share source 0x2e0, so
// their lights agree.
constexpr uint32_t kFault = 9792;
// The forward and aft pumps of one side share a source, 0x383 on the left and 0x384 on the right,
// and differ in the limit given to the rule: 500 forward, 300 aft. A reading of 400 lies below the
// first limit and above the second, so the two lights can differ although they watch one value.
constexpr uint32_t kPress = 9808;
// The AUTO legends for the two packs and the APU bleed list source 0x23f, but their condition is
// an OverheadSwitch. That overload of LegendConditionValue leaves the element unread and returns
// the switch word, so the words that the mouse handlers are given, such as kLeftPack, also drive
// the legend.
constexpr uint32_t kAutoDay = 9824;
// Paired with kAutoDay by the same rule as the ON legends. The OFF legend under each AUTO gets the
// same switch word: rows 91 and 92 test kLeftPack at y 24, and row 97 passes kLeftPack to
// PackOffLight at y 34. A new switch word must be given to all three rows.
constexpr uint32_t kAutoLit = 9840;
// A selector takes three rows at one position, for day, night and backlit markings, and each row
// offers three pictures. The APU knob is rows 17 to 19 at (144, 96). All three rules fetch the
// word through SelectorWord for the same OverheadSelector, so the template argument has to match
// across the three, or the knob would point differently when the lighting changes.
constexpr uint32_t kKnobDay = 9584;
// Goes through Night rather than Lit, which gives it flags 0x4003 and no failure action. The
// switches in rows 110 to 119 use the same helper for their night pictures but have two pictures
// to a row where the knobs have three.
constexpr uint32_t kKnobNight = 9616;
// The markings are a separate picture from the knob's night face, drawn through Lit so that they
// carry its flags and failure action. The C1 and C2 AIR knobs repeat the three rows at x 250 and x
// 289 with one selector, kCentreAirPumps, so both knobs turn together.
constexpr uint32_t kKnobBacklit = 9728;

using enum LegendCondition;
using enum OverheadSelector;
using enum OverheadSwitch;
using enum EngineSide;
using enum ExtPowerSource;

// The knob and external power rows name this source although their callbacks never look at the
// element. Their choice of picture rests on the panel state and the control words, so a different
// id here would not change which word they read.
constexpr uint32_t kPanelLights = 0xa;

// clang-format off
constexpr ElementRow kOhElements[] = {
    //     placement                       source  pictures type rule
    Static(Day(9472, 0, 0)),                                                                              // 0 day artwork
    Icon({9488, 0, 0, 0x3, kFailureAction3},    {kPanelLights, 1, 0, OverheadNightArtwork}),              // 1 night artwork
    Icon({9504, 0, 0, 0x4003, kFailureAction3}, {kPanelLights, 1, 0, LitWhenBacklight}),                  // 2 backlit overlay
    Icon(Day(kOnDay, 32, 93),            {0x16c, 1, 0, LegendDay<kElementValue>}),                        // 3 BATTERY ON
    Icon(Lit(kOnLit, 32, 93),            {0x16c, 1, 0, LegendLit<kElementValue>}),                        // 4
    Icon(Day(kOnDay, 29, 216),           {0x235, 1, 0, LegendDay<kElementValue>}),                        // 5 L GEN CTRL ON
    Icon(Lit(kOnLit, 29, 216),           {0x235, 1, 0, LegendLit<kElementValue>}),                        // 6
    Icon(Lit(kOff, 27, 228),             {0x236, 1, 0, OffWhenZero}),                                     // 7 L GEN CTRL OFF
    Icon(Lit(kDrive, 25, 256),           {0x236, 1, 0, DriveLight<kLeft>}),                               // 8 L DRIVE
    Icon(Lit(kOff, 77, 243),             {0x236, 1, 0, OffWhenZero}),                                     // 9 BACKUP GEN L OFF
    Icon(Day(kOnDay, 153, 217),          {0x23f, 1, 0, LegendDay<kElementValue>}),                        // 10 R GEN CTRL ON
    Icon(Lit(kOnLit, 153, 217),          {0x23f, 1, 0, LegendLit<kElementValue>}),                        // 11
    Icon(Lit(kOff, 153, 228),            {0x240, 1, 0, OffWhenZero}),                                     // 12 R GEN CTRL OFF
    Icon(Lit(kDrive, 148, 256),          {0x240, 1, 0, DriveLight<kRight>}),                              // 13 R DRIVE
    Icon(Lit(kOff, 104, 243),            {0x240, 1, 0, OffWhenZero}),                                     // 14 BACKUP GEN R OFF
    Icon(Day(kOnDay, 93, 119),           {0x3d2, 1, 0, LegendDay<kElementValue>}),                        // 15 APU GEN ON
    Icon(Lit(kOnLit, 93, 119),           {0x3d2, 1, 0, LegendLit<kElementValue>}),                        // 16
    Icon(Day(kKnobDay, 144, 96),         {kPanelLights, 3, 0, KnobDay<kApu>}),                            // 17 APU selector
    Icon(Night(kKnobNight, 144, 96),     {kPanelLights, 3, 0, KnobNight<kApu>}),                          // 18
    Icon(Lit(kKnobBacklit, 144, 96),     {kPanelLights, 3, 0, KnobBacklit<kApu>}),                        // 19
    Icon(Lit(kOnGreen, 119, 177),        {kPanelLights, 1, 0, ExtPowerLight<kPrimary>}),                  // 20 PRIMARY EXT PWR ON
    Icon(Lit(kOnGreen, 66, 177),         {kPanelLights, 1, 0, ExtPowerLight<kSecondary>}),                // 21 SECONDARY EXT PWR ON
    Icon(Lit(kInop, 237, 56),            {0x2f2, 1, 0, PoweredWhenZero}),                                 // 22 WINDOW HEAT L SIDE INOP
    Icon(Lit(kInop, 261, 56),            {0x2f2, 1, 0, PoweredWhenZero}),                                 // 23 L FWD INOP
    Icon(Lit(kInop, 292, 56),            {0x2f2, 1, 0, PoweredWhenZero}),                                 // 24 R FWD INOP
    Icon(Lit(kInop, 317, 56),            {0x2f2, 1, 0, PoweredWhenZero}),                                 // 25 R SIDE INOP
    Icon(Lit(kFault, 213, 177),          {0x83, 1, 0, EngineFaultLight<kLeft>}),                          // 26 L ENG pump FAULT
    Icon(Day(kKnobDay, 211, 219),        {kPanelLights, 3, 0, KnobDay<kLeftElecPump>}),                   // 27 L ELEC pump selector
    Icon(Night(kKnobNight, 211, 219),    {kPanelLights, 3, 0, KnobNight<kLeftElecPump>}),                 // 28
    Icon(Lit(kKnobBacklit, 211, 219),    {kPanelLights, 3, 0, KnobBacklit<kLeftElecPump>}),               // 29
    Icon(Lit(kFault, 213, 253),          {0x2dc, 1, 0, PressureFault}),                                   // 30 L ELEC pump FAULT
    Icon(Lit(kFault, 331, 177),          {0xa6, 1, 0, EngineFaultLight<kRight>}),                         // 31 R ENG pump FAULT
    Icon(Day(kKnobDay, 328, 219),        {kPanelLights, 3, 0, KnobDay<kRightElecPump>}),                  // 32 R ELEC pump selector
    Icon(Night(kKnobNight, 328, 219),    {kPanelLights, 3, 0, KnobNight<kRightElecPump>}),                // 33
    Icon(Lit(kKnobBacklit, 328, 219),    {kPanelLights, 3, 0, KnobBacklit<kRightElecPump>}),              // 34
    Icon(Lit(kFault, 330, 253),          {0x2de, 1, 0, PressureFault}),                                   // 35 R ELEC pump FAULT
    Icon(Lit(kFault, 253, 170),          {0x2f2, 1, 0, PoweredWhenZero}),                                 // 36 C1 ELEC pump FAULT
    Icon(Day(kOnDay, 259, 159),          {0x3d2, 1, 0, LegendDay<kCentreElecPumps>}),                     // 37 C1 ELEC ON
    Icon(Lit(kOnLit, 259, 159),          {0x3d2, 1, 0, LegendLit<kCentreElecPumps>}),                     // 38
    Icon(Day(kKnobDay, 250, 211),        {kPanelLights, 3, 0, KnobDay<kCentreAirPumps>}),                 // 39 C1 AIR pump selector
    Icon(Night(kKnobNight, 250, 211),    {kPanelLights, 3, 0, KnobNight<kCentreAirPumps>}),               // 40
    Icon(Lit(kKnobBacklit, 250, 211),    {kPanelLights, 3, 0, KnobBacklit<kCentreAirPumps>}),             // 41
    Icon(Lit(kFault, 251, 247),          {0x2e0, 1, 0, PressureFault}),                                   // 42 C1 AIR pump FAULT
    Icon(Lit(kFault, 292, 170),          {0x2f2, 1, 0, PoweredWhenZero}),                                 // 43 C2 ELEC pump FAULT
    Icon(Day(kOnDay, 298, 159),          {0x3d2, 1, 0, LegendDay<kCentreElecPumps>}),                     // 44 C2 ELEC ON
    Icon(Lit(kOnLit, 298, 159),          {0x3d2, 1, 0, LegendLit<kCentreElecPumps>}),                     // 45
    Icon(Day(kKnobDay, 289, 211),        {kPanelLights, 3, 0, KnobDay<kCentreAirPumps>}),                 // 46 C2 AIR pump selector
    Icon(Night(kKnobNight, 289, 211),    {kPanelLights, 3, 0, KnobNight<kCentreAirPumps>}),               // 47
    Icon(Lit(kKnobBacklit, 289, 211),    {kPanelLights, 3, 0, KnobBacklit<kCentreAirPumps>}),             // 48
    Icon(Lit(kFault, 290, 247),          {0x2e0, 1, 0, PressureFault}),                                   // 49 C2 AIR pump FAULT
    Icon(Day(kKnobDay, 218, 309),        {kPanelLights, 3, 0, KnobDay<kNoSmoking>}),                      // 50 NO SMOKING selector
    Icon(Night(kKnobNight, 218, 309),    {kPanelLights, 3, 0, KnobNight<kNoSmoking>}),                    // 51
    Icon(Lit(kKnobBacklit, 218, 309),    {kPanelLights, 3, 0, KnobBacklit<kNoSmoking>}),                  // 52
    Icon(Day(kKnobDay, 275, 309),        {kPanelLights, 3, 0, KnobDay<kSeatBelts>}),                      // 53 SEAT BELTS selector
    Icon(Night(kKnobNight, 275, 309),    {kPanelLights, 3, 0, KnobNight<kSeatBelts>}),                    // 54
    Icon(Lit(kKnobBacklit, 275, 309),    {kPanelLights, 3, 0, KnobBacklit<kSeatBelts>}),                  // 55
    Icon(Day(kKnobDay, 396, 23),         {kPanelLights, 3, 0, KnobDay<kLeftStart>}),                      // 56 L START selector
    Icon(Night(kKnobNight, 396, 23),     {kPanelLights, 3, 0, KnobNight<kLeftStart>}),                    // 57
    Icon(Lit(kKnobBacklit, 396, 23),     {kPanelLights, 3, 0, KnobBacklit<kLeftStart>}),                  // 58
    Icon(Day(kKnobDay, 487, 23),         {kPanelLights, 3, 0, KnobDay<kRightStart>}),                     // 59 R START selector
    Icon(Night(kKnobNight, 487, 23),     {kPanelLights, 3, 0, KnobNight<kRightStart>}),                   // 60
    Icon(Lit(kKnobBacklit, 487, 23),     {kPanelLights, 3, 0, KnobBacklit<kRightStart>}),                 // 61
    Icon(Lit(kPress, 386, 186),          {0x383, 1, 0, FuelPressLight<500>}),                             // 62 L FWD pump PRESS
    Icon(Lit(kPress, 386, 210),          {0x383, 1, 0, FuelPressLight<300>}),                             // 63 L AFT pump PRESS
    Icon(Lit(kPress, 502, 186),          {0x384, 1, 0, FuelPressLight<500>}),                             // 64 R FWD pump PRESS
    Icon(Lit(kPress, 502, 210),          {0x384, 1, 0, FuelPressLight<300>}),                             // 65 R AFT pump PRESS
    Icon(Day(kOnDay, 392, 176),          {0x37b, 1, 0, LegendDay<kElementValue>}),                        // 66 L FWD pump ON
    Icon(Lit(kOnLit, 392, 176),          {0x37b, 1, 0, LegendLit<kElementValue>}),                        // 67
    Icon(Day(kOnDay, 392, 200),          {0x37b, 1, 0, LegendDay<kElementValue>}),                        // 68 L AFT pump ON
    Icon(Lit(kOnLit, 392, 200),          {0x37b, 1, 0, LegendLit<kElementValue>}),                        // 69
    Icon(Day(kOnDay, 433, 247),          {0x37b, 1, 0, LegendDay<kElementValue>}),                        // 70 CENTER L pump ON
    Icon(Lit(kOnLit, 433, 247),          {0x37b, 1, 0, LegendLit<kElementValue>}),                        // 71
    Icon(Day(kOnDay, 508, 176),          {0x37c, 1, 0, LegendDay<kElementValue>}),                        // 72 R FWD pump ON
    Icon(Lit(kOnLit, 508, 176),          {0x37c, 1, 0, LegendLit<kElementValue>}),                        // 73
    Icon(Day(kOnDay, 508, 200),          {0x37c, 1, 0, LegendDay<kElementValue>}),                        // 74 R AFT pump ON
    Icon(Lit(kOnLit, 508, 200),          {0x37c, 1, 0, LegendLit<kElementValue>}),                        // 75
    Icon(Day(kOnDay, 467, 247),          {0x37c, 1, 0, LegendDay<kElementValue>}),                        // 76 CENTER R pump ON
    Icon(Lit(kOnLit, 467, 247),          {0x37c, 1, 0, LegendLit<kElementValue>}),                        // 77
    Icon(Day(kOnDay, 450, 169),          {0x37c, 1, 0, LegendDay<kCrossfeed>}),                           // 78 CROSSFEED FWD ON
    Icon(Lit(kOnLit, 450, 169),          {0x37c, 1, 0, LegendLit<kCrossfeed>}),                           // 79
    Icon(Day(kOnDay, 450, 206),          {0x37c, 1, 0, LegendDay<kCrossfeed>}),                           // 80 CROSSFEED AFT ON
    Icon(Lit(kOnLit, 450, 206),          {0x37c, 1, 0, LegendLit<kCrossfeed>}),                           // 81
    Icon(Day(kKnobDay, 394, 308),        {kPanelLights, 3, 0, KnobDay<kWingAntiIce>}),                    // 82 WING anti-ice selector
    Icon(Night(kKnobNight, 394, 308),    {kPanelLights, 3, 0, KnobNight<kWingAntiIce>}),                  // 83
    Icon(Lit(kKnobBacklit, 394, 308),    {kPanelLights, 3, 0, KnobBacklit<kWingAntiIce>}),                // 84
    Icon(Day(kKnobDay, 444, 308),        {kPanelLights, 3, 0, KnobDay<kLeftEngineAntiIce>}),              // 85 ENGINE L anti-ice selector
    Icon(Night(kKnobNight, 444, 308),    {kPanelLights, 3, 0, KnobNight<kLeftEngineAntiIce>}),            // 86
    Icon(Lit(kKnobBacklit, 444, 308),    {kPanelLights, 3, 0, KnobBacklit<kLeftEngineAntiIce>}),          // 87
    Icon(Day(kKnobDay, 494, 308),        {kPanelLights, 3, 0, KnobDay<kRightEngineAntiIce>}),             // 88 ENGINE R anti-ice selector
    Icon(Night(kKnobNight, 494, 308),    {kPanelLights, 3, 0, KnobNight<kRightEngineAntiIce>}),           // 89
    Icon(Lit(kKnobBacklit, 494, 308),    {kPanelLights, 3, 0, KnobBacklit<kRightEngineAntiIce>}),         // 90
    Icon(Day(kAutoDay, 572, 24),         {0x23f, 1, 0, LegendDay<kLeftPack>}),                            // 91 L PACK AUTO
    Icon(Lit(kAutoLit, 572, 24),         {0x23f, 1, 0, LegendLit<kLeftPack>}),                            // 92
    Icon(Day(kAutoDay, 687, 24),         {0x23f, 1, 0, LegendDay<kRightPack>}),                           // 93 R PACK AUTO
    Icon(Lit(kAutoLit, 687, 24),         {0x23f, 1, 0, LegendLit<kRightPack>}),                           // 94
    Icon(Day(kAutoDay, 630, 143),        {0x23f, 1, 0, LegendDay<kApuBleed>}),                            // 95 APU bleed AUTO
    Icon(Lit(kAutoLit, 630, 143),        {0x23f, 1, 0, LegendLit<kApuBleed>}),                            // 96
    Icon(Lit(kOff, 574, 34),             {0x236, 1, 0, PackOffLight<kLeftPack>}),                         // 97 L PACK OFF
    Icon(Lit(kOff, 690, 34),             {0x240, 1, 0, PackOffLight<kRightPack>}),                        // 98 R PACK OFF
    Icon(Lit(kOff, 569, 153),            {0x236, 1, 0, OffWhenZero}),                                     // 99 L ENG bleed OFF
    Icon(Lit(kOff, 695, 153),            {0x240, 1, 0, OffWhenZero}),                                     // 100 R ENG bleed OFF
    Icon(Lit(kOff, 632, 153),            {0x3d3, 1, 0, ApuBleedOffLight}),                                // 101 APU bleed OFF
    Icon(Day(kOnDay, 399, 368),          {0x170, 1, 0, LegendDay<kElementValue>}),                        // 102 BEACON ON
    Icon(Lit(kOnLit, 399, 368),          {0x170, 1, 0, LegendLit<kElementValue>}),                        // 103
    Icon(Day(kOnDay, 423, 368),          {0x26b, 1, 0, LegendDay<kElementValue>}),                        // 104 NAV ON
    Icon(Lit(kOnLit, 423, 368),          {0x26b, 1, 0, LegendLit<kElementValue>}),                        // 105
    Icon(Day(kOnDay, 447, 368),          {0x26c, 1, 0, LegendDay<kElementValue>}),                        // 106 LOGO ON
    Icon(Lit(kOnLit, 447, 368),          {0x26c, 1, 0, LegendLit<kElementValue>}),                        // 107
    Icon(Day(kOnDay, 471, 368),          {0x26d, 1, 0, LegendDay<kElementValue>}),                        // 108 WING lights ON
    Icon(Lit(kOnLit, 471, 368),          {0x26d, 1, 0, LegendLit<kElementValue>}),                        // 109
    Icon(Day(9856, 242, 410),            {0xe, 2, 0, DayPicture}),                                        // 110 LANDING lights switches
    Icon(Night(9872, 242, 410),          {0xe, 2, 0, NightPicture}),                                      // 111
    Icon(Day(9984, 390, 420),            {0xf, 2, 0, DayPicture}),                                        // 112 RUNWAY TURNOFF L switch
    Icon(Night(10000, 390, 420),         {0xf, 2, 0, NightPicture}),                                      // 113
    Icon(Day(9984, 421, 421),            {0xf, 2, 0, DayPicture}),                                        // 114 RUNWAY TURNOFF R switch
    Icon(Night(10000, 421, 421),         {0xf, 2, 0, NightPicture}),                                      // 115
    Icon(Day(10016, 454, 416),           {0x171, 2, 0, DayPicture}),                                      // 116 TAXI switch
    Icon(Night(10032, 454, 416),         {0x171, 2, 0, NightPicture}),                                    // 117
    Icon(Day(10016, 485, 416),           {0xb, 2, 0, DayPicture}),                                        // 118 STROBE switch
    Icon(Night(10032, 485, 416),         {0xb, 2, 0, NightPicture}),                                      // 119
};

// Every event and handler area below passes this value, so changing it changes the accepted mouse
// action for the whole panel.
constexpr uint32_t kClick = kMouseClick;
// Marks the areas for buttons and switches, whichever way the click is carried out. The battery
// area names an event and the L PACK area calls a handler, yet both show this cursor, so the
// cursor says nothing about the route a click takes.
constexpr int32_t kPush = kCursorPush;
// Marks the left half of a selector. The halves don't meet: the APU's left area starts at x 137
// with width 20 and so ends at 157, while the right one starts at 158. The other knob pairs keep
// the same one-pixel step, so a click can't fall in both halves; keep it when resizing.
constexpr int32_t kDown = kCursorDecrease;
// Marks the right half of a selector, which must name the same OverheadSelector as the left half.
// For the centre AIR pumps the two halves lie over different knobs: the area over C1 uses
// SelectorDownClick and the one over C2 uses SelectorUpClick, both for kCentreAirPumps.
constexpr int32_t kUp = kCursorIncrease;

// Areas are placed in the panel's pixels like the element rows, but nothing ties the two tables
// together: a picture that moves needs its area moved by hand. BATTERY ON is drawn at (32, 93)
// inside an area that runs from (22, 88) to (52, 116). New areas go between ParentArea and
// EndArea, which closes the list. An event area suits a control whose state the simulator keeps;
// one that changes a control word needs a handler. The three left fuel pump legends share source
// 0x37b, and both left pump areas send the same event.
constinit MouseArea mouse_areas[] = {
    ParentArea(),
    //          x    y    w    h   cursor flags   handler or event
    EventArea  (22,  88,  30,  28, kPush, kClick, oh_event::kBattery),
    EventArea  (19,  212, 30,  28, kPush, kClick, oh_event::kLeftGeneratorControl),
    EventArea  (144, 212, 30,  28, kPush, kClick, oh_event::kRightGeneratorControl),
    EventArea  (82,  112, 30,  28, kPush, kClick, oh_event::kApuGenerator),
    HandlerArea(137, 88,  20,  36, kDown, kClick, ApuSelectorDownClick),
    HandlerArea(158, 88,  20,  36, kUp,   kClick, SelectorUpClick<kApu>),
    HandlerArea(207, 212, 17,  34, kDown, kClick, SelectorDownClick<kLeftElecPump>),
    HandlerArea(225, 212, 17,  34, kUp,   kClick, SelectorUpClick<kLeftElecPump>),
    HandlerArea(325, 212, 17,  34, kDown, kClick, SelectorDownClick<kRightElecPump>),
    HandlerArea(343, 212, 17,  34, kUp,   kClick, SelectorUpClick<kRightElecPump>),
    HandlerArea(247, 153, 69,  29, kPush, kClick, ToggleWordClick<kCentreElecPumps>),   // both C1 and C2 ELEC buttons
    HandlerArea(246, 196, 36,  46, kDown, kClick, SelectorDownClick<kCentreAirPumps>),  // over the C1 AIR knob
    HandlerArea(283, 196, 36,  46, kUp,   kClick, SelectorUpClick<kCentreAirPumps>),    // over the C2 AIR knob
    HandlerArea(212, 301, 19,  36, kDown, kClick, SelectorDownClick<kNoSmoking>),
    HandlerArea(232, 301, 19,  36, kUp,   kClick, SelectorUpClick<kNoSmoking>),
    HandlerArea(269, 301, 19,  36, kDown, kClick, SelectorDownClick<kSeatBelts>),
    HandlerArea(289, 301, 19,  36, kUp,   kClick, SelectorUpClick<kSeatBelts>),
    HandlerArea(392, 16,  17,  35, kDown, kClick, SelectorDownClick<kLeftStart>),
    HandlerArea(410, 16,  17,  35, kUp,   kClick, SelectorUpClick<kLeftStart>),
    HandlerArea(483, 16,  17,  35, kDown, kClick, SelectorDownClick<kRightStart>),
    HandlerArea(501, 16,  17,  35, kUp,   kClick, SelectorUpClick<kRightStart>),
    EventArea  (381, 170, 31,  53, kPush, kClick, oh_event::kLeftFuelPumps),            // L FWD and AFT
    EventArea  (421, 240, 32,  29, kPush, kClick, oh_event::kLeftFuelPumps),            // CENTER L
    EventArea  (497, 170, 31,  53, kPush, kClick, oh_event::kRightFuelPumps),           // R FWD and AFT
    EventArea  (455, 240, 32,  29, kPush, kClick, oh_event::kRightFuelPumps),           // CENTER R
    EventArea  (439, 162, 30,  29, kPush, kClick, oh_event::kCrossfeed),                // CROSSFEED FWD
    EventArea  (439, 199, 30,  29, kPush, kClick, oh_event::kCrossfeed),                // CROSSFEED AFT
    HandlerArea(386, 297, 21,  36, kDown, kClick, SelectorDownClick<kWingAntiIce>),
    HandlerArea(408, 297, 21,  36, kUp,   kClick, SelectorUpClick<kWingAntiIce>),
    HandlerArea(436, 297, 21,  36, kDown, kClick, SelectorDownClick<kLeftEngineAntiIce>),
    HandlerArea(458, 297, 21,  36, kUp,   kClick, SelectorUpClick<kLeftEngineAntiIce>),
    HandlerArea(486, 297, 21,  36, kDown, kClick, SelectorDownClick<kRightEngineAntiIce>),
    HandlerArea(508, 297, 21,  36, kUp,   kClick, SelectorUpClick<kRightEngineAntiIce>),
    HandlerArea(565, 17,  30,  29, kPush, kClick, ToggleWordClick<kLeftPack>),
    HandlerArea(680, 17,  30,  29, kPush, kClick, ToggleWordClick<kRightPack>),
    HandlerArea(622, 136, 30,  29, kPush, kClick, ToggleWordClick<kApuBleed>),
    EventArea  (391, 364, 23,  23, kPush, kClick, oh_event::kBeaconLight),
    EventArea  (415, 364, 23,  23, kPush, kClick, oh_event::kNavLights),
    EventArea  (439, 364, 23,  23, kPush, kClick, oh_event::kLogoLights),
    EventArea  (463, 364, 23,  23, kPush, kClick, oh_event::kWingLights),
    EventArea  (240, 407, 112, 52, kPush, kClick, oh_event::kLandingLights),            // LEFT, NOSE and RIGHT together
    EventArea  (381, 405, 61,  55, kPush, kClick, oh_event::kRunwayTurnoffLights),      // L and R together
    EventArea  (449, 404, 27,  52, kPush, kClick, oh_event::kTaxiLight),
    EventArea  (480, 404, 27,  52, kPush, kClick, oh_event::kStrobeLights),
    EndArea(),
};
// clang-format on

constinit ElementChain<kOhElements> oh_elements{&oh_gauge};
}  // namespace

// The chain has internal linkage, so this function is how code in other files reaches its restore
// step. The rows in kOhElements are constexpr and can't be altered while the gauge runs.
void RestoreOhDefinition() { oh_elements.RestoreDefinition(); }

// The header and the chain point at each other: oh_elements is built with &oh_gauge, and the
// header takes its element list. With constinit on both, the links are in place before any code
// runs, so no start-up order between files matters. The name \"OH\" identifies the gauge, and 736
// is the width that element and area positions are laid out against; the R PACK area, for one,
// ends at 680 + 30 = 710.
constinit GaugeHeader oh_gauge = MakeGaugeHeader("OH", oh_elements.ElementList(), 736, mouse_areas, OhGaugeCallback);
