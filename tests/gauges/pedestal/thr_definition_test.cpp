// The "THR" definition records against the gauge's tables, written out here row by row.
#include <gtest/gtest.h>

#include <vector>

#include "gauges/pedestal/thr_definition.h"
#include "gauges/pedestal/thr_elements.h"
#include "gauges/pedestal/thr_gauge.h"
#include "gauges/pedestal/thr_mouse.h"
#include "module/lighting_callbacks.h"
#include "tests/support/definition_check.h"
#include "tests/support/element_tree.h"

namespace {

constexpr uint32_t S = kElementStatic;
constexpr uint32_t I = kElementIcon;
constexpr uint32_t L = kElementSlider;
constexpr int kNo = kNoFailureList;

// clang-format off
// Day pictures carry 0x3, night pictures 0x4003; the sliders' listed source is their horizontal one.
const ExpectedElement kElements[] = {
    //  #  kind bitmap  x    y    flags   fail source
    {0,  S, 12288, 0,   0,   0x1,    kNo, 0},
    {1,  I, 12304, 0,   0,   0x3,    kNo, 0xa},
    {2,  I, 12320, 0,   0,   0x4083, 3,   0xa},
    {3,  L, 12336, 237, 191, 0x3,    kNo, 0},
    {4,  I, 12368, 237, 191, 0x3,    kNo, 0},
    {5,  L, 12416, 237, 191, 0x4003, kNo, 0},
    {6,  I, 12432, 237, 191, 0x4003, kNo, 0},
    {7,  L, 12560, 324, 191, 0x3,    kNo, 0},
    {8,  I, 12608, 324, 191, 0x3,    kNo, 0},
    {9,  L, 12672, 324, 191, 0x4003, kNo, 0},
    {10, I, 12688, 324, 191, 0x4003, kNo, 0},
    {11, S, 13424, 66,  352, 0x7,    3,   0},
    {12, L, 13440, 76,  402, 0x7,    3,   0},
    {13, S, 13424, 490, 352, 0x7,    3,   0},
    {14, L, 13440, 500, 402, 0x7,    3,   0},
    {15, I, 12848, 436, 137, 0x3,    kNo, 0x148},
    {16, I, 12944, 436, 137, 0x4003, kNo, 0x148},
    {17, I, 13088, 271, 410, 0x3,    kNo, 0x82},
    {18, I, 13120, 271, 410, 0x4003, kNo, 0x82},
    {19, I, 13152, 348, 410, 0x3,    kNo, 0xa5},
    {20, I, 13184, 348, 410, 0x4003, kNo, 0xa5},
    {21, I, 13312, 147, 69,  0x3,    kNo, 0x145},
    {22, I, 13360, 147, 69,  0x4003, kNo, 0x145},
    {23, L, 13392, 84,  221, 0x3,    kNo, 0x13f},
    {24, L, 13456, 84,  221, 0x4003, kNo, 0x13f},
    {25, I, 13568, 5,   393, 0x3,    kNo, 0x143},
    {26, I, 13600, 5,   393, 0x4003, kNo, 0x143},
};

// The second column is the picture count, which has to cover the highest index the rule can
// return: the flap rule gives 0 to 6, hence 7, and the reverse frames 0 to 4, hence 5. Day and
// night rows of a pair differ only in their rule. Rows sharing a rule, such as 17, 19 and 25, are
// told apart by their source in kElements.
const ExpectedIcon kIcons[] = {
    {1,  1, LitWhenNight, 0},          {2,  1, LitWhenBacklight, 0},
    {4,  5, ReverseLeverLeftDay, 3},   {6,  5, ReverseLeverLeftNight, 3},
    {8,  5, ReverseLeverRightDay, 3},  {10, 5, ReverseLeverRightNight, 3},
    {15, 7, FlapLeverDay, 3},          {16, 7, FlapLeverNight, 3},
    {17, 2, TwoPositionDay, 0},        {18, 2, TwoPositionNight, 0},
    {19, 2, TwoPositionDay, 0},        {20, 2, TwoPositionNight, 0},
    {21, 3, SpeedbrakeLeverDay, 0},    {22, 3, SpeedbrakeLeverNight, 0},
    {25, 2, TwoPositionDay, 0},        {26, 2, TwoPositionNight, 0},
};

// One expected slider. The horizontal callback has no field because it is null for every slider,
// which the test asserts directly. A null vertical callback means the vertical source itself
// drives the movement.
struct SliderRow {
    int element;
    uint32_t horizontal_source;
    double horizontal_scale;
    uint32_t vertical_source;
    double vertical_scale;
    ElementCallback vertical_callback;
};
// The thrust levers rest at y 191 in kElements, and a source of 16384 times -191 / 16384 moves
// them up 191 pixels, to the top of the gauge; 8192 gives -95.5. The trim rows have scale 1
// because their callbacks already return pixels, for example 40 for a trim of 0.5. The 0x13f of
// rows 23 and 24 must agree with the source column of kElements.
const SliderRow kSliders[] = {
    {3,  0,     0, 0x80,  -191.0 / 16384, nullptr},
    {5,  0,     0, 0x80,  -191.0 / 16384, nullptr},
    {7,  0,     0, 0xa3,  -191.0 / 16384, nullptr},
    {9,  0,     0, 0xa3,  -191.0 / 16384, nullptr},
    {12, 0,     0, 0x30f, 1,              TrimPointerSlider},
    {14, 0,     0, 0x30f, 1,              TrimPointerSlider},
    {23, 0x13f, 0, 0x30f, 1,              TrimSwitchSlider},
    {24, 0x13f, 0, 0x30f, 1,              TrimSwitchSlider},
};

constexpr uint32_t kClick = 0x20000000;

// Area 1 has a handler and no event of its own, since one click there sends two events, one per
// lever. It starts at y 0 and is 387 high, so the handler sees heights 0 to 386. Stacked pairs
// leave one free row between them: area 2 covers 132 to 282 and area 3 starts at 283.
const ExpectedArea kAreas[] = {
    //  #   x    y    w    h    cursor flags   event    handler
    {1,  227, 0,   193, 387, 5, kClick, 0,       ThrustLeverSet},
    {2,  434, 132, 69,  150, 2, kClick, 0x100df, nullptr},
    {3,  434, 283, 69,  150, 1, kClick, 0x100de, nullptr},
    {4,  145, 70,  69,  116, 2, kClick, 0x10211, nullptr},
    {5,  145, 199, 69,  39,  5, kClick, 0x10212, nullptr},
    {6,  145, 326, 69,  60,  1, kClick, 0x10210, nullptr},
    {7,  256, 403, 58,  37,  1, kClick, 0x101bf, nullptr},
    {8,  256, 441, 58,  37,  2, kClick, 0x101c3, nullptr},
    {9,  332, 403, 58,  37,  1, kClick, 0x101c4, nullptr},
    {10, 332, 441, 58,  37,  2, kClick, 0x101c8, nullptr},
    {11, 105, 187, 38,  63,  2, kClick, 0x10047, nullptr},
    {12, 105, 251, 38,  63,  1, kClick, 0x1004f, nullptr},
    {13, 1,   386, 55,  95,  5, kClick, 0x100d8, nullptr},
};
// clang-format on

TEST(ThrDefinition, HeaderNamesTheGaugeAndItsCallback) {
    // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(thr_gauge.name, "THR");
    EXPECT_EQ(thr_gauge.version, 0x320u);
    EXPECT_EQ(thr_gauge.default_width, 640u);
    EXPECT_EQ(thr_gauge.gauge_callback, &ThrGaugeCallback);
    // Fatal, because entry 1 may only be read if entry 0 is not already the end of the list. The
    // null after it proves there is a single root, from which all the elements hang.
    ASSERT_NE(thr_gauge.element_list[0], nullptr);
    EXPECT_EQ(thr_gauge.element_list[1], nullptr);
}

TEST(ThrDefinition, ElementsMatchTheTableRowByRowAsOneChain) {
    ExpectElementTable(thr_gauge, kElements);
    const std::vector<WalkedElement> walked = WalkElementTree(thr_gauge);
    // Stops before the loop if the walk found more or fewer elements than rows 0 to 26.
    ASSERT_EQ(walked.size(), 27u);
    for (size_t i = 0; i < walked.size(); ++i) {
        // The gauge callback hides levers by chain index, so the chain must be the table's order.
        EXPECT_EQ(ChainElementAt(thr_gauge, i), walked[i].element) << "element " << i;
        // The reference point is zero for all the elements, so it has no column in kElements.
        EXPECT_EQ(walked[i].element->reference_x, 0);
        EXPECT_EQ(walked[i].element->reference_y, 0);
    }
}

TEST(ThrDefinition, IconsCarryTheirPicturesSwitchTypesAndRules) {
    const std::vector<GaugeElement*> elements = ElementsInOrder(thr_gauge);
    ASSERT_EQ(elements.size(), 27u);
    ExpectIconTable(thr_gauge, kIcons);
}

TEST(ThrDefinition, SlidersCarryTheirSourcesScalesAndRules) {
    const std::vector<GaugeElement*> elements = ElementsInOrder(thr_gauge);
    // Fatal, since the rows below index this vector directly, up to element 24.
    ASSERT_EQ(elements.size(), 27u);
    for (const SliderRow& row : kSliders) {
        SCOPED_TRACE(testing::Message() << "element " << row.element);
        // Each row must name an element of slider kind, marked L in kElements, for this cast to
        // fit.
        const SliderElement* slider = As<SliderElement>(elements[row.element]);
        EXPECT_EQ(slider->horizontal_source.id, row.horizontal_source);
        // Exact comparison of doubles works here: the scales are 0, 1 or 191 divided by a power of
        // two, all of which a double holds without rounding.
        EXPECT_EQ(slider->horizontal_scale, row.horizontal_scale);
        EXPECT_EQ(slider->vertical_source.id, row.vertical_source);
        EXPECT_EQ(slider->vertical_scale, row.vertical_scale);
        EXPECT_EQ(slider->horizontal_callback, nullptr);
        EXPECT_EQ(slider->vertical_callback, row.vertical_callback);
    }
    // Pins the quotient as a literal, so that the check does not rest only on the same division
    // written in kSliders.
    EXPECT_EQ(As<SliderElement>(elements[3])->vertical_scale, -0.01165771484375);
}

TEST(ThrDefinition, AreasMatchTheTableWithOneHandler) { ExpectMouseAreaTable(thr_gauge, kAreas); }

}  // namespace
