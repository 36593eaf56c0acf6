// "PFD": the primary flight display, 307 x 307. One chain of 62 elements from the background, row by
// row as the gauge's table gives them (positions count from the background, 0), and the one mouse
// area over the whole display.
#include "gauges/flight_display/pfd_definition.h"

#include "gauges/flight_display/drum_elements.h"
#include "gauges/flight_display/pfd_elements.h"
#include "gauges/flight_display/pfd_gauge.h"
#include "gauges/flight_display/pfd_mouse.h"
#include "module/definition_builders.h"

namespace {
// clang-format off
constexpr NeedleScaleEntry kBankScale[] = {{75, 92, -45, {}}, {128, 65, 0, {}}, {179, 92, 45, {}}};
// The three points are those of kBankScale; only the end values differ, -50 and 50 in place of -45
// and 45, so the same travel covers a slightly wider input. The values rise from the first entry
// to the last. If the arc in the artwork moves, both tables need the new points.
constexpr NeedleScaleEntry kSideslipScale[] = {{75, 92, -50, {}}, {128, 65, 0, {}}, {179, 92, 50, {}}};

// Every row of the table below passes this one pointer, so the failure entries of the whole
// display are chosen here.
constexpr const FailureEntry* kFail = kFailureAction3;
// Stands for a direction in which a sprite does not move: no source, no scale and no callback. The
// heading rose, its marker and the vertical-speed needle use it for both directions and so only
// turn, while the two spheres use it for the horizontal one alone.
constexpr SpriteAxis kNoAxis{0, 0, nullptr};

// Every text is bold Courier New.
constexpr StringRow Text(uint32_t source_1, uint32_t source_2, uint32_t width, uint32_t height, uint32_t colour,
                         uint32_t background, uint32_t highlight, uint32_t maximum_length, ElementCallback callback) {
    // The font and its weight, 700 being bold, are fixed here so that the rows give only what
    // differs. The third source stays 0 for every text, and the second is used by the selected
    // speed alone. The maximum length has to cover the longest text the callback writes: the
    // minimums row gives 9, which fits both "RADIO 200" and "BARO 1000".
    return StringRow{{source_1, source_2, 0}, width, height, colour, background, highlight, "Courier New", 700,
                     maximum_length, callback};
}

// The order of the rows is the order of the chain, so a later element lies over an earlier one:
// the speed tape comes first, then the readout window, then the drums inside it. Moving a row
// changes what covers what and shifts the positions in the comments at the row ends. The localizer
// pointer's bitmap appears twice, with a scale of 0.35433 in row 7 and about double that, 0.71428,
// in row 15, so a source value of 100 gives about 35 or 71. The mode icons have 14, 10 and 18
// pictures, two for each mode except kNone.
constexpr ElementRow kPfdElements[] = {
    //             bitmap x    y    flags  fail
    Static      ({768,   0,   0,   0x7,   kFail}),                                                                 // 0 background
    //             bitmap x    y    flags  fail     centre    horizontal vertical                 rotation
    Sprite      ({784,   53,  57,  0x87,  kFail}, {128, 143, kNoAxis, {0x4e, 3, SphereVertical}, {0x50, -1, nullptr}}),  // 1 sphere
    Sprite      ({800,   53,  57,  0x7,   kFail}, {128, 143, kNoAxis, {0x4e, 3, SphereVertical}, {0x50, -1, nullptr}}),  // 2 sphere
    Static      ({816,   71,  63,  0x5,   kFail}),                                                                 // 3 aircraft symbol
    //             bitmap x    y    flags  fail     source pivot     scale                 rate callback
    Needle      ({832,   128, 142, 0x87,  kFail}, {0x4f, -63, 7, Scale(kBankScale),     6, BankPointerNeedle}),     // 4
    Needle      ({848,   128, 142, 0x87,  kFail}, {0x45, -58, 7, Scale(kSideslipScale), 6, SideslipPointerNeedle}), // 5
    //             bitmap x    y    flags  fail     source pictures type callback
    Icon        ({864,   86,  228, 0x7,   kFail}, {0x2e, 1, 0, LocalizerScaleIcon}),                               // 6
    //             bitmap x    y    flags  fail     horizontal       vertical        callbacks
    Slider      ({880,   122, 231, 0x7,   kFail}, {0x28, 0.35433, 0, 0,     nullptr, nullptr}),                    // 7 localizer pointer
    Slider      ({896,   122, 231, 0x7,   kFail}, {0x28, 0.35433, 0, 0,     nullptr, nullptr}),                    // 8 pegged
    Icon        ({912,   206, 101, 0x7,   kFail}, {0x2c, 1, 0, GlideslopeScaleIcon}),                              // 9
    Slider      ({1024,  209, 143, 0x7,   kFail}, {0, 0, 0x29, 0.425,   nullptr, nullptr}),                        // 10 glideslope pointer
    Slider      ({1040,  209, 143, 0x7,   kFail}, {0, 0, 0x29, 0.425,   nullptr, nullptr}),                        // 11 pegged
    Slider      ({1056,  87,  140, 0x7,   kFail}, {0, 0, 0x319, -2,     nullptr, FlightDirectorPitchBarSlider}),   // 12
    Slider      ({1072,  125, 102, 0x7,   kFail}, {0x31a, 2, 0, 0,      FlightDirectorRollBarSlider, nullptr}),    // 13
    Icon        ({1088,  86,  228, 0x7,   kFail}, {0x2e, 1, 0, LocalizerScaleIcon}),                               // 14 expanded scale
    Slider      ({880,   122, 229, 0x7,   kFail}, {0x28, 0.71428, 0, 0,     nullptr, nullptr}),                    // 15 expanded pointer
    Sprite      ({1104,  31,  257, 0x87,  kFail}, {136, 381, kNoAxis, kNoAxis, {0x54, -1, HeadingRoseSprite}}),    // 16 heading rose
    Sprite      ({1136,  31,  257, 0x7,   kFail}, {136, 381, kNoAxis, kNoAxis, {0x6b, -1, SelectedHeadingMarkerSprite}}),  // 17
    Static      ({1120,  127, 247, 0x5,   kFail}),                                                                 // 18 heading pointer
    //             x    y    flags fail    sources      box      colour    background highlight max callback
    String      (96,  294, 0x7, kFail, Text(0x6b, 0,    27, 13, 0xff64ff, 0x000000, 0x5c5c5c, 3, SelectedHeadingReadout)),  // 19
    Static      ({1152,  146, 294, 0x5,   kFail}),                                                                 // 20
    //             bitmap x    y    flags  fail     source range       callback
    MovingImage ({1360,  4,   45,  0x7,   kFail}, {0x3d, 0,   960,   SpeedTapeImage}),                             // 21
    Static      ({1376,  1,   135, 0x5,   kFail}),                                                                 // 22 speed readout window
    MovingImage ({2336,  20,  139, 0x7,   kFail}, {0x3d, 0,   100,   SpeedUnitsDrumImage}),                        // 23
    MovingImage ({2368,  11,  139, 0x7,   kFail}, {0x3d, 0,   100,   SpeedTensDrumImage}),                         // 24
    MovingImage ({2368,  3,   139, 0x7,   kFail}, {0x3d, 0,   100,   SpeedHundredsDrumImage}),                     // 25
    MovingImage ({1424,  38,  45,  0x7,   kFail}, {0x3f, -77, 77,    SpeedLimitMarkerImage}),                      // 26
    Slider      ({1536,  30,  143, 0x7,   kFail}, {0, 0, 0x74, 1.75,    nullptr, SelectedSpeedMarkerSlider}),      // 27
    MovingImage ({1552,  228, 45,  0x7,   kFail}, {0x4a, 0,   45700, AltitudeTapeImage}),                          // 28
    MovingImage ({2432,  228, 153, 0x7,   kFail}, {0x4a, 0,   420,   GroundBandImage}),                            // 29
    Static      ({1568,  234, 135, 0x5,   kFail}),                                                                 // 30 altitude readout window
    MovingImage ({1584,  266, 140, 0x7,   kFail}, {0x4a, 0,   100,   AltitudeTwentiesDrumImage}),                  // 31
    MovingImage ({1600,  258, 140, 0x7,   kFail}, {0x4a, 0,   999.9, AltitudeHundredsDrumImage}),                  // 32
    MovingImage ({1616,  250, 140, 0x7,   kFail}, {0x4a, 0,   999.9, AltitudeThousandsDrumImage}),                 // 33
    MovingImage ({1632,  242, 140, 0x7,   kFail}, {0x4a, 0,   1000,  AltitudeTenThousandsDrumImage}),              // 34
    MovingImage ({1648,  225, 45,  0x7,   kFail}, {0x6d, -215, 215,  SelectedAltitudeMarkerImage}),                // 35
    Static      ({1664,  277, 78,  0x7,   kFail}),                                                                 // 36 vertical-speed scale
    Sprite      ({1680,  288, 78,  0x87,  kFail}, {311, 152, kNoAxis, kNoAxis, {0x41, -1, VerticalSpeedNeedleSprite}}),  // 37
    Icon        ({1792,  172, 60,  0x7,   kFail}, {0x162, 3, 0, MarkerBeaconIcon}),                                // 38
    String      (2,   260, 0x7, kFail, Text(0x40, 0,    33, 40, 0xfafafa, 0x141414, 0x5c5c5c, 3, MachReadout)),               // 39
    String      (2,   25,  0x7, kFail, Text(0x76, 0x74, 33, 20, 0xff64ff, 0x141414, 0x5c5c5c, 3, SelectedSpeedReadout)),      // 40
    String      (228, 25,  0x7, kFail, Text(0x6d, 0,    22, 20, 0xff64ff, 0x141414, 0x5c5c5c, 2, SelectedAltitudeThousandsReadout)),  // 41
    String      (250, 25,  0x7, kFail, Text(0x6d, 0,    27, 22, 0xff64ff, 0x141414, 0x5c5c5c, 3, SelectedAltitudeHundredsReadout)),   // 42
    String      (228, 268, 0x7, kFail, Text(0x4c, 0,    45, 15, 0x32fa32, 0x141414, 0x5c5c5c, 5, BaroSettingReadout)),        // 43
    Static      ({1808,  272, 270, 0x7,   kFail}),                                                                 // 44 IN.
    Icon        ({1824,  233, 268, 0x7,   kFail}, {0,     1,  0, StdCaptionIcon}),                                 // 45
    Icon        ({1888,  101, 36,  0x7,   kFail}, {0x67,  6,  0, AutopilotStatusIcon}),                            // 46
    Static      ({2304,  0,   0,   0x7,   kFail}),                                                                 // 47 annunciation frame
    Icon        ({2176,  102, 0,   0x7,   kFail}, {0x6b,  14, 0, RollModeIcon}),                                   // 48
    Icon        ({1936,  37,  0,   0x7,   kFail}, {0x7b,  10, 0, AutothrottleModeIcon}),                           // 49
    Icon        ({2048,  170, 0,   0x7,   kFail}, {0x6c,  18, 0, PitchModeIcon}),                                  // 50
    Icon        ({2080,  225, 25,  0x7,   kFail}, {0,     1,  0, AltitudeAlertIcon}),                              // 51
    String      (110, 205, 0x6, kFail, Text(0,    0,    36, 15, 0xfafafa, 0x141414, 0x10000,  4, RadioAltitudeReadout)),      // 52
    Icon        ({2096,  182, 50,  0x7,   kFail}, {0x41,  1,  0, AlwaysHiddenIcon}),                               // 53
    String      (145, 243, 0x7, kFail, Text(0x41, 0,    81, 15, 0xfafafa, 0x141414, 0x10000,  9, MinimumsReadoutText)),       // 54
    Icon        ({2144,  116, 20,  0x7,   kFail}, {0x6a,  3,  0, ArmedRollIcon}),                                  // 55
    Icon        ({2192,  180, 20,  0x7,   kFail}, {0x6c,  3,  0, ArmedPitchIcon}),                                 // 56
    String      (272, 58,  0x7, kFail, Text(0x41, 0,    32, 21, 0xf0f0f0, 0x141414, 0x5c5c5c, 4, ClimbRateReadout)),          // 57
    String      (272, 228, 0x7, kFail, Text(0x41, 0,    32, 21, 0xf0f0f0, 0x141414, 0x5c5c5c, 4, DescentRateReadout)),        // 58
    String      (46,  23,  0x7, kFail, Text(0x2f, 0,    32, 21, 0xf0f0f0, 0x472e00, 0x5c5c5c, 4, StationIdentifierReadout)),  // 59
    String      (76,  23,  0x7, kFail, Text(0x2d, 0,    32, 21, 0xf0f0f0, 0x472e00, 0x5c5c5c, 4, CourseReadout)),             // 60
    String      (46,  36,  0x7, kFail, Text(0x1f, 0,    56, 21, 0xf0f0f0, 0x472e00, 0x5c5c5c, 7, DmeReadout)),                // 61
};

// The chain and the gauge header refer to each other: the chain takes the header's address here,
// and the header takes the chain's element list at the end. This works because pfd_gauge is
// already declared and only its address is needed. The table is a template argument, so its rows
// are fixed at compile time.
constinit ElementChain<kPfdElements> pfd_elements{&pfd_gauge};

// One rectangle of 307 x 307 from the corner covers the display, so a click anywhere on it goes to
// PfdWindowClick, which has to work out for itself what was meant. EndArea closes the list, so a
// further area must stand before it.
constinit MouseArea mouse_areas[] = {
    ParentArea(),
    //          x  y  w    h    cursor       flags        handler
    HandlerArea(0, 0, 307, 307, kCursorPush, kMouseClick, PfdWindowClick),
    EndArea(),
};
// clang-format on
}  // namespace

// The chain is local to this file, so code elsewhere reaches its RestoreDefinition through this
// function. The chain can be written at run time while kPfdElements is constant, so the rows keep
// the values the definition started with.
void RestorePfdDefinition() { pfd_elements.RestoreDefinition(); }

// Ties the name, the element chain, the mouse areas and the callback together, and has to follow
// the chain and the areas because it uses both. With constinit the header is complete before any
// code of the module runs, and an initialiser that is not constant fails to compile. The width of
// 307 is also that of the mouse area, so a change of size touches both.
constinit GaugeHeader pfd_gauge = MakeGaugeHeader("PFD", pfd_elements.ElementList(), 307, mouse_areas, PfdGaugeCallback);
