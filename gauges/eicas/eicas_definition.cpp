// "EICAS": the upper EICAS, 396 wide. One chain of ninety elements (the gauge callback shows and
// hides them by chain index) and two mouse areas, row by row.
#include "gauges/eicas/eicas_definition.h"

#include "gauges/eicas/eicas_elements.h"
#include "gauges/eicas/eicas_gauge.h"
#include "gauges/eicas/eicas_mouse.h"
#include "gauges/eicas/n2_rows.h"
#include "gauges/eicas/secondary_engine_elements.h"
#include "gauges/eicas/secondary_engine_rules.h"
#include "module/definition_builders.h"

namespace {
using eicas::Rgb;

// clang-format off
constexpr const FailureEntry* F3 = kFailureAction3;
// All four text builders below pass this colour, so a change here reaches every text row built in
// this file. The N2 rows come ready-made from n2_rows.h and have to be changed there.
constexpr uint32_t kHighlight = Rgb(92, 92, 92);

// Message lines: Trebuchet MS bold, 154 x 22, fourteen characters.
constexpr uint32_t kMemoText = Rgb(255, 255, 255);
// Green and blue are each 4 above kAlertBackground: the five memo lines use this shade, the
// warning and caution lines the other. Every text row carries its own background, so a line moved
// from one group to the other has to change its constant as well.
constexpr uint32_t kMemoBackground = Rgb(0, 50, 75);
// Reverser() repeats this colour as a literal, so a new value here leaves the two reverser labels
// on the old one.
constexpr uint32_t kAlertBackground = Rgb(0, 46, 71);
// Eight of the nine message lines pass source 0, because their callbacks take the text from the
// lists in the crew-alert state and not from a host value. Only the warning line names a source,
// 0x44, which WarningLine reads as its overspeed input. The limit of fourteen matches the caution
// and memo texts, which are padded with spaces to exactly that length; a longer text needs a
// higher limit here and room within the 154 width.
constexpr StringRow Message(uint32_t source, uint32_t text_colour, uint32_t background, ElementCallback callback) {
    return StringRow{{source, 0, 0}, 154, 22, text_colour, background, kHighlight, "Trebuchet MS", 700, 14, callback};
}

// Engine readouts: Courier New, light grey on dark blue; the fuel readouts white on a lighter blue;
// the reverser labels Arial, amber.
constexpr StringRow Readout(uint32_t source, uint32_t width, uint32_t height, uint32_t maximum_length,
                            ElementCallback callback) {
    // A number split over two rows is laid out edge to edge: the right N1 whole part starts at x
    // 188 and is 41 wide, so its tenths digit stands at 188 + 41 = 229. Widening one part means
    // moving its neighbour. Width and maximum length go together: 14 for one character, 24 to 30
    // for two, 37 or 41 for three.
    return StringRow{{source, 0, 0}, width, height, Rgb(250, 250, 250), Rgb(0, 56, 80), kHighlight, "Courier New", 400,
                     maximum_length, callback};
}
// The height is fixed at 22, so only width and length vary. The total fuel takes two rows on the
// one source 0x182: the whole part runs from x 299 to 340 and the tenths digit follows at 342.
// Both rows must keep the same source, or the two parts of the number would come from different
// readings.
constexpr StringRow FuelReadout(uint32_t source, uint32_t width, uint32_t maximum_length, ElementCallback callback) {
    return StringRow{{source, 0, 0}, width, 22, Rgb(255, 255, 255), Rgb(0, 66, 90), kHighlight, "Courier New", 400,
                     maximum_length, callback};
}
// The two labels share one callback, which receives nothing but its element, so the source is what
// separates the sides: 0xa3 for the right, 0x80 for the left. Size and colours are fixed here to
// keep the pair alike.
constexpr StringRow Reverser(uint32_t source, ElementCallback callback) {
    return StringRow{{source, 0, 0}, 34, 20, Rgb(255, 192, 0), Rgb(0, 46, 71), kHighlight, "Arial", 400, 3, callback};
}

// The dials' sprites turn by their source; the rotation scale is -1.
constexpr SpriteRow Dial(int32_t centre_x, int32_t centre_y, uint32_t source, ElementCallback callback) {
    // The first two drives, horizontal and vertical, have no source, no scale and no callback, so
    // the sprite stays in place and only turns. The centre has to move together with the bitmap:
    // it lies 50 to the right of the row's x on every dial (187 - 137 for the right EGT, 64 - 14
    // for the left), and below the row's y by 53 for EGT and 34 for N1 and EPR. Changing just one
    // of the two makes the arc turn about the wrong point.
    return SpriteRow{centre_x, centre_y, {0, 0, nullptr}, {0, 0, nullptr}, {source, -1.0, callback}};
}
// The secondary page's bars rise with their source.
constexpr SliderRow Bar(uint32_t source, double vertical_scale, ElementCallback callback) {
    // The horizontal drive is left empty, so a bar moves only up and down. Vertical positions grow
    // downwards, which is why the scales in the table are negative: at -1.14 an oil pressure of 50
    // moves the bar by 57 pixels, upwards from its row's position. A positive scale would make it
    // sink as the value grows.
    return SliderRow{0, 0, source, vertical_scale, nullptr, callback};
}

// The EPR reference needles: where each points for an EPR value.
constexpr NeedleScaleEntry kRightEprReferenceScale[] = {
    {231, 71,  0.5, {}}, {216, 106, 0.8, {}}, {175, 116, 1.0, {}}, {149, 96, 1.2, {}}, {145, 48, 1.4, {}},
};
// The EPR values and heights are those of the right scale; only the horizontal positions differ,
// by 123 to 126 pixels, as the two marker rows stand 188 - 65 = 123 apart. A new entry belongs in
// both tables, in ascending order of value, since a reading is placed between the two entries
// around it.
constexpr NeedleScaleEntry kLeftEprReferenceScale[] = {
    {108, 71,  0.5, {}}, {92,  106, 0.8, {}}, {52,  116, 1.0, {}}, {23,  96, 1.2, {}}, {22,  48, 1.4, {}},
};

// A row's place is its chain index, and the gauge callback hides and shows elements by that
// number, so inserting, removing or moving a row shifts the page rules for all that follow. Row 0,
// the frame, is never touched there because its loop starts at 1. Order also matters within the
// alert lines: row 5 rebuilds the memo list that rows 6 to 9 read, and row 11 the caution list for
// rows 12 and 13. Memo lines stack upwards from y 155 to 95, caution lines downwards from 29 to
// 87. Rows forming one dial share position, centre and source.
constexpr ElementRow kEicasElements[] = {
    //        bitmap x    y    flags  failure  source pictures type callback
    Static     ({4864, 0,   0,   0x3,  F3}),                                                            // 0 frame
    Static     ({256,  0,   0,   0x6,  F3}),                                                            // 1 primary page
    String     (54,  4,   0x6, F3, Readout(0x15e, 37, 20, 3, TotalAirTemperature)),                     // 2
    Needle     ({272,  188, 67,  0x87, F3}, {0x289, -45, 6, Scale(kRightEprReferenceScale), 6, EprReferenceMarker}), // 3
    Needle     ({272,  65,  67,  0x87, F3}, {0x276, -45, 6, Scale(kLeftEprReferenceScale),  6, EprReferenceMarker}), // 4
    String     (244, 155, 0x7, F3, Message(0,    kMemoText,          kMemoBackground,  MemoLine1)),     // 5
    String     (244, 140, 0x7, F3, Message(0,    kMemoText,          kMemoBackground,  MemoLine2)),     // 6
    String     (244, 125, 0x7, F3, Message(0,    kMemoText,          kMemoBackground,  MemoLine3)),     // 7
    String     (244, 110, 0x7, F3, Message(0,    kMemoText,          kMemoBackground,  MemoLine4)),     // 8
    String     (244, 95,  0x7, F3, Message(0,    kMemoText,          kMemoBackground,  MemoLine5)),     // 9
    String     (244, 3,   0x7, F3, Message(0x44, Rgb(255, 0, 0),     kAlertBackground, WarningLine)),   // 10
    String     (244, 29,  0x7, F3, Message(0,    Rgb(255, 190, 0),   kAlertBackground, CautionLine1)),  // 11
    String     (244, 58,  0x7, F3, Message(0,    Rgb(255, 192, 0),   kAlertBackground, CautionLine2)),  // 12
    String     (244, 87,  0x7, F3, Message(0,    Rgb(255, 192, 0),   kAlertBackground, CautionLine3)),  // 13
    String     (312, 375, 0x7, F3, FuelReadout(0x15e, 39, 3, FuelTemperature)),                             // 14
    String     (342, 349, 0x7, F3, FuelReadout(0x182, 14, 1, TotalFuelTenthsDigit)),                    // 15
    String     (299, 349, 0x7, F3, FuelReadout(0x182, 41, 3, TotalFuelWholePart)),                      // 16
    String     (190, 225, 0x7, F3, Readout(0x241, 41, 22, 3, EgtReadout)),                              // 17 right
    String     (67,  225, 0x7, F3, Readout(0x237, 41, 22, 3, EgtReadout)),                              // 18 left
    String     (229, 132, 0x7, F3, Readout(0x283, 14, 22, 1, N1TenthsDigit)),                           // 19 right
    String     (188, 132, 0x7, F3, Readout(0x283, 41, 22, 3, N1WholePart)),                             // 20
    String     (106, 132, 0x7, F3, Readout(0x270, 14, 22, 1, N1TenthsDigit)),                           // 21 left
    String     (63,  132, 0x7, F3, Readout(0x270, 41, 22, 3, N1WholePart)),                             // 22
    String     (222, 10,  0x7, F3, Reverser(0xa3, ReverserLabel)),                                      // 23 right
    String     (110, 10,  0x7, F3, Reverser(0x80, ReverserLabel)),                                      // 24 left
    String     (204, 39,  0x7, F3, Readout(0x289, 41, 22, 3, EprDecimals)),                             // 25 right
    String     (189, 39,  0x7, F3, Readout(0x289, 14, 22, 1, EprUnitsDigit)),                           // 26
    String     (82,  39,  0x7, F3, Readout(0x276, 41, 22, 3, EprDecimals)),                             // 27 left
    String     (66,  39,  0x7, F3, Readout(0x276, 14, 22, 1, EprUnitsDigit)),                           // 28
    //        bitmap x    y    flags  failure  centre     source callback
    Sprite     ({288,  137, 202, 0x87, F3}, Dial(187, 255, 0x241, EgtPointerPart1)),                    // 29 right EGT
    Sprite     ({304,  137, 202, 0x87, F3}, Dial(187, 255, 0x241, EgtPointerPart2)),                    // 30
    Sprite     ({320,  137, 202, 0x87, F3}, Dial(187, 255, 0x241, EgtPointerPart3)),                    // 31
    Icon       ({336,  137, 202, 0x7,  F3}, {0x241, 1, 0, RightEgtExceedancePicture}),                  // 32
    Icon       ({1280, 137, 202, 0x7,  F3}, {0x241, 2, 0, RightEgtExceedanceHold}),                     // 33
    Sprite     ({288,  14,  202, 0x87, F3}, Dial(64,  255, 0x237, EgtPointerPart1)),                    // 34 left EGT
    Sprite     ({304,  14,  202, 0x87, F3}, Dial(64,  255, 0x237, EgtPointerPart2)),                    // 35
    Sprite     ({320,  14,  202, 0x87, F3}, Dial(64,  255, 0x237, EgtPointerPart3)),                    // 36
    Icon       ({336,  14,  202, 0x7,  F3}, {0x237, 1, 0, LeftEgtExceedancePicture}),                   // 37
    Icon       ({1280, 14,  202, 0x7,  F3}, {0x237, 2, 0, LeftEgtExceedanceHold}),                      // 38
    Sprite     ({352,  138, 126, 0x87, F3}, Dial(188, 160, 0x283, N1ArcFirstHalf)),                     // 39 right N1
    Sprite     ({368,  138, 126, 0x87, F3}, Dial(188, 160, 0x283, N1ArcSecondHalf)),                    // 40
    Icon       ({384,  138, 126, 0x7,  F3}, {0x283, 1, 0, N1ExceedancePicture}),                        // 41
    Icon       ({1296, 138, 126, 0x7,  F3}, {0x283, 1, 0, RightN1ExceedanceHold}),                      // 42
    Sprite     ({352,  14,  126, 0x87, F3}, Dial(64,  160, 0x270, N1ArcFirstHalf)),                     // 43 left N1
    Sprite     ({368,  14,  126, 0x87, F3}, Dial(64,  160, 0x270, N1ArcSecondHalf)),                    // 44
    Icon       ({384,  14,  126, 0x7,  F3}, {0x270, 1, 0, N1ExceedancePicture}),                        // 45
    Icon       ({1296, 14,  126, 0x7,  F3}, {0x270, 1, 0, LeftN1ExceedanceHold}),                       // 46
    Sprite     ({400,  139, 34,  0x87, F3}, Dial(189, 68,  0x289, EprArcFirstHalf)),                    // 47 right EPR
    Sprite     ({512,  139, 34,  0x87, F3}, Dial(189, 68,  0x289, EprArcSecondHalf)),                   // 48
    Icon       ({528,  139, 34,  0x7,  F3}, {0x289, 1, 0, EprExceedancePicture}),                       // 49
    Icon       ({1312, 139, 34,  0x7,  F3}, {0x289, 1, 0, RightEprExceedanceHold}),                     // 50
    Sprite     ({400,  16,  34,  0x87, F3}, Dial(66,  68,  0x276, EprArcFirstHalf)),                    // 51 left EPR
    Sprite     ({512,  16,  34,  0x87, F3}, Dial(66,  68,  0x276, EprArcSecondHalf)),                   // 52
    Icon       ({528,  16,  34,  0x7,  F3}, {0x276, 1, 0, EprExceedancePicture}),                       // 53
    Icon       ({1312, 16,  34,  0x7,  F3}, {0x276, 1, 0, LeftEprExceedanceHold}),                      // 54
    Icon       ({576,  290, 235, 0x7,  F3}, {0x148, 7, 0, FlapLeverLabel}),                             // 55
    Icon       ({544,  290, 235, 0x7,  F3}, {0x14a, 7, 0, FlapPositionLabel}),                          // 56
    MovingImage({608,  310, 242, 0x7,  F3}, {0x149, 0, 16382, FlapPositionBar}),                        // 57
    Icon       ({640,  292, 185, 0x7,  F3}, {0x14d, 3, 0, GearIndicator}),                              // 58
    Static     ({4880, 0,   0,   0x6,  F3}),                                                            // 59 secondary page
    n2_rows::kRightArc1,                                                                                // 60 right N2
    n2_rows::kRightArc2,                                                                                // 61
    n2_rows::kRightLimit,                                                                               // 62
    n2_rows::kRightHold,                                                                                // 63
    n2_rows::kLeftArc1,                                                                                 // 64 left N2
    n2_rows::kLeftArc2,                                                                                 // 65
    n2_rows::kLeftLimit,                                                                                // 66
    n2_rows::kLeftHold,                                                                                 // 67
    n2_rows::kRightTenths,                                                                              // 68 right
    n2_rows::kRightWhole,                                                                               // 69
    n2_rows::kLeftTenths,                                                                               // 70 left
    n2_rows::kLeftWhole,                                                                                // 71
    String     (68,  108, 0x7, F3, Readout(0x27e, 14, 22, 1, FuelFlowTenthsDigit)),                     // 72 left
    String     (38,  108, 0x7, F3, Readout(0x27e, 28, 22, 2, FuelFlowWholePart)),                       // 73
    String     (198, 108, 0x7, F3, Readout(0x291, 14, 22, 1, FuelFlowTenthsDigit)),                     // 74 right
    String     (170, 108, 0x7, F3, Readout(0x291, 28, 22, 2, FuelFlowWholePart)),                       // 75
    String     (54,  164, 0x7, F3, Readout(0x2dc, 28, 22, 2, OilPressureReadout)),                      // 76 left
    String     (179, 164, 0x7, F3, Readout(0x2de, 28, 22, 2, OilPressureReadout)),                      // 77 right
    //        bitmap x    y    flags  failure  source vertical scale callback
    Slider     ({4896, 90,  196, 0x7,  F3}, Bar(0x2dc, -1.14, OilPressureBar)),                         // 78 left
    Slider     ({4912, 149, 196, 0x7,  F3}, Bar(0x2de, -1.14, OilPressureBar)),                         // 79 right
    String     (54,  236, 0x7, F3, Readout(0x231, 28, 22, 2, OilTemperatureReadout)),                   // 80 left
    Slider     ({4896, 90,  266, 0x7,  F3}, Bar(0x231, -0.4,  OilTemperatureBar)),                      // 81
    String     (179, 236, 0x7, F3, Readout(0x23b, 28, 22, 2, OilTemperatureReadout)),                   // 82 right
    Slider     ({4912, 149, 266, 0x7,  F3}, Bar(0x23b, -0.4,  OilTemperatureBar)),                      // 83
    String     (57,  291, 0x7, F3, Readout(0x95,  24, 22, 2, OilQuantityReadout)),                      // 84 left
    String     (173, 291, 0x7, F3, Readout(0xb8,  24, 22, 2, OilQuantityReadout)),                      // 85 right
    String     (54,  347, 0x7, F3, Readout(0x282, 30, 22, 2, VibrationReadout)),                        // 86 left
    Slider     ({4896, 90,  379, 0x7,  F3}, Bar(0x282, -2.15, VibrationBar)),                           // 87
    String     (175, 347, 0x7, F3, Readout(0x295, 30, 22, 2, VibrationReadout)),                        // 88 right
    Slider     ({4912, 149, 379, 0x7,  F3}, Bar(0x295, -2.15, VibrationBar)),                           // 89
};

// The parent entry opens the list and the end entry closes it, so new areas go between them. The
// two handler areas do not overlap, the lower starting at y 196, and a click therefore reaches one
// handler at most. The array is initialised at compile time but stays writable, unlike the element
// rows above.
constinit MouseArea mouse_areas[] = {
    ParentArea(),
    //          x  y    w    h    cursor      flags        handler
    HandlerArea(0, 0,   390, 195, kCursorPush, kMouseClick, EnginePageToggleClick),   // upper half
    HandlerArea(0, 196, 390, 195, kCursorPush, kMouseClick, PanelWindowToggleClick),  // lower half
    EndArea(),
};
// clang-format on

constinit ElementChain<kEicasElements> eicas_elements{&eicas_gauge};
}  // namespace

// The gauge callback sets and clears the hidden flag in the chain's own elements, so a page choice
// stays in them until it is changed or restored here; the constexpr rows keep the start values.
// The chain has internal linkage, which makes this function the way for other files to reset it.
// After a restore, the next page update that applies sets the hidden flags again.
void RestoreEicasDefinition() { eicas_elements.RestoreDefinition(); }

// The header and the chain point at each other: the chain was given the header's address above,
// and the header takes the chain's element list here. The extern declaration in the header file
// makes that possible, and constinit on both means neither depends on the order in which objects
// are initialised at start-up. The callback reaches the chain through this list, as
// gauge->element_list[0].
constinit GaugeHeader eicas_gauge =
    MakeGaugeHeader("EICAS", eicas_elements.ElementList(), 396, mouse_areas, EicasGaugeCallback);
