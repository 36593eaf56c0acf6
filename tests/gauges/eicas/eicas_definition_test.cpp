// The "EICAS" definition records against the gauge's tables, written out here row by row.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "gauges/eicas/eicas_definition.h"
#include "gauges/eicas/eicas_elements.h"
#include "gauges/eicas/eicas_gauge.h"
#include "gauges/eicas/eicas_mouse.h"
#include "gauges/eicas/secondary_engine_elements.h"
#include "tests/support/definition_check.h"
#include "tests/support/element_tree.h"

namespace {

// Short names for the element kinds keep the rows of kElements narrow enough to read as a table.
// The string and icon tests below count elements by the same kinds.
constexpr uint32_t S = kElementStatic;
constexpr uint32_t N = kElementNeedle;
constexpr uint32_t T = kElementString;
constexpr uint32_t L = kElementSlider;
constexpr uint32_t I = kElementIcon;
constexpr uint32_t M = kElementMovingImage;
constexpr uint32_t P = kElementSprite;
// Strings draw text and have no picture, so the T rows put this in the bitmap column where the
// other kinds give a bitmap number.
constexpr uint32_t kNone = kNoBitmap;

// clang-format off
const ExpectedElement kElements[] = {
    //  # kind bitmap x    y    flags fail source
    {0,  S, 4864, 0,   0,   0x3,  3, 0},
    {1,  S, 256,  0,   0,   0x6,  3, 0},
    {2,  T, kNone, 54, 4,   0x6,  3, 0x15e},
    {3,  N, 272,  188, 67,  0x87, 3, 0x289},
    {4,  N, 272,  65,  67,  0x87, 3, 0x276},
    {5,  T, kNone, 244, 155, 0x7, 3, 0},
    {6,  T, kNone, 244, 140, 0x7, 3, 0},
    {7,  T, kNone, 244, 125, 0x7, 3, 0},
    {8,  T, kNone, 244, 110, 0x7, 3, 0},
    {9,  T, kNone, 244, 95,  0x7, 3, 0},
    {10, T, kNone, 244, 3,   0x7, 3, 0x44},
    {11, T, kNone, 244, 29,  0x7, 3, 0},
    {12, T, kNone, 244, 58,  0x7, 3, 0},
    {13, T, kNone, 244, 87,  0x7, 3, 0},
    {14, T, kNone, 312, 375, 0x7, 3, 0x15e},
    {15, T, kNone, 342, 349, 0x7, 3, 0x182},
    {16, T, kNone, 299, 349, 0x7, 3, 0x182},
    {17, T, kNone, 190, 225, 0x7, 3, 0x241},
    {18, T, kNone, 67,  225, 0x7, 3, 0x237},
    {19, T, kNone, 229, 132, 0x7, 3, 0x283},
    {20, T, kNone, 188, 132, 0x7, 3, 0x283},
    {21, T, kNone, 106, 132, 0x7, 3, 0x270},
    {22, T, kNone, 63,  132, 0x7, 3, 0x270},
    {23, T, kNone, 222, 10,  0x7, 3, 0xa3},
    {24, T, kNone, 110, 10,  0x7, 3, 0x80},
    {25, T, kNone, 204, 39,  0x7, 3, 0x289},
    {26, T, kNone, 189, 39,  0x7, 3, 0x289},
    {27, T, kNone, 82,  39,  0x7, 3, 0x276},
    {28, T, kNone, 66,  39,  0x7, 3, 0x276},
    {29, P, 288,  137, 202, 0x87, 3, 0},
    {30, P, 304,  137, 202, 0x87, 3, 0},
    {31, P, 320,  137, 202, 0x87, 3, 0},
    {32, I, 336,  137, 202, 0x7,  3, 0x241},
    {33, I, 1280, 137, 202, 0x7,  3, 0x241},
    {34, P, 288,  14,  202, 0x87, 3, 0},
    {35, P, 304,  14,  202, 0x87, 3, 0},
    {36, P, 320,  14,  202, 0x87, 3, 0},
    {37, I, 336,  14,  202, 0x7,  3, 0x237},
    {38, I, 1280, 14,  202, 0x7,  3, 0x237},
    {39, P, 352,  138, 126, 0x87, 3, 0},
    {40, P, 368,  138, 126, 0x87, 3, 0},
    {41, I, 384,  138, 126, 0x7,  3, 0x283},
    {42, I, 1296, 138, 126, 0x7,  3, 0x283},
    {43, P, 352,  14,  126, 0x87, 3, 0},
    {44, P, 368,  14,  126, 0x87, 3, 0},
    {45, I, 384,  14,  126, 0x7,  3, 0x270},
    {46, I, 1296, 14,  126, 0x7,  3, 0x270},
    {47, P, 400,  139, 34,  0x87, 3, 0},
    {48, P, 512,  139, 34,  0x87, 3, 0},
    {49, I, 528,  139, 34,  0x7,  3, 0x289},
    {50, I, 1312, 139, 34,  0x7,  3, 0x289},
    {51, P, 400,  16,  34,  0x87, 3, 0},
    {52, P, 512,  16,  34,  0x87, 3, 0},
    {53, I, 528,  16,  34,  0x7,  3, 0x276},
    {54, I, 1312, 16,  34,  0x7,  3, 0x276},
    {55, I, 576,  290, 235, 0x7,  3, 0x148},
    {56, I, 544,  290, 235, 0x7,  3, 0x14a},
    {57, M, 608,  310, 242, 0x7,  3, 0x149},
    {58, I, 640,  292, 185, 0x7,  3, 0x14d},
    {59, S, 4880, 0,   0,   0x6,  3, 0},
    {60, P, 352,  136, 2,   0x87, 3, 0},
    {61, P, 368,  136, 2,   0x87, 3, 0},
    {62, I, 384,  136, 2,   0x7,  3, 0x284},
    {63, I, 1296, 136, 2,   0x7,  3, 0x284},
    {64, P, 352,  11,  2,   0x87, 3, 0},
    {65, P, 368,  11,  2,   0x87, 3, 0},
    {66, I, 384,  11,  2,   0x7,  3, 0x271},
    {67, I, 1296, 11,  2,   0x7,  3, 0x271},
    {68, T, kNone, 227, 7,   0x7, 3, 0x284},
    {69, T, kNone, 184, 7,   0x7, 3, 0x284},
    {70, T, kNone, 102, 7,   0x7, 3, 0x271},
    {71, T, kNone, 60,  7,   0x7, 3, 0x271},
    {72, T, kNone, 68,  108, 0x7, 3, 0x27e},
    {73, T, kNone, 38,  108, 0x7, 3, 0x27e},
    {74, T, kNone, 198, 108, 0x7, 3, 0x291},
    {75, T, kNone, 170, 108, 0x7, 3, 0x291},
    {76, T, kNone, 54,  164, 0x7, 3, 0x2dc},
    {77, T, kNone, 179, 164, 0x7, 3, 0x2de},
    {78, L, 4896, 90,  196, 0x7,  3, 0},
    {79, L, 4912, 149, 196, 0x7,  3, 0},
    {80, T, kNone, 54,  236, 0x7, 3, 0x231},
    {81, L, 4896, 90,  266, 0x7,  3, 0},
    {82, T, kNone, 179, 236, 0x7, 3, 0x23b},
    {83, L, 4912, 149, 266, 0x7,  3, 0},
    {84, T, kNone, 57,  291, 0x7, 3, 0x95},
    {85, T, kNone, 173, 291, 0x7, 3, 0xb8},
    {86, T, kNone, 54,  347, 0x7, 3, 0x282},
    {87, L, 4896, 90,  379, 0x7,  3, 0},
    {88, T, kNone, 175, 347, 0x7, 3, 0x295},
    {89, L, 4912, 149, 379, 0x7,  3, 0},
};

// Strings: box, length, font, weight, colours (R, G, B) and rule.
struct StringRowExpected {
    // Place of the element in the gauge's list, counted from 0: the same number as in the # column
    // of kElements.
    int index;
    // Box size, then the most characters the text may have: 14 for the message lines, 3 for a part
    // such as N1WholePart, 1 for a single digit. The gauge test feeds extreme values to check that
    // the texts stay within this length.
    uint32_t width, height, maximum_length;
    const char* font;
    uint32_t weight;
    // Red, green and blue, 0 to 255 each. Colour() packs them into the one number that the record
    // holds.
    uint32_t text[3];
    uint32_t background[3];
    // The function that produces the text. Left and right readouts of one quantity share it and
    // differ by their source, so EgtReadout serves element 17 on 0x241 and element 18 on 0x237.
    ElementCallback callback;
};
// Readings with a fraction are split over two strings, each with its own box. An EPR of 1.41 shows
// as "1" in element 26 and "410" in element 25, whose boxes sit side by side at x 189 and 204. The
// colours here are those of the record at rest; a callback may replace the text colour when it
// draws, as EprDecimals does at 1.41.
const StringRowExpected kStrings[] = {
    {2,  37,  20, 3,  "Courier New",  400, {250, 250, 250}, {0, 56, 80}, TotalAirTemperature},
    {5,  154, 22, 14, "Trebuchet MS", 700, {255, 255, 255}, {0, 50, 75}, MemoLine1},
    {6,  154, 22, 14, "Trebuchet MS", 700, {255, 255, 255}, {0, 50, 75}, MemoLine2},
    {7,  154, 22, 14, "Trebuchet MS", 700, {255, 255, 255}, {0, 50, 75}, MemoLine3},
    {8,  154, 22, 14, "Trebuchet MS", 700, {255, 255, 255}, {0, 50, 75}, MemoLine4},
    {9,  154, 22, 14, "Trebuchet MS", 700, {255, 255, 255}, {0, 50, 75}, MemoLine5},
    {10, 154, 22, 14, "Trebuchet MS", 700, {255, 0, 0},     {0, 46, 71}, WarningLine},
    {11, 154, 22, 14, "Trebuchet MS", 700, {255, 190, 0},   {0, 46, 71}, CautionLine1},
    {12, 154, 22, 14, "Trebuchet MS", 700, {255, 192, 0},   {0, 46, 71}, CautionLine2},
    {13, 154, 22, 14, "Trebuchet MS", 700, {255, 192, 0},   {0, 46, 71}, CautionLine3},
    {14, 39,  22, 3,  "Courier New",  400, {255, 255, 255}, {0, 66, 90}, FuelTemperature},
    {15, 14,  22, 1,  "Courier New",  400, {255, 255, 255}, {0, 66, 90}, TotalFuelTenthsDigit},
    {16, 41,  22, 3,  "Courier New",  400, {255, 255, 255}, {0, 66, 90}, TotalFuelWholePart},
    {17, 41,  22, 3,  "Courier New",  400, {250, 250, 250}, {0, 56, 80}, EgtReadout},
    {18, 41,  22, 3,  "Courier New",  400, {250, 250, 250}, {0, 56, 80}, EgtReadout},
    {19, 14,  22, 1,  "Courier New",  400, {250, 250, 250}, {0, 56, 80}, N1TenthsDigit},
    {20, 41,  22, 3,  "Courier New",  400, {250, 250, 250}, {0, 56, 80}, N1WholePart},
    {21, 14,  22, 1,  "Courier New",  400, {250, 250, 250}, {0, 56, 80}, N1TenthsDigit},
    {22, 41,  22, 3,  "Courier New",  400, {250, 250, 250}, {0, 56, 80}, N1WholePart},
    {23, 34,  20, 3,  "Arial",        400, {255, 192, 0},   {0, 46, 71}, ReverserLabel},
    {24, 34,  20, 3,  "Arial",        400, {255, 192, 0},   {0, 46, 71}, ReverserLabel},
    {25, 41,  22, 3,  "Courier New",  400, {250, 250, 250}, {0, 56, 80}, EprDecimals},
    {26, 14,  22, 1,  "Courier New",  400, {250, 250, 250}, {0, 56, 80}, EprUnitsDigit},
    {27, 41,  22, 3,  "Courier New",  400, {250, 250, 250}, {0, 56, 80}, EprDecimals},
    {28, 14,  22, 1,  "Courier New",  400, {250, 250, 250}, {0, 56, 80}, EprUnitsDigit},
    {68, 14,  22, 1,  "Courier New",  400, {250, 250, 250}, {0, 56, 80}, N2TenthsDigit},
    {69, 41,  22, 3,  "Courier New",  400, {250, 250, 250}, {0, 56, 80}, N2WholePart},
    {70, 14,  22, 1,  "Courier New",  400, {250, 250, 250}, {0, 56, 80}, N2TenthsDigit},
    {71, 41,  22, 3,  "Courier New",  400, {250, 250, 250}, {0, 56, 80}, N2WholePart},
    {72, 14,  22, 1,  "Courier New",  400, {250, 250, 250}, {0, 56, 80}, FuelFlowTenthsDigit},
    {73, 28,  22, 2,  "Courier New",  400, {250, 250, 250}, {0, 56, 80}, FuelFlowWholePart},
    {74, 14,  22, 1,  "Courier New",  400, {250, 250, 250}, {0, 56, 80}, FuelFlowTenthsDigit},
    {75, 28,  22, 2,  "Courier New",  400, {250, 250, 250}, {0, 56, 80}, FuelFlowWholePart},
    {76, 28,  22, 2,  "Courier New",  400, {250, 250, 250}, {0, 56, 80}, OilPressureReadout},
    {77, 28,  22, 2,  "Courier New",  400, {250, 250, 250}, {0, 56, 80}, OilPressureReadout},
    {80, 28,  22, 2,  "Courier New",  400, {250, 250, 250}, {0, 56, 80}, OilTemperatureReadout},
    {82, 28,  22, 2,  "Courier New",  400, {250, 250, 250}, {0, 56, 80}, OilTemperatureReadout},
    {84, 24,  22, 2,  "Courier New",  400, {250, 250, 250}, {0, 56, 80}, OilQuantityReadout},
    {85, 24,  22, 2,  "Courier New",  400, {250, 250, 250}, {0, 56, 80}, OilQuantityReadout},
    {86, 30,  22, 2,  "Courier New",  400, {250, 250, 250}, {0, 56, 80}, VibrationReadout},
    {88, 30,  22, 2,  "Courier New",  400, {250, 250, 250}, {0, 56, 80}, VibrationReadout},
};

// Index, number of pictures, callback. The callback returns the number of the picture to show, or
// -1 for none, so an icon with 7 pictures takes 0 to 6. An exceedance picture and its hold are two
// icons at one position, such as 41 and 42 at (138, 126). N1ExceedancePicture serves both engines,
// while the holds have a function for each side, because a hold keeps state from one drawing to
// the next.
const ExpectedIcon kIcons[] = {
    {32, 1, RightEgtExceedancePicture}, {33, 2, RightEgtExceedanceHold},
    {37, 1, LeftEgtExceedancePicture},  {38, 2, LeftEgtExceedanceHold},
    {41, 1, N1ExceedancePicture},       {42, 1, RightN1ExceedanceHold},
    {45, 1, N1ExceedancePicture},       {46, 1, LeftN1ExceedanceHold},
    {49, 1, EprExceedancePicture},      {50, 1, RightEprExceedanceHold},
    {53, 1, EprExceedancePicture},      {54, 1, LeftEprExceedanceHold},
    {55, 7, FlapLeverLabel},            {56, 7, FlapPositionLabel},        {58, 3, GearIndicator},
    {62, 1, N2ExceedancePicture},       {63, 1, RightN2ExceedanceHold},
    {66, 1, N2ExceedancePicture},       {67, 1, LeftN2ExceedanceHold},
};

// Sprites turn: the table's source is the rotation's. The centre within the picture and the rule.
const ExpectedDial kSprites[] = {
    {29, 0x241, 187, 255, EgtPointerPart1}, {30, 0x241, 187, 255, EgtPointerPart2}, {31, 0x241, 187, 255, EgtPointerPart3},
    {34, 0x237, 64,  255, EgtPointerPart1}, {35, 0x237, 64,  255, EgtPointerPart2}, {36, 0x237, 64,  255, EgtPointerPart3},
    {39, 0x283, 188, 160, N1ArcFirstHalf},  {40, 0x283, 188, 160, N1ArcSecondHalf},
    {43, 0x270, 64,  160, N1ArcFirstHalf},  {44, 0x270, 64,  160, N1ArcSecondHalf},
    {47, 0x289, 189, 68,  EprArcFirstHalf}, {48, 0x289, 189, 68,  EprArcSecondHalf},
    {51, 0x276, 66,  68,  EprArcFirstHalf}, {52, 0x276, 66,  68,  EprArcSecondHalf},
    {60, 0x284, 186, 36,  N2ArcFirstHalf},  {61, 0x284, 186, 36,  N2ArcSecondHalf},
    {64, 0x271, 61,  36,  N2ArcFirstHalf},  {65, 0x271, 61,  36,  N2ArcSecondHalf},
};

// The bars move vertically: the table's source is the vertical one.
struct SliderRowExpected {
    int index;
    // Id of the variable that moves the bar up and down. The horizontal source is expected to be
    // 0.
    uint32_t vertical_source;
    // Compared for exact equality, so a rounded number would not do here.
    double vertical_scale;
    ElementCallback callback;
};
// The bars come in left and right pairs with the same scale and callback. Within this table a pair
// differs only in its source, for example 0x2dc for element 78 and 0x2de for element 79.
const SliderRowExpected kSliders[] = {
    {78, 0x2dc, -1.14, OilPressureBar},    {79, 0x2de, -1.14, OilPressureBar},
    {81, 0x231, -0.4,  OilTemperatureBar}, {83, 0x23b, -0.4,  OilTemperatureBar},
    {87, 0x282, -2.15, VibrationBar},      {89, 0x295, -2.15, VibrationBar},
};

// One point of a needle's scale: a place on the gauge and the value that belongs to it.
struct ScalePoint {
    int32_t x, y;
    double value;
};
// Element 3, the right engine. The values rise from 0.5 to 1.4, and the points have to stay in
// this order because the test compares them by position.
const ScalePoint kRightEprReference[] = {{231, 71, 0.5}, {216, 106, 0.8}, {175, 116, 1.0}, {149, 96, 1.2}, {145, 48, 1.4}};
// Element 4, the left engine: the same five values and the same y as in the right table, with x
// smaller by 123 to 126. That fits the needles themselves, which stand 123 apart at x 65 and 188.
const ScalePoint kLeftEprReference[] = {{108, 71, 0.5}, {92, 106, 0.8}, {52, 116, 1.0}, {23, 96, 1.2}, {22, 48, 1.4}};
// clang-format on

constexpr uint32_t Colour(const uint32_t (&rgb)[3]) { return rgb[0] | rgb[1] << 8 | rgb[2] << 16; }

// Collects the elements of the real gauge record before each test, so that a test can address an
// element by its number.
class EicasDefinition : public ::testing::Test {
protected:
    void SetUp() override {
        elements = ElementsInOrder(eicas_gauge);
        // A failed ASSERT in SetUp keeps the test body from running, so the bodies can index the
        // list up to 89 without checking its size again.
        ASSERT_EQ(elements.size(), 90u);
    }
    // Pointers to the gauge's own records, not copies. The fixture does not own them, and the
    // chain test depends on comparing their addresses.
    std::vector<GaugeElement*> elements;
};

TEST_F(EicasDefinition, HeaderNamesTheGaugeItsWidthAndCallback) {
    EXPECT_STREQ(eicas_gauge.name, "EICAS");
    EXPECT_EQ(eicas_gauge.version, 0x320u);
    EXPECT_EQ(eicas_gauge.default_width, 396u);
    // Compared by address: it has to be this very function, not one that behaves alike.
    EXPECT_EQ(eicas_gauge.gauge_callback, &EicasGaugeCallback);
    EXPECT_EQ(eicas_gauge.user_data, 0u);
}

TEST_F(EicasDefinition, ElementsMatchTheTableRowByRowInOneChain) {
    // The source column is 0 for sprites and sliders, because their variable belongs to the
    // rotation or the vertical movement; kSprites and kSliders hold those ids. Strings 5 to 9 and
    // 11 to 13 also have 0, as the memo and caution lines are put together from several records
    // and panel words and not from one variable.
    ExpectElementTable(eicas_gauge, kElements);
    // ElementsInOrder and ChainElementAt must arrive at the same record for each number. Equal
    // contents would not be enough, since the comparison is of addresses.
    for (size_t i = 0; i < elements.size(); ++i) {
        EXPECT_EQ(ChainElementAt(eicas_gauge, i), elements[i]) << "element " << i << " is off the chain";
    }
    // The chain has to end after element 89. A link left here would lead a walk of the list on
    // past the last record.
    EXPECT_EQ(elements.back()->next_list, nullptr);
}

TEST_F(EicasDefinition, StringsCarryTheirBoxesFontsColoursAndRules) {
    int strings = 0;
    // Counting by kind ties the table to the gauge from the other side: the table check covers the
    // rows that are listed, while a string added to the gauge without a row shows up as a
    // different count. Both stand at 41.
    for (const GaugeElement* element : elements) strings += element->kind == kElementString ? 1 : 0;
    EXPECT_EQ(strings, static_cast<int>(std::size(kStrings))) << "every string has its row here";
    std::vector<ExpectedString> rows;
    for (const StringRowExpected& row : kStrings) {
        // Colour() puts red in the lowest byte and blue in the third, so {0, 56, 80} becomes
        // 0x503800. The value 0x5c5c5c is the same for all strings, so it is written once here and
        // not in the rows.
        rows.push_back({row.index, row.width, row.height, row.maximum_length, row.font, row.weight, Colour(row.text),
                        Colour(row.background), 0x5c5c5c, row.callback});
    }
    ExpectStringTable(eicas_gauge, rows);
}

TEST_F(EicasDefinition, IconsCarryTheirPictureCountsAndRules) {
    int icons = 0;
    // The same count as for the strings, now 19, so an icon without a row in kIcons fails here.
    for (const GaugeElement* element : elements) icons += element->kind == kElementIcon ? 1 : 0;
    EXPECT_EQ(icons, static_cast<int>(std::size(kIcons)));
    ExpectIconTable(eicas_gauge, kIcons);
}

// The parts of one pointer or arc share their source and centre, so they turn together as one
// picture. Elements 39 and 40, for instance, both follow 0x283 about (188, 160). A change to one
// part has to be made to its fellows too.
TEST_F(EicasDefinition, SpritesTurnByTheirSourceWithScaleMinusOne) { ExpectDialTable(eicas_gauge, kSprites); }

TEST_F(EicasDefinition, BarsMoveVerticallyByTheirScales) {
    for (const SliderRowExpected& row : kSliders) {
        SCOPED_TRACE(testing::Message() << "element " << row.index);
        const SliderElement* slider = As<SliderElement>(elements[row.index]);
        // The kind comes first and is fatal, because the slider fields that follow mean something
        // only if the record is a slider.
        ASSERT_EQ(slider->common.kind, kElementSlider);
        // Source 0 and no callback are how these records say that the bar does not move sideways.
        EXPECT_EQ(slider->horizontal_source.id, 0u);
        EXPECT_EQ(slider->horizontal_callback, nullptr);
        EXPECT_EQ(slider->vertical_source.id, row.vertical_source);
        EXPECT_EQ(slider->vertical_scale, row.vertical_scale);
        EXPECT_EQ(slider->vertical_callback, row.callback);
    }
    // Element 57 is the one moving image in the table. Its source, 0x149, stands in kElements,
    // which leaves the range, the callbacks and the unused horizontal side to check here.
    const MovingImageElement* bar = As<MovingImageElement>(elements[57]);
    EXPECT_EQ(bar->horizontal_source.id, 0u);
    EXPECT_EQ(bar->vertical_minimum, 0.0);
    EXPECT_EQ(bar->vertical_maximum, 16382.0);
    EXPECT_EQ(bar->vertical_callback, FlapPositionBar);
    EXPECT_EQ(bar->horizontal_callback, nullptr);
}

TEST_F(EicasDefinition, EprReferenceNeedlesPointThroughTheirTables) {
    struct NeedleCase {
        int index;
        // A reference to an array of exactly five points, so a table of another size does not
        // compile and the loop below stays within bounds on this side.
        const ScalePoint (&table)[5];
    };
    // Apart from place, source and table the two needles have to be alike, so one set of
    // expectations runs for both and the trace tells which one failed.
    for (const NeedleCase& c : {NeedleCase{3, kRightEprReference}, NeedleCase{4, kLeftEprReference}}) {
        SCOPED_TRACE(testing::Message() << "element " << c.index);
        const NeedleElement* needle = As<NeedleElement>(elements[c.index]);
        EXPECT_EQ(needle->common.reference_x, -45);
        EXPECT_EQ(needle->common.reference_y, 6);
        EXPECT_EQ(needle->needle_rate, 6u);
        EXPECT_EQ(needle->callback, EprReferenceMarker);
        // Fatal, because the loop below reads five points from the record's table and would run
        // past the end of a shorter one.
        ASSERT_EQ(needle->table_size, 5u);
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(needle->scale_table[i].x, c.table[i].x);
            EXPECT_EQ(needle->scale_table[i].y, c.table[i].y);
            EXPECT_EQ(needle->scale_table[i].value, c.table[i].value);
        }
    }
}

TEST_F(EicasDefinition, MouseAreasToggleThePageAndTheWindow) {
    constexpr uint32_t kClick = 0x20000000;
    // Area 1 is the upper half of the gauge and switches the page; area 2, from y 196 down,
    // toggles a panel window. The gauge test clicks them by these same numbers.
    const ExpectedArea areas[] = {
        {1, 0, 0, 390, 195, 5, kClick, 0, EnginePageToggleClick},
        {2, 0, 196, 390, 195, 5, kClick, 0, PanelWindowToggleClick},
    };
    ExpectMouseAreaTable(eicas_gauge, areas);
}

}  // namespace
