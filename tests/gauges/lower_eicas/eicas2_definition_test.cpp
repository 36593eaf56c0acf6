// The "EICAS2" definition records against the gauge's tables, written out here row by row.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "gauges/eicas/secondary_engine_elements.h"
#include "gauges/lower_eicas/eicas2_definition.h"
#include "gauges/lower_eicas/eicas2_elements.h"
#include "gauges/lower_eicas/eicas2_gauge.h"
#include "module/lighting_callbacks.h"
#include "tests/support/definition_check.h"
#include "tests/support/element_tree.h"

namespace {

using namespace eicas2;

// Checks the static definition of the gauge against tables typed in by hand, so a changed number,
// rule or order in the records shows up as a failing row. kElements holds what the elements have
// in common, and the smaller tables add what strings, icons, sprites and sliders have of their
// own, tied to it by element index. The fixture gathers the elements in order, and each test
// compares one aspect of them. Nothing is drawn and no rule is called: callbacks are compared by
// address only.
constexpr uint32_t S = kElementStatic;
constexpr uint32_t T = kElementString;
constexpr uint32_t L = kElementSlider;
constexpr uint32_t I = kElementIcon;
constexpr uint32_t M = kElementMovingImage;
constexpr uint32_t P = kElementSprite;
// String rows use this in the bitmap column, since text has no picture of its own.
constexpr uint32_t kNone = kNoBitmap;

// clang-format off
// A slider's listed source is its horizontal one, a sprite's its first: 0 for the vertical bars and
// the dials, whose sources are checked below.
const ExpectedElement kElements[] = {
    //  # kind bitmap  x    y    flags fail source
    {0,   S, 4864,  0,   0,   0x3,  3, 0},
    {1,   S, 4880,  0,   0,   0x7,  3, 0},
    {2,   P, 352,   136, 2,   0x87, 3, 0},
    {3,   P, 368,   136, 2,   0x87, 3, 0},
    {4,   I, 384,   136, 2,   0x7,  3, 0x284},
    {5,   I, 1296,  136, 2,   0x7,  3, 0x284},
    {6,   P, 352,   11,  2,   0x87, 3, 0},
    {7,   P, 368,   11,  2,   0x87, 3, 0},
    {8,   I, 384,   11,  2,   0x7,  3, 0x271},
    {9,   I, 1296,  11,  2,   0x7,  3, 0x271},
    {10,  T, kNone, 227, 7,   0x7,  3, 0x284},
    {11,  T, kNone, 184, 7,   0x7,  3, 0x284},
    {12,  T, kNone, 102, 7,   0x7,  3, 0x271},
    {13,  T, kNone, 60,  7,   0x7,  3, 0x271},
    {14,  T, kNone, 68,  108, 0x7,  3, 0x27e},
    {15,  T, kNone, 38,  108, 0x7,  3, 0x27e},
    {16,  T, kNone, 198, 108, 0x7,  3, 0x291},
    {17,  T, kNone, 170, 108, 0x7,  3, 0x291},
    {18,  T, kNone, 54,  164, 0x7,  3, 0x2dc},
    {19,  T, kNone, 179, 164, 0x7,  3, 0x2de},
    {20,  L, 4896,  90,  196, 0x7,  3, 0},
    {21,  L, 4912,  149, 196, 0x7,  3, 0},
    {22,  T, kNone, 54,  236, 0x7,  3, 0x231},
    {23,  L, 4896,  90,  266, 0x7,  3, 0},
    {24,  T, kNone, 179, 236, 0x7,  3, 0x23b},
    {25,  L, 4912,  149, 266, 0x7,  3, 0},
    {26,  T, kNone, 57,  291, 0x7,  3, 0x95},
    {27,  T, kNone, 173, 291, 0x7,  3, 0xb8},
    {28,  T, kNone, 54,  347, 0x7,  3, 0x282},
    {29,  L, 4896,  90,  379, 0x7,  3, 0},
    {30,  T, kNone, 175, 347, 0x7,  3, 0x295},
    {31,  L, 4912,  149, 379, 0x7,  3, 0},
    {32,  S, 4944,  0,   0,   0x7,  3, 0},
    {33,  I, 4960,  167, 75,  0x7,  3, 0x370},
    {34,  I, 4976,  199, 97,  0x7,  3, 0x370},
    {35,  I, 4992,  167, 126, 0x7,  3, 0x370},
    {36,  I, 5008,  167, 273, 0x7,  3, 0x370},
    {37,  I, 5152,  167, 73,  0x7,  3, 0x170},
    {38,  S, 5216,  0,   0,   0x7,  3, 0},
    {39,  I, 5232,  16,  272, 0x7,  3, 0x83},
    {40,  I, 5248,  314, 272, 0x7,  3, 0xa6},
    {41,  I, 5264,  13,  34,  0x7,  3, 0x236},
    {42,  I, 5376,  13,  34,  0x7,  3, 0x240},
    {43,  I, 5392,  14,  4,   0x7,  3, 0x3d2},
    {44,  I, 5408,  38,  380, 0x7,  3, 0x16c},
    {45,  T, kNone, 55,  348, 0x7,  3, 0x2f7},
    {46,  T, kNone, 55,  362, 0x7,  3, 0x2f8},
    {47,  T, kNone, 328, 348, 0x7,  3, 0x2f7},
    {48,  T, kNone, 328, 362, 0x7,  3, 0x2f8},
    {49,  S, 5440,  0,   0,   0x7,  3, 0},
    {50,  M, 5472,  44,  68,  0x7,  3, 0x146},
    {51,  M, 5504,  246, 70,  0x7,  3, 0x147},
    {52,  L, 14592, 39,  132, 0x7,  3, 0},
    {53,  L, 14592, 101, 132, 0x7,  3, 0},
    {54,  L, 14608, 292, 134, 0x7,  3, 0},
    {55,  L, 14608, 354, 134, 0x7,  3, 0},
    {56,  L, 14608, 288, 304, 0x7,  3, 0},
    {57,  L, 14592, 101, 305, 0x7,  3, 0},
    {58,  L, 14624, 194, 332, 0x7,  3, 0x13c},
    {59,  T, kNone, 30,  239, 0x7,  3, 0x13e},
    {60,  T, kNone, 305, 239, 0x7,  3, 0x313},
    {61,  I, 5456,  0,   0,   0x7,  3, 0x16c},
    {62,  S, 14656, 0,   0,   0x7,  3, 0},
    {63,  I, 14704, 21,  140, 0x7,  3, 0x37b},
    {64,  I, 14736, 55,  19,  0x7,  3, 0x37b},
    {65,  I, 16384, 199, 139, 0x7,  3, 0x37c},
    {66,  I, 16432, 231, 19,  0x7,  3, 0x37c},
    {67,  I, 16480, 120, 138, 0x7,  3, 0x37c},
    {68,  I, 16528, 35,  34,  0x7,  3, 0x37c},
    {69,  T, kNone, 59,  168, 0x7,  3, 0x130},
    {70,  T, kNone, 294, 168, 0x7,  3, 0x12f},
    {71,  T, kNone, 174, 284, 0x7,  3, 0x131},
    {72,  T, kNone, 143, 367, 0x7,  3, 0x15e},
    {73,  T, kNone, 192, 60,  0x7,  3, 0x182},
    {74,  S, 16656, 0,   0,   0x7,  3, 0},
    {75,  I, 16672, 49,  354, 0x7,  3, 0x14d},
    {76,  I, 16672, 272, 354, 0x7,  3, 0x14d},
    {77,  I, 16672, 163, 69,  0x7,  3, 0x14d},
    {78,  S, 16704, 0,   0,   0x7,  3, 0},
    {79,  I, 16720, 9,   74,  0x7,  3, 0x2dc},
    {80,  I, 16736, 319, 74,  0x7,  3, 0x2de},
    {81,  I, 16752, 85,  74,  0x7,  3, 0x2e0},
    {82,  T, kNone, 25,  352, 0x7,  3, 0x2dc},
    {83,  T, kNone, 180, 352, 0x7,  3, 0x2e0},
    {84,  T, kNone, 332, 352, 0x7,  3, 0x2de},
    {85,  T, kNone, 25,  319, 0x7,  3, 0x2dc},
    {86,  T, kNone, 180, 319, 0x7,  3, 0x2e0},
    {87,  T, kNone, 332, 319, 0x7,  3, 0x2e0},
    {88,  S, 16784, 0,   0,   0x7,  3, 0},
    {89,  T, kNone, 105, 53,  0x7,  3, 0x2dc},
    {90,  T, kNone, 205, 53,  0x7,  3, 0x2e0},
    {91,  T, kNone, 312, 53,  0x7,  3, 0x2e0},
    {92,  T, kNone, 105, 82,  0x7,  3, 0x2dc},
    {93,  T, kNone, 205, 82,  0x7,  3, 0x2e0},
    {94,  T, kNone, 312, 82,  0x7,  3, 0x2de},
    {95,  T, kNone, 137, 147, 0x7,  3, 0x2de},
    {96,  T, kNone, 232, 147, 0x7,  3, 0x2de},
    {97,  T, kNone, 97,  170, 0x7,  3, 0x2de},
    {98,  T, kNone, 231, 170, 0x7,  3, 0x2de},
    {99,  T, kNone, 340, 170, 0x7,  3, 0x2de},
    {100, T, kNone, 222, 249, 0x7,  3, 0x2de},
};

// Strings: box, length, and the two looks: the ENG page's light readouts and the synoptic pages' bold ones.
enum Look { kEngine, kSynoptic, kFuelTemperature };
// One string's expectations. The index is the element's number in kElements, and the look stands
// for the font weight and colours, which the string test fills in so that they need not be
// repeated in each row.
struct StringRowExpected {
    int index;
    uint32_t width, height, maximum_length;
    Look look;
    ElementCallback callback;
};
// A value with a decimal is split over two strings that share a source: 11 shows the whole part in
// three characters and 10 the tenths in one. Their boxes sit side by side, 11 from x 184 to 225
// and 10 from 227, so a change to one box or position usually needs the other checked too. The
// width does not follow from the length alone: two characters get 20, 24, 28 or 30.
const StringRowExpected kStrings[] = {
    {10, 14, 22, 1, kEngine, N2TenthsDigit},          {11, 41, 22, 3, kEngine, N2WholePart},
    {12, 14, 22, 1, kEngine, N2TenthsDigit},          {13, 41, 22, 3, kEngine, N2WholePart},
    {14, 14, 22, 1, kEngine, FuelFlowTenthsDigit},    {15, 28, 22, 2, kEngine, FuelFlowWholePart},
    {16, 14, 22, 1, kEngine, FuelFlowTenthsDigit},    {17, 28, 22, 2, kEngine, FuelFlowWholePart},
    {18, 28, 22, 2, kEngine, OilPressureReadout},     {19, 28, 22, 2, kEngine, OilPressureReadout},
    {22, 28, 22, 2, kEngine, OilTemperatureReadout},  {24, 28, 22, 2, kEngine, OilTemperatureReadout},
    {26, 24, 22, 2, kEngine, OilQuantityReadout},     {27, 24, 22, 2, kEngine, OilQuantityReadout},
    {28, 30, 22, 2, kEngine, VibrationReadout},       {30, 30, 22, 2, kEngine, VibrationReadout},
    {45, 20, 20, 2, kSynoptic, BatteryReadout},       {46, 20, 20, 2, kSynoptic, BatteryReadout},
    {47, 20, 20, 2, kSynoptic, BatteryReadout},       {48, 20, 20, 2, kSynoptic, BatteryReadout},
    {59, 55, 22, 5, kSynoptic, StabilizerReadout},    {60, 55, 22, 5, kSynoptic, RudderTrimReadout},
    {69, 36, 18, 4, kSynoptic, TankQuantity},         {70, 36, 18, 4, kSynoptic, TankQuantity},
    {71, 36, 18, 4, kSynoptic, TankQuantity},         {72, 36, 24, 3, kFuelTemperature, FuelTemperatureReadout},
    {73, 45, 18, 5, kSynoptic, TotalFuelReadout},
    {82, 44, 22, 4, kSynoptic, HydraulicPressureReadout}, {83, 44, 22, 4, kSynoptic, HydraulicPressureReadout},
    {84, 44, 22, 4, kSynoptic, HydraulicPressureReadout}, {85, 44, 22, 4, kSynoptic, HydraulicQuantity1},
    {86, 44, 22, 4, kSynoptic, HydraulicQuantity3},   {87, 44, 22, 4, kSynoptic, HydraulicQuantity2},
    {89, 44, 22, 4, kSynoptic, HydraulicQuantity1},   {90, 44, 22, 4, kSynoptic, HydraulicQuantity3},
    {91, 44, 22, 4, kSynoptic, HydraulicQuantity2},   {92, 44, 22, 4, kSynoptic, HydraulicPressureReadout},
    {93, 44, 22, 4, kSynoptic, HydraulicPressureReadout}, {94, 44, 22, 4, kSynoptic, HydraulicPressureReadout},
    {95, 60, 22, 5, kSynoptic, ApuRpmReadout},        {96, 36, 22, 3, kSynoptic, ApuEgtReadout},
    {97, 24, 22, 2, kSynoptic, ApuOilPressureReadout}, {98, 24, 22, 2, kSynoptic, ApuOilTemperatureReadout},
    {99, 36, 22, 3, kSynoptic, ApuOilQuantityReadout}, {100, 48, 22, 4, kSynoptic, CrewOxygenReadout},
};

// Element index, number of pictures, rule. Several icons can share one rule and differ only in
// their source: LitWhenNonZero serves five of them, and SystemPressurised serves 79, 80 and 81,
// which read 0x2dc, 0x2de and 0x2e0.
const ExpectedIcon kIcons[] = {
    {4,  1, N2ExceedancePicture}, {5,  1, RightN2ExceedanceHold},
    {8,  1, N2ExceedancePicture}, {9,  1, LeftN2ExceedanceHold},
    {33, 1, Exit0Picture}, {34, 1, Exit1Picture}, {35, 1, Exit2Picture}, {36, 1, Exit3Picture}, {37, 2, DoorModeMarks},
    {39, 1, LitWhenNonZero}, {40, 1, LitWhenNonZero}, {41, 1, LitWhenNonZero},
    {42, 1, LitWhenNonZero}, {43, 1, ApuGeneratorNetwork}, {44, 1, LitWhenNonZero},
    {61, 1, HydraulicLossOverlay},
    {63, 2, LeftTankPumps}, {64, 1, LeftEngineFeedLine}, {65, 2, RightTankPumps}, {66, 1, RightEngineFeedLine},
    {67, 2, Crossfeed}, {68, 1, ApuFeedLine},
    {75, 1, LeftMainGearDoor}, {76, 1, RightMainGearDoor}, {77, 1, NoseGearDoor},
    {79, 1, SystemPressurised}, {80, 1, SystemPressurised}, {81, 1, SystemPressurised},
};

// Each dial is drawn by two sprites, one for each half of the arc, which must agree in source and
// position or the halves would come apart. The right dial is the left one moved by 125: 186
// against 61 here, and 136 against 11 in the x column of kElements.
const ExpectedDial kSprites[] = {
    {2, 0x284, 186, 36, N2ArcFirstHalf}, {3, 0x284, 186, 36, N2ArcSecondHalf},
    {6, 0x271, 61,  36, N2ArcFirstHalf}, {7, 0x271, 61,  36, N2ArcSecondHalf},
};

// Sliders: the source and scale of the axis they move on, and its rule.
struct SliderRowExpected {
    int index;
    // Picks the axis that carries the source, scale and rule below; the test then requires the
    // other axis to be empty.
    bool horizontal;
    uint32_t source;
    double scale;
    ElementCallback callback;
};
// The sign of the scale sets the direction of travel for a rising value, so the engine bars, all
// negative, move opposite to the control surface bars, all positive. Only 58 moves sideways, which
// is why it is the one slider with a source in kElements. A new slider needs its row here, because
// the test walks these rows.
const SliderRowExpected kSliders[] = {
    {20, false, 0x2dc, -1.14, OilPressureBar},    {21, false, 0x2de, -1.14, OilPressureBar},
    {23, false, 0x231, -0.4,  OilTemperatureBar}, {25, false, 0x23b, -0.4,  OilTemperatureBar},
    {29, false, 0x282, -2.15, VibrationBar},      {31, false, 0x295, -2.15, VibrationBar},
    {52, false, 0x139, 0.28,  LeftOutboardAileronBar}, {53, false, 0x139, 0.28, LeftFlaperonBar},
    {54, false, 0x139, 0.28,  RightFlaperonBar},  {55, false, 0x139, 0.28, RightOutboardAileronBar},
    {56, false, 0x13d, 0.28,  ElevatorBar},       {57, false, 0x13d, 0.28, ElevatorBar},
    {58, true,  0x13c, 0.61,  RudderBar},
};
// clang-format on

constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return r | g << 8 | b << 16; }

class Eicas2Definition : public ::testing::Test {
protected:
    void SetUp() override {
        elements = ElementsInOrder(eicas2_gauge);
        // The indices run from 0 to 100. A fatal failure in SetUp keeps the test body from
        // running, so the tests can index elements by the row numbers and call back() without a
        // check of their own.
        ASSERT_EQ(elements.size(), 101u);
    }
    std::vector<GaugeElement*> elements;
};

TEST_F(Eicas2Definition, HeaderNamesTheGaugeItsWidthAndCallbackAndHasNoAreasOfItsOwn) {
    EXPECT_STREQ(eicas2_gauge.name, "EICAS2");
    EXPECT_EQ(eicas2_gauge.version, 0x320u);
    EXPECT_EQ(eicas2_gauge.default_width, 396u);
    EXPECT_EQ(eicas2_gauge.gauge_callback, &Eicas2GaugeCallback);
    // An empty list is the expectation itself: the gauge must have no mouse areas, and the next
    // check says the same of child areas.
    ExpectMouseAreaTable(eicas2_gauge, {});
    EXPECT_TRUE(ChildAreas(eicas2_gauge).empty());
}

TEST_F(Eicas2Definition, ElementsMatchTheTableRowByRowInOneChain) {
    ExpectElementTable(eicas2_gauge, kElements);
    for (size_t i = 0; i < elements.size(); ++i) {
        // Finds each element a second time by its place on the chain. Both ways must give the same
        // record, so an element hung elsewhere in the tree fails even if its own fields are right.
        EXPECT_EQ(ChainElementAt(eicas2_gauge, i), elements[i]) << "element " << i << " is off the chain";
    }
    // The last element must end the list; a leftover link would carry a walk past element 100.
    EXPECT_EQ(elements.back()->next_list, nullptr);
}

TEST_F(Eicas2Definition, StringsCarryTheirBoxesFontsColoursAndRules) {
    int strings = 0;
    for (const GaugeElement* element : elements) strings += element->kind == kElementString ? 1 : 0;
    // The comparison below goes by the rows given to it, so the count is what catches a string
    // added to the gauge without a row: 46 strings against 45 rows fails.
    EXPECT_EQ(strings, static_cast<int>(std::size(kStrings))) << "every string has its row here";
    std::vector<ExpectedString> rows;
    for (const StringRowExpected& row : kStrings) {
        if (row.look == kEngine) {
            // Regular weight for the engine page. Rgb puts red in the lowest byte, so Rgb(0, 56,
            // 80) is 0x503800 and not 0x003850.
            rows.push_back({row.index, row.width, row.height, row.maximum_length, "Courier New", 400,
                            Rgb(250, 250, 250), Rgb(0, 56, 80), Rgb(92, 92, 92), row.callback});
        } else {
            // The fuel temperature differs from the other synoptic strings in its text colour
            // alone, 190 grey in place of 210; weight and the other two colours are shared.
            const uint32_t text = row.look == kFuelTemperature ? Rgb(190, 190, 190) : Rgb(210, 210, 210);
            rows.push_back({row.index, row.width, row.height, row.maximum_length, "Courier New", 700, text,
                            Rgb(47, 47, 47), Rgb(255, 255, 0), row.callback});
        }
    }
    ExpectStringTable(eicas2_gauge, rows);
}

TEST_F(Eicas2Definition, IconsCarryTheirPictureCountsAndRules) {
    int icons = 0;
    for (const GaugeElement* element : elements) icons += element->kind == kElementIcon ? 1 : 0;
    // Same guard as for the strings: an icon without a row in kIcons makes the counts differ.
    EXPECT_EQ(icons, static_cast<int>(std::size(kIcons)));
    ExpectIconTable(eicas2_gauge, kIcons);
}

TEST_F(Eicas2Definition, DialsSlidersAndSpoilersMoveByTheirSourcesAndScales) {
    ExpectDialTable(eicas2_gauge, kSprites);
    for (const SliderRowExpected& row : kSliders) {
        SCOPED_TRACE(testing::Message() << "slider " << row.index);
        const SliderElement* slider = As<SliderElement>(elements[row.index]);
        // The kind is checked before the slider's own fields are read, because they mean something
        // only in a slider record. A mismatch ends the test here.
        ASSERT_EQ(slider->common.kind, kElementSlider);
        // Both axes are checked for each row, so a source left on the wrong axis cannot pass. Row
        // 20 expects source 0, scale 0 and no rule horizontally, then 0x2dc, -1.14 and
        // OilPressureBar vertically; row 58 expects the reverse, with 0x13c, 0.61 and RudderBar on
        // the horizontal axis.
        EXPECT_EQ(slider->horizontal_source.id, row.horizontal ? row.source : 0u);
        // Compared exactly, with no tolerance: the record holds a constant, not a computed value,
        // so it must equal the number in the table.
        EXPECT_EQ(slider->horizontal_scale, row.horizontal ? row.scale : 0.0);
        EXPECT_EQ(slider->horizontal_callback, row.horizontal ? row.callback : nullptr);
        EXPECT_EQ(slider->vertical_source.id, row.horizontal ? 0u : row.source);
        EXPECT_EQ(slider->vertical_scale, row.horizontal ? 0.0 : row.scale);
        EXPECT_EQ(slider->vertical_callback, row.horizontal ? nullptr : row.callback);
    }
    // The two spoiler images are the only moving images in kElements, where their sources 0x146
    // and 0x147 are listed. Here the horizontal axis must be idle and the vertical one limited to
    // the range from -100 to 0, with one rule serving both.
    for (int index : {50, 51}) {
        const MovingImageElement* spoilers = As<MovingImageElement>(elements[index]);
        EXPECT_EQ(spoilers->horizontal_source.id, 0u);
        EXPECT_EQ(spoilers->vertical_minimum, -100.0) << "element " << index;
        EXPECT_EQ(spoilers->vertical_maximum, 0.0);
        EXPECT_EQ(spoilers->vertical_callback, SpoilerPanels);
    }
}

}  // namespace
