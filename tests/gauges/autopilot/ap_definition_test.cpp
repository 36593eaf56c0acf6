// The "AP" definition records against the gauge's tables, written out here row by row.
#include <gtest/gtest.h>

#include <vector>

#include "gauges/autopilot/ap_definition.h"
#include "gauges/autopilot/ap_elements.h"
#include "gauges/autopilot/ap_gauge.h"
#include "gauges/autopilot/ap_mouse.h"
#include "module/lighting_callbacks.h"
#include "tests/support/definition_check.h"
#include "tests/support/element_tree.h"

namespace {

constexpr uint32_t S = kElementStatic;
constexpr uint32_t I = kElementIcon;
constexpr uint32_t T = kElementString;
constexpr uint32_t kNone = kNoBitmap;
// kNone fills the bitmap column for the four text windows, elements 4 to 7, and kNo fills the
// failure-list column for elements 1 and 22 to 29. Both are compared like any other value, so an
// element that gains a bitmap or a failure list needs its row changed too.
constexpr int kNo = kNoFailureList;

// clang-format off
const ExpectedElement kElements[] = {
    //  #  kind bitmap  x    y    flags   fail source
    {1,  S, 5632,  0,   0,   0x2,    kNo, 0},      // panel background
    {2,  I, 5680,  0,   0,   0x3,    3,   0xa},
    {3,  I, 5968,  0,   0,   0x4083, 3,   0xa},
    {4,  T, kNone, 211, 43,  0x7,    3,   0x76},
    {5,  T, kNone, 467, 43,  0x7,    3,   0x6b},
    {6,  T, kNone, 608, 43,  0x7,    3,   0x78},
    {7,  T, kNone, 748, 43,  0x7,    3,   0x6d},
    {8,  I, 5696,  785, 183, 0x7,    3,   0},
    {9,  I, 5696,  460, 183, 0x7,    3,   0},
    {10, I, 5696,  687, 183, 0x7,    3,   0x78},
    {11, I, 5696,  883, 183, 0x7,    3,   0x70},
    {12, I, 5696,  883, 135, 0x7,    3,   0},
    {13, I, 5696,  111, 187, 0x7,    3,   0x75},
    {14, I, 5696,  111, 187, 0x7,    3,   0x73},
    {15, I, 5696,  291, 128, 0x7,    3,   0x69},
    {16, I, 5696,  291, 191, 0x7,    3,   0x69},
    {17, I, 5696,  291, 80,  0x7,    3,   0x69},
    {18, I, 5696,  23,  79,  0x7,    3,   0x67},
    {19, S, 5888,  580, 47,  0x7,    3,   0},      // V/S legend
    {20, S, 5776,  426, 47,  0x7,    3,   0},      // HDG legend
    {21, I, 5760,  170, 52,  0x7,    3,   0},
    {22, I, 5712,  73,  34,  0x3,    kNo, 0x7b},
    {23, I, 6016,  73,  34,  0x3,    kNo, 0x7b},
    {24, I, 5728,  951, 124, 0x3,    kNo, 0x318},
    {25, I, 5744,  18,  121, 0x3,    kNo, 0x318},
    {26, I, 5984,  951, 124, 0x3,    kNo, 0x318},
    {27, I, 6000,  18,  121, 0x3,    kNo, 0x318},
    {28, I, 5920,  457, 103, 0x3,    kNo, 0x7b},
    {29, I, 6032,  457, 103, 0x3,    kNo, 0x7b},
    {30, I, 5696,  957, 79,  0x7,    3,   0x67},
};

// What an element adds on top of its row in kElements. The static elements 1, 19 and 20 have no
// callback to compare and so have no row here.
struct CallbackRow {
    int element;  // position in the table, from 1
    // For the text windows, elements 4 to 7, this and switch_type are placeholders: the string
    // branch of the test compares the callback alone.
    uint32_t pictures;
    uint32_t switch_type;
    ElementCallback callback;
};
// Callbacks are compared by address, and several elements share one: 13 and 14 use AtLight, 18 and
// 30 use ApLight, 24 and 25 use FdSwitchDay, 26 and 27 use FdSwitchNight. A change to one of these
// functions therefore reaches both elements of its pair.
const CallbackRow kCallbacks[] = {
    {2,  1, 0, PanelLightOverlay}, {3,  1, 0, LitWhenBacklight},
    {4,  0, 0, SpeedWindow},       {5,  0, 0, HeadingWindow},     {6,  0, 0, VsWindow},      {7,  0, 0, AltitudeWindow},
    {8,  1, 0, AltHoldLight},      {9,  1, 0, HdgHoldLight},      {10, 1, 0, VsLight},       {11, 1, 0, AppLight},
    {12, 1, 0, LocLight},          {13, 1, 0, AtLight},           {14, 1, 0, AtLight},       {15, 1, 0, VnavLight},
    {16, 1, 0, FlchLight},         {17, 1, 0, LnavLight},         {18, 1, 0, ApLight},       {21, 2, 3, SpeedModeLabel},
    {22, 2, 3, AtArmSwitch},       {23, 2, 3, NightPicture},      {24, 2, 3, FdSwitchDay},   {25, 2, 3, FdSwitchDay},
    {26, 2, 3, FdSwitchNight},     {27, 2, 3, FdSwitchNight},     {28, 6, 3, BankLimitDay},  {29, 6, 3, BankLimitNight},
    {30, 1, 0, ApLight},
};
// clang-format on

struct WindowRow {
    int element;  // position in the table, from 1
    // Expected id of sources[1]; the first source is the last column of kElements. Only the speed
    // window, element 4, has a second one, so its callback can choose between two readings.
    uint32_t source_2;
    uint32_t width;
    // Characters without the terminator, so a buffer for a length of 5 needs 6 bytes.
    uint32_t maximum_length;
};
const WindowRow kWindows[] = {{4, 0x74, 57, 3}, {5, 0, 57, 3}, {6, 0, 95, 5}, {7, 0, 95, 5}};

TEST(ApDefinition, HeaderNamesTheGaugeAndItsCallback) {
    EXPECT_STREQ(ap_gauge.name, "AP");
    EXPECT_EQ(ap_gauge.version, 0x320u);
    EXPECT_EQ(ap_gauge.default_width, 1024u);
    EXPECT_EQ(ap_gauge.gauge_callback, &ApGaugeCallback);
    EXPECT_EQ(ap_gauge.user_data, 0u);
    ASSERT_NE(ap_gauge.element_list[0], nullptr);
    // The list ends in a null pointer after a single root. ElementsInOrder can only number the
    // elements as the tables do if the whole gauge hangs from that root.
    EXPECT_EQ(ap_gauge.element_list[1], nullptr);
}

TEST(ApDefinition, ElementsMatchTheTableRowByRow) {
    ExpectElementTable(ap_gauge, kElements);
    // The reference point has no column in kElements, because it is 0, 0 for every element. It is
    // checked here instead of being repeated thirty times.
    for (const GaugeElement* element : ElementsInOrder(ap_gauge)) {
        EXPECT_EQ(element->reference_x, 0);
        EXPECT_EQ(element->reference_y, 0);
    }
}

TEST(ApDefinition, IconsAndStringsCarryTheirRules) {
    const std::vector<GaugeElement*> elements = ElementsInOrder(ap_gauge);
    // The rows index this vector without a bounds check, so a wrong size has to stop the test
    // here. With only an expectation, row 30 of a shorter tree would read past the end.
    ASSERT_EQ(elements.size(), 30u);
    for (const CallbackRow& row : kCallbacks) {
        SCOPED_TRACE(testing::Message() << "element " << row.element);
        // Rows count from 1 and the vector from 0: row 2, PanelLightOverlay, is elements[1].
        GaugeElement* element = elements[row.element - 1];
        // As reinterprets the pointer without checking it, so kind has to be looked at before the
        // cast. Reading a string element as an icon would compare unrelated bytes.
        if (element->kind == kElementIcon) {
            const IconElement* icon = As<IconElement>(element);
            EXPECT_EQ(icon->picture_count, row.pictures);
            EXPECT_EQ(icon->switch_type, row.switch_type);
            EXPECT_EQ(icon->callback, row.callback);
        } else {
            // Fatal for the same reason: a static element named by mistake in kCallbacks must not
            // reach the cast to StringElement below.
            ASSERT_EQ(element->kind, kElementString);
            EXPECT_EQ(As<StringElement>(element)->callback, row.callback);
        }
    }
}

TEST(ApDefinition, StringsCarryTheirFontColoursBoxesAndLengths) {
    const std::vector<GaugeElement*> elements = ElementsInOrder(ap_gauge);
    ASSERT_EQ(elements.size(), 30u);
    for (const WindowRow& row : kWindows) {
        SCOPED_TRACE(testing::Message() << "element " << row.element);
        // No kind check comes before this cast. It relies on kWindows naming only elements 4 to 7,
        // which kElements lists as strings.
        const StringElement* text = As<StringElement>(elements[row.element - 1]);
        EXPECT_EQ(text->sources[1].id, row.source_2);
        // Id 0 marks an unused source. The third entry is unused in all four windows, and in
        // elements 5 to 7 the second one is as well.
        EXPECT_EQ(text->sources[2].id, 0u);
        EXPECT_EQ(text->width, row.width);
        EXPECT_EQ(text->height, 38u);
        EXPECT_EQ(text->maximum_length, row.maximum_length);
        EXPECT_STREQ(text->font_face, "quartz");
        EXPECT_EQ(text->weight, 700u);
        EXPECT_EQ(text->character_set, 1u);
        EXPECT_EQ(text->text_format, 0x25u);
        EXPECT_EQ(text->text_colour, 0xbebebeu);
        EXPECT_EQ(text->background_colour, 0x503800u);
        EXPECT_EQ(text->highlight_colour, 0x5c5c5cu);
        EXPECT_EQ(text->text_buffer, nullptr);  // the host's
    }
}

// Follows the next lists link by link: 1 leads to 2 and so on to 17, which has two successors, 18
// and 30. The branch from 18 runs on to 29. Since the walk finishes that branch before it takes
// the second entry, the right-hand A/P light comes last, as number 30, although it hangs from 17.
TEST(ApDefinition, TreeIsAChainWithOneListOfTwoAtTheLnavLight) {
    const std::vector<GaugeElement*> elements = ElementsInOrder(ap_gauge);
    ASSERT_EQ(elements.size(), 30u);
    // Turns a pointer back into its table number by searching the walked order. An unknown pointer
    // gives 0, which no expected number equals, so a link to a foreign element fails the
    // comparison.
    auto number = [&](const GaugeElement* e) {
        for (size_t i = 0; i < elements.size(); ++i)
            if (elements[i] == e) return static_cast<int>(i + 1);
        return 0;
    };
    for (int n = 1; n <= 30; ++n) {
        SCOPED_TRACE(testing::Message() << "element " << n);
        GaugeElement** next = elements[n - 1]->next_list;
        // These two end the branches. A leaf has a null next_list, not a list that holds only the
        // terminator, and the dereferences below depend on that.
        if (n == 29 || n == 30) {
            EXPECT_EQ(next, nullptr);
            continue;
        }
        ASSERT_NE(next, nullptr);
        // The order of the two entries matters: swapping them would make the walk number the
        // right-hand A/P light 18 and shift every later row of the tables.
        if (n == 17) {
            EXPECT_EQ(number(next[0]), 18);
            EXPECT_EQ(number(next[1]), 30);
            EXPECT_EQ(next[2], nullptr);
        } else {
            EXPECT_EQ(number(next[0]), n + 1);
            EXPECT_EQ(next[1], nullptr);
        }
    }
}

constexpr uint32_t kStep = 0x20200000;
// kStep is this bit plus 0x00200000. In the table below an area has either an event id or a
// handler, never both: 15 to 17 and 22 to 25 send an event, and the others call a function.
constexpr uint32_t kClick = 0x20000000;

// clang-format off
const ExpectedArea kAreas[] = {
    //  #  x    y    w   h   cur flags   event    handler
    {1,  418, 87,  60, 20, 2, kStep,  0,       HeadingStepDown10},
    {2,  479, 87,  60, 20, 1, kStep,  0,       HeadingStepUp10},
    {3,  415, 38,  63, 46, 2, kStep,  0,       HeadingStepDown1},
    {4,  479, 38,  63, 46, 1, kStep,  0,       HeadingStepUp1},
    {5,  458, 108, 41, 40, 5, kClick, 0,       HdgSelPushClick},
    {6,  449, 164, 65, 55, 5, kClick, 0,       HdgHoldPushClick},
    {7,  732, 91,  44, 65, 2, kStep,  0,       AltitudeStepDown1000},
    {8,  830, 91,  44, 65, 1, kStep,  0,       AltitudeStepUp1000},
    {9,  735, 37,  64, 47, 2, kStep,  0,       AltitudeStepDown100},
    {10, 800, 37,  64, 47, 1, kStep,  0,       AltitudeStepUp100},
    {11, 779, 89,  45, 69, 5, kClick, 0,       AltKnobPushClick},
    {12, 776, 162, 53, 57, 5, kClick, 0,       AltHoldPushClick},
    {13, 871, 112, 58, 50, 5, kClick, 0,       LocPushClick},
    {14, 871, 163, 58, 50, 5, kClick, 0,       AppPushClick},
    {15, 9,   121, 67, 76, 5, kClick, 0x102f0, nullptr},
    {16, 946, 125, 67, 76, 5, kClick, 0x102f0, nullptr},
    {17, 76,  12,  80, 86, 5, kClick, 0x10144, nullptr},
    {18, 14,  52,  57, 57, 5, kClick, 0,       ApPushClick},
    {19, 946, 52,  57, 57, 5, kClick, 0,       ApPushClick},
    {20, 342, 195, 95, 34, 5, kClick, 0,       ApDisengagePushClick},
    {21, 285, 59,  45, 43, 5, kClick, 0,       LnavPushClick},
    {22, 566, 31,  76, 46, 2, kStep,  0x10167, nullptr},
    {23, 643, 31,  76, 46, 1, kStep,  0x10166, nullptr},
    {24, 576, 94,  99, 60, 2, kStep,  0x10167, nullptr},
    {25, 576, 155, 99, 60, 1, kStep,  0x10166, nullptr},
    {26, 94,  157, 60, 56, 5, kClick, 0,       AtPushClick},
    {27, 173, 1,  102, 34, 5, kClick, 0,       IasMachSwitchClick},
    {28, 164, 43,  56, 51, 2, kStep,  0,       SpeedWindowStepDown},
    {29, 221, 43,  56, 51, 1, kStep,  0,       SpeedWindowStepUp},
    {30, 165, 115, 35, 70, 2, kStep,  0,       SpeedKnobStepDown10},
    {31, 237, 115, 35, 70, 1, kStep,  0,       SpeedKnobStepUp10},
    {32, 285, 107, 45, 43, 5, kClick, 0,       VnavPushClick},
    {33, 285, 170, 45, 43, 5, kClick, 0,       FlchPushClick},
    {34, 201, 115, 35, 70, 5, kClick, 0,       SpeedKnobPushClick},
    {35, 681, 161, 49, 49, 5, kClick, 0,       VsPushClick},
    {36, 416, 108, 41, 40, 2, kClick, 0,       BankLimitStepLeft},
    {37, 500, 108, 41, 40, 1, kClick, 0,       BankLimitStepRight},
};
// clang-format on

TEST(ApDefinition, MouseAreasMatchTheTableInOrder) { ExpectMouseAreaTable(ap_gauge, kAreas); }

}  // namespace
