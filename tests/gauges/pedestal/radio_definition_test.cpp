// The "RADIO" definition records against the gauge's tables, written out here row by row.
#include <gtest/gtest.h>

#include <vector>

#include "gauges/pedestal/radio_definition.h"
#include "gauges/pedestal/radio_elements.h"
#include "gauges/pedestal/radio_gauge.h"
#include "module/lighting_callbacks.h"
#include "tests/support/definition_check.h"
#include "tests/support/element_tree.h"

namespace {

// Short names for the element kinds keep the table rows below in narrow columns.
constexpr uint32_t S = kElementStatic;
constexpr uint32_t I = kElementIcon;
constexpr uint32_t T = kElementString;
constexpr uint32_t kNone = kNoBitmap;
// Marks the first two elements, which have no failure list; the rest of the table uses list 3.
constexpr int kNo = kNoFailureList;

// clang-format off
const ExpectedElement kElements[] = {
    //  #  kind bitmap  x    y    flags   fail source
    {0,  S, 13824, 0,   0,   0x3,    kNo, 0},
    {1,  I, 13840, 0,   0,   0x3,    kNo, 0xa},
    {2,  I, 13856, 0,   0,   0x4083, 3,   0xa},
    {3,  S, 13872, 0,   0,   0x87,   3,   0},
    {4,  T, kNone, 35,  14,  0x7,    3,   0x17},
    {5,  T, kNone, 115, 14,  0x7,    3,   0x17},
    {6,  T, kNone, 414, 14,  0x7,    3,   0x17},
    {7,  T, kNone, 494, 14,  0x7,    3,   0x17},
    {8,  T, kNone, 81,  108, 0x7,    3,   0x17},
    {9,  T, kNone, 227, 34,  0x7,    3,   0x17},
    {10, T, kNone, 303, 34,  0x7,    3,   0x17},
    {11, T, kNone, 227, 91,  0x7,    3,   0x17},
    {12, T, kNone, 229, 64,  0x7,    3,   0x2d},
    {13, T, kNone, 270, 63,  0x7,    3,   0x19},
    {14, T, kNone, 298, 63,  0x7,    3,   0x1c},
    {15, I, 13888, 416, 114, 0x7,    3,   0x36a},
    {16, I, 13888, 441, 114, 0x7,    3,   0x36b},
    {17, I, 13888, 467, 114, 0x7,    3,   0x36d},
    {18, I, 13888, 493, 114, 0x7,    3,   0x36e},
    {19, I, 13888, 518, 114, 0x7,    3,   0x371},  // MKR reads 0x371
    {20, I, 13888, 543, 114, 0x7,    3,   0x370},  // ADF reads 0x370
    {21, T, kNone, 320, 91,  0x7,    3,   0x17},
};

// What a text element has beyond the common fields: the box, the font, the longest text and the
// callback that writes it. Values shared by all the figures are checked in the test instead.
struct FigureRow {
    int element;
    uint32_t width;
    uint32_t height;
    const char* font;
    uint32_t maximum_length;
    ElementCallback callback;
};
// The maximum length has to hold the longest text of the callback's format: 6 for a COM figure
// such as 118000, 7 for a NAV figure such as 110.500, 4 for the transponder code. Elements 13 and
// 14 share the Radial callback and differ in the source they read, 0x19 and 0x1c.
const FigureRow kFigures[] = {
    {4,  54, 20, "quartz",      6, Com1ActiveFrequency},
    {5,  54, 20, "quartz",      6, Com1StandbyFrequency},
    {6,  54, 20, "quartz",      6, Com2ActiveFrequency},
    {7,  54, 20, "quartz",      6, Com2StandbyFrequency},
    {8,  36, 20, "quartz",      4, TransponderCode},
    {9,  49, 16, "Courier New", 7, Nav1Frequency},
    {10, 49, 16, "Courier New", 7, Nav2Frequency},
    {11, 42, 16, "Courier New", 6, Adf1Frequency},
    {12, 21, 16, "Courier New", 3, Course},
    {13, 18, 16, "Courier New", 3, Radial},
    {14, 18, 16, "Courier New", 3, Radial},
    {21, 42, 16, "Courier New", 6, Adf2Frequency},
};

// Icons need just the callback here, because picture count and switch type are the same for all of
// them.
struct IconRow {
    int element;
    ElementCallback callback;
};
// Elements 1 and 2 depend on the panel lighting. The six small lights, 15 to 20, share one
// callback and are told apart by their source in the element table.
const IconRow kIcons[] = {
    {1, LitWhenNight},    {2, LitWhenBacklight}, {15, LitWhenNonZero}, {16, LitWhenNonZero},
    {17, LitWhenNonZero}, {18, LitWhenNonZero},  {19, LitWhenNonZero}, {20, LitWhenNonZero},
};

// The two flag words used by the mouse areas. kStep is kClick with the additional bit 0x00200000.
constexpr uint32_t kStep = 0x20200000;
constexpr uint32_t kClick = 0x20000000;

// Area numbers start at 1, while element numbers start at 0. The kStep areas come in pairs with
// cursors 1 and 2, one pair for each adjustment, and the kClick areas use cursor 5. The handler
// column is null throughout, so an area's effect lies in its event number.
const ExpectedArea kAreas[] = {
    //  #   x    y    w   h   cursor flags   event    handler
    {1,  229, 32,  21, 8,  1, kStep,  0x10069, nullptr},
    {2,  229, 41,  21, 8,  2, kStep,  0x10068, nullptr},
    {3,  251, 32,  21, 8,  1, kStep,  0x1006b, nullptr},
    {4,  251, 41,  21, 8,  2, kStep,  0x1006a, nullptr},
    {5,  311, 32,  21, 8,  1, kStep,  0x1006d, nullptr},
    {6,  311, 41,  21, 8,  2, kStep,  0x1006c, nullptr},
    {7,  333, 32,  21, 8,  1, kStep,  0x1006f, nullptr},
    {8,  333, 41,  21, 8,  2, kStep,  0x1006e, nullptr},
    {9,  134, 40,  18, 18, 1, kStep,  0x10065, nullptr},
    {10, 134, 59,  18, 18, 2, kStep,  0x10064, nullptr},
    {11, 153, 40,  18, 18, 1, kStep,  0x10067, nullptr},
    {12, 153, 59,  18, 18, 2, kStep,  0x10066, nullptr},
    {13, 92,  30,  20, 15, 5, kClick, 0x10344, nullptr},
    {14, 518, 40,  18, 18, 1, kStep,  0x10385, nullptr},
    {15, 518, 59,  18, 18, 2, kStep,  0x10384, nullptr},
    {16, 537, 40,  18, 18, 1, kStep,  0x10388, nullptr},
    {17, 537, 59,  18, 38, 2, kStep,  0x10386, nullptr},
    {18, 473, 30,  20, 15, 5, kClick, 0x1038c, nullptr},
    {19, 57,  128, 17, 17, 1, kStep,  0x10073, nullptr},
    {20, 57,  146, 17, 17, 2, kStep,  0x10397, nullptr},
    {21, 75,  128, 17, 17, 1, kStep,  0x10074, nullptr},
    {22, 75,  146, 17, 17, 2, kStep,  0x10398, nullptr},
    {23, 105, 128, 17, 17, 1, kStep,  0x10075, nullptr},
    {24, 105, 146, 17, 17, 2, kStep,  0x10399, nullptr},
    {25, 123, 128, 17, 17, 1, kStep,  0x10076, nullptr},
    {26, 123, 146, 17, 17, 2, kStep,  0x1039a, nullptr},
    {27, 410, 96,  20, 13, 5, kClick, 0x1039f, nullptr},
    {28, 435, 96,  20, 13, 5, kClick, 0x103a0, nullptr},
    {29, 460, 96,  20, 13, 5, kClick, 0x10132, nullptr},
    {30, 486, 96,  20, 13, 5, kClick, 0x10133, nullptr},
    {31, 512, 96,  20, 13, 5, kClick, 0x103ad, nullptr},
    {32, 537, 96,  20, 13, 5, kClick, 0x10136, nullptr},
    {33, 228, 62,  13, 11, 2, kStep,  0x1007e, nullptr},
    {34, 242, 62,  13, 11, 1, kStep,  0x1007f, nullptr},
    {35, 229, 89,  22, 7,  1, kStep,  0x103ee, nullptr},
    {36, 228, 97,  22, 7,  2, kStep,  0x103ef, nullptr},
    {37, 252, 89,  10, 7,  1, kStep,  0x1039e, nullptr},
    {38, 251, 97,  10, 7,  2, kStep,  0x1039d, nullptr},
    {39, 320, 89,  22, 7,  1, kStep,  0x103f8, nullptr},
    {40, 320, 97,  22, 7,  2, kStep,  0x103f9, nullptr},
    {41, 345, 89,  10, 7,  1, kStep,  0x103fa, nullptr},
    {42, 345, 97,  10, 7,  2, kStep,  0x103fb, nullptr},
};
// clang-format on

TEST(RadioDefinition, HeaderNamesTheGaugeAndItsCallback) {
    // Compares the characters, not the pointers, so it does not matter where the name is stored.
    EXPECT_STREQ(radio_gauge.name, "RADIO");
    EXPECT_EQ(radio_gauge.version, 0x320u);
    EXPECT_EQ(radio_gauge.default_width, 580u);
    // The record must point at this very function; the behaviour of the callback is tested with
    // the gauge itself.
    EXPECT_EQ(radio_gauge.gauge_callback, &RadioGaugeCallback);
    EXPECT_EQ(radio_gauge.user_data, 0u);
    // The list ends with a null entry, so it must hold one root and then stop. This check is fatal
    // because an empty list would have no second entry worth reading.
    ASSERT_NE(radio_gauge.element_list[0], nullptr);
    EXPECT_EQ(radio_gauge.element_list[1], nullptr);
}

TEST(RadioDefinition, ElementsMatchTheTableRowByRowAsOneChain) {
    // Covers the fields common to all elements; the figure and icon tests below add what belongs
    // to their kind.
    ExpectElementTable(radio_gauge, kElements);
    // The walk records how deep each element lies, which a comparison of field values alone would
    // not show.
    const std::vector<WalkedElement> walked = WalkElementTree(radio_gauge);
    ASSERT_EQ(walked.size(), 22u);
    for (size_t i = 0; i < walked.size(); ++i) {
        // Depth 0 throughout means that no element is nested below another.
        EXPECT_EQ(walked[i].depth, 0u) << "element " << i;
        // Following the chain for i steps must reach the same record that the walk visits as
        // number i. Comparing addresses catches a wrong link even where two records hold equal
        // values.
        EXPECT_EQ(ChainElementAt(radio_gauge, i), walked[i].element) << "element " << i;
    }
    // The last element must end the chain; any other value would lead a walk past the table.
    EXPECT_EQ(walked.back().element->next_list, nullptr);
}

TEST(RadioDefinition, FiguresCarryTheirRulesFontsColoursBoxesAndLengths) {
    const std::vector<GaugeElement*> elements = ElementsInOrder(radio_gauge);
    // The rows index up to element 21, so a shorter list must stop the test before the loop.
    ASSERT_EQ(elements.size(), 22u);
    for (const FigureRow& row : kFigures) {
        SCOPED_TRACE(testing::Message() << "element " << row.element);
        // Gives access to the text fields. The rows name string elements only, marked T in the
        // element table.
        const StringElement* text = As<StringElement>(elements[row.element]);
        EXPECT_EQ(text->callback, row.callback);
        EXPECT_EQ(text->width, row.width);
        EXPECT_EQ(text->height, row.height);
        EXPECT_STREQ(text->font_face, row.font);
        EXPECT_EQ(text->maximum_length, row.maximum_length);
        // A figure uses the first source alone; id 0 is expected in the two that remain.
        EXPECT_EQ(text->sources[1].id, 0u);
        EXPECT_EQ(text->sources[2].id, 0u);
        // From here on the values are the same for each figure, so they are written once instead
        // of being repeated in the table.
        EXPECT_EQ(text->weight, 700u);
        EXPECT_EQ(text->character_set, 1u);
        EXPECT_EQ(text->text_format, 0x25u);
        // Text and background each use three equal bytes, so both are neutral greys whichever way
        // the colour bytes are ordered.
        EXPECT_EQ(text->text_colour, 0xbebebeu);
        EXPECT_EQ(text->background_colour, 0x2f2f2fu);
        EXPECT_EQ(text->highlight_colour, 0x00ffffu);
        // The record must start without a buffer. A test that lends one has to take it back, or
        // this check could depend on the order of the tests.
        EXPECT_EQ(text->text_buffer, nullptr);  // the host's
    }
}

TEST(RadioDefinition, IconsAreSinglePictureLightsOfSwitchTypeZero) {
    const std::vector<GaugeElement*> elements = ElementsInOrder(radio_gauge);
    // The icon rows reach element 20; the count is checked before they are used as indexes.
    ASSERT_EQ(elements.size(), 22u);
    for (const IconRow& row : kIcons) {
        SCOPED_TRACE(testing::Message() << "element " << row.element);
        const IconElement* icon = As<IconElement>(elements[row.element]);
        // A wrong callback could still look right for some inputs, so the function address is
        // compared directly.
        EXPECT_EQ(icon->callback, row.callback);
        // With a single picture there is nothing to choose between: the callback just decides
        // whether it shows.
        EXPECT_EQ(icon->picture_count, 1u);
        EXPECT_EQ(icon->switch_type, 0u);
    }
}

TEST(RadioDefinition, EveryAreaSendsItsEventStraightFromTheRecord) {
    // Checks position, size, cursor, flags, event and handler against the rows above.
    ExpectMouseAreaTable(radio_gauge, kAreas);
    // Walks the areas again for the fields that the table has no column for. The null handler is
    // repeated here because it is the point of this test: no code stands between the area and its
    // event.
    for (const MouseArea* area : ChildAreas(radio_gauge)) {
        EXPECT_EQ(area->handler, nullptr);
        EXPECT_EQ(area->help_id, 0u);
        EXPECT_EQ(area->extra, 0u);
    }
}

}  // namespace
