// The "PFD" definition records against the gauge's tables, written out here row by row.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "gauges/flight_display/drum_elements.h"
#include "gauges/flight_display/pfd_elements.h"
#include "gauges/flight_display/pfd_gauge.h"
#include "gauges/flight_display/pfd_mouse.h"
#include "panel/gauge_registry.h"
#include "tests/support/definition_check.h"
#include "tests/support/element_tree.h"
#include "tests/support/fake_panel.h"

namespace {

// Compares the gauge's static definition with tables typed out by hand, so an accidental change to
// a position, source, scale, callback or colour shows up as a named row. kElements holds what the
// elements have in common, and the smaller tables add what belongs to one kind; they refer to an
// element by its number in the chain. The fixture collects the elements in that order before each
// test, and the tests index the result. A deliberate change to the definition therefore needs the
// matching row changed here, and an inserted element shifts the numbers in the other tables too.
constexpr uint32_t S = kElementStatic, N = kElementNeedle, T = kElementString, L = kElementSlider,
                   I = kElementIcon, M = kElementMovingImage, P = kElementSprite;
// A short name for the missing bitmap, used by the string rows, which draw text instead of a
// picture.
constexpr uint32_t kNone = kNoBitmap;

// clang-format off
// The source column is each element's first source: a sprite's horizontal one (unused on this
// display), a slider's horizontal one; the other sources stand in the tables below.
const ExpectedElement kElements[] = {
    //  #  kind bitmap x    y    flags fail source
    {0,  S, 768,   0,   0,   0x7,  3, 0},
    {1,  P, 784,   53,  57,  0x87, 3, 0},
    {2,  P, 800,   53,  57,  0x7,  3, 0},
    {3,  S, 816,   71,  63,  0x5,  3, 0},
    {4,  N, 832,   128, 142, 0x87, 3, 0x4f},
    {5,  N, 848,   128, 142, 0x87, 3, 0x45},
    {6,  I, 864,   86,  228, 0x7,  3, 0x2e},
    {7,  L, 880,   122, 231, 0x7,  3, 0x28},
    {8,  L, 896,   122, 231, 0x7,  3, 0x28},
    {9,  I, 912,   206, 101, 0x7,  3, 0x2c},
    {10, L, 1024,  209, 143, 0x7,  3, 0},
    {11, L, 1040,  209, 143, 0x7,  3, 0},
    {12, L, 1056,  87,  140, 0x7,  3, 0},
    {13, L, 1072,  125, 102, 0x7,  3, 0x31a},
    {14, I, 1088,  86,  228, 0x7,  3, 0x2e},
    {15, L, 880,   122, 229, 0x7,  3, 0x28},
    {16, P, 1104,  31,  257, 0x87, 3, 0},
    {17, P, 1136,  31,  257, 0x7,  3, 0},
    {18, S, 1120,  127, 247, 0x5,  3, 0},
    {19, T, kNone, 96,  294, 0x7,  3, 0x6b},
    {20, S, 1152,  146, 294, 0x5,  3, 0},
    {21, M, 1360,  4,   45,  0x7,  3, 0x3d},
    {22, S, 1376,  1,   135, 0x5,  3, 0},
    {23, M, 2336,  20,  139, 0x7,  3, 0x3d},
    {24, M, 2368,  11,  139, 0x7,  3, 0x3d},
    {25, M, 2368,  3,   139, 0x7,  3, 0x3d},
    {26, M, 1424,  38,  45,  0x7,  3, 0x3f},
    {27, L, 1536,  30,  143, 0x7,  3, 0},
    {28, M, 1552,  228, 45,  0x7,  3, 0x4a},
    {29, M, 2432,  228, 153, 0x7,  3, 0x4a},
    {30, S, 1568,  234, 135, 0x5,  3, 0},
    {31, M, 1584,  266, 140, 0x7,  3, 0x4a},
    {32, M, 1600,  258, 140, 0x7,  3, 0x4a},
    {33, M, 1616,  250, 140, 0x7,  3, 0x4a},
    {34, M, 1632,  242, 140, 0x7,  3, 0x4a},
    {35, M, 1648,  225, 45,  0x7,  3, 0x6d},
    {36, S, 1664,  277, 78,  0x7,  3, 0},
    {37, P, 1680,  288, 78,  0x87, 3, 0},
    {38, I, 1792,  172, 60,  0x7,  3, 0x162},
    {39, T, kNone, 2,   260, 0x7,  3, 0x40},
    {40, T, kNone, 2,   25,  0x7,  3, 0x76},
    {41, T, kNone, 228, 25,  0x7,  3, 0x6d},
    {42, T, kNone, 250, 25,  0x7,  3, 0x6d},
    {43, T, kNone, 228, 268, 0x7,  3, 0x4c},
    {44, S, 1808,  272, 270, 0x7,  3, 0},
    {45, I, 1824,  233, 268, 0x7,  3, 0},
    {46, I, 1888,  101, 36,  0x7,  3, 0x67},
    {47, S, 2304,  0,   0,   0x7,  3, 0},
    {48, I, 2176,  102, 0,   0x7,  3, 0x6b},
    {49, I, 1936,  37,  0,   0x7,  3, 0x7b},
    {50, I, 2048,  170, 0,   0x7,  3, 0x6c},
    {51, I, 2080,  225, 25,  0x7,  3, 0},
    {52, T, kNone, 110, 205, 0x6,  3, 0},
    {53, I, 2096,  182, 50,  0x7,  3, 0x41},
    {54, T, kNone, 145, 243, 0x7,  3, 0x41},
    {55, I, 2144,  116, 20,  0x7,  3, 0x6a},
    {56, I, 2192,  180, 20,  0x7,  3, 0x6c},
    {57, T, kNone, 272, 58,  0x7,  3, 0x41},
    {58, T, kNone, 272, 228, 0x7,  3, 0x41},
    {59, T, kNone, 46,  23,  0x7,  3, 0x2f},
    {60, T, kNone, 76,  23,  0x7,  3, 0x2d},
    {61, T, kNone, 46,  36,  0x7,  3, 0x1f},
};

// Holds what differs between the sprites. The rotation scale, the picture scales and the empty
// first callback are the same for the five, so the test checks them as constants.
struct SpriteRowCheck {
    int element;
    int32_t centre_x, centre_y;
    // Compared with sources[1], and the rotation source with sources[2]; the horizontal one,
    // sources[0], is the source column of kElements.
    uint32_t vertical_source;
    double vertical_scale;
    ElementCallback vertical_callback;
    uint32_t rotation_source;
    ElementCallback rotation_callback;
};
// Elements 1 and 2 must agree in centre, sources and callbacks so that they move as one; the same
// holds for the centre of 16 and 17. Those two have neither a vertical source nor a vertical
// callback, so they only turn.
const SpriteRowCheck kSprites[] = {
    {1,  128, 143, 0x4e, 3, SphereVertical, 0x50, nullptr},
    {2,  128, 143, 0x4e, 3, SphereVertical, 0x50, nullptr},
    {16, 136, 381, 0,    0, nullptr,        0x54, HeadingRoseSprite},
    {17, 136, 381, 0,    0, nullptr,        0x6b, SelectedHeadingMarkerSprite},
    {37, 311, 152, 0,    0, nullptr,        0x41, VerticalSpeedNeedleSprite},
};

// A slider can move along two axes, each with its own source, scale and callback. An unused axis
// is written as 0, 0 and nullptr, and the test checks those as well, so a stray source on it is
// caught.
struct SliderRowCheck {
    int element;
    uint32_t horizontal_source;
    double horizontal_scale;
    uint32_t vertical_source;
    double vertical_scale;
    ElementCallback horizontal_callback;
    ElementCallback vertical_callback;
};
const SliderRowCheck kSliders[] = {
    {7,  0x28,  0.35433, 0,     0,     nullptr,                     nullptr},
    {8,  0x28,  0.35433, 0,     0,     nullptr,                     nullptr},
    {10, 0,     0,       0x29,  0.425, nullptr,                     nullptr},
    {11, 0,     0,       0x29,  0.425, nullptr,                     nullptr},
    {12, 0,     0,       0x319, -2,    nullptr,                     FlightDirectorPitchBarSlider},
    {13, 0x31a, 2,       0,     0,     FlightDirectorRollBarSlider, nullptr},
    {15, 0x28,  0.71428, 0,     0,     nullptr,                     nullptr},
    {27, 0,     0,       0x74,  1.75,  nullptr,                     SelectedSpeedMarkerSlider},
};

// Only the vertical range and callback vary; the test requires the horizontal source and callback
// to be empty for each row.
struct MovingRowCheck {
    int element;
    // The range belongs to the value the callback returns, so it has to change together with that
    // callback's output.
    double minimum, maximum;
    ElementCallback callback;
};
// The drums do not share one range: the speed drums and the altitude twenties end at 100, the
// hundreds and thousands at 999.9 and the ten thousands at 1000. The two marker rows, 26 and 35,
// run equally far either side of 0.
const MovingRowCheck kMovingImages[] = {
    {21, 0,    960,   SpeedTapeImage},
    {23, 0,    100,   SpeedUnitsDrumImage},
    {24, 0,    100,   SpeedTensDrumImage},
    {25, 0,    100,   SpeedHundredsDrumImage},
    {26, -77,  77,    SpeedLimitMarkerImage},
    {28, 0,    45700, AltitudeTapeImage},
    {29, 0,    420,   GroundBandImage},
    {31, 0,    100,   AltitudeTwentiesDrumImage},
    {32, 0,    999.9, AltitudeHundredsDrumImage},
    {33, 0,    999.9, AltitudeThousandsDrumImage},
    {34, 0,    1000,  AltitudeTenThousandsDrumImage},
    {35, -215, 215,   SelectedAltitudeMarkerImage},
};

// The middle number for the mode icons is two pictures for each mode: 14 for roll, 10 for
// autothrottle and 18 for pitch. Adding a mode means raising it here and in the definition.
const ExpectedIcon kIcons[] = {
    {6,  1,  LocalizerScaleIcon},   {9,  1,  GlideslopeScaleIcon},  {14, 1,  LocalizerScaleIcon},
    {38, 3,  MarkerBeaconIcon},     {45, 1,  StdCaptionIcon},       {46, 6,  AutopilotStatusIcon},
    {48, 14, RollModeIcon},         {49, 10, AutothrottleModeIcon}, {50, 18, PitchModeIcon},
    {51, 1,  AltitudeAlertIcon},    {53, 1,  AlwaysHiddenIcon},     {55, 3,  ArmedRollIcon},
    {56, 3,  ArmedPitchIcon},
};

// Font, weight, character set and text format are left out because the test expects the same
// values for each string.
struct StringRowCheck {
    int element;
    // The second source, sources[1]; the first is the source column of kElements, and the third
    // must be empty.
    uint32_t source_2;
    uint32_t width, height;
    uint32_t colour, background, highlight;
    // The limit the callback's text has to fit. "RADIO 200" fills the nine of element 54 and
    // "DME12.9" the seven of element 61.
    uint32_t maximum_length;
    ElementCallback callback;
};
// Element 40 alone has a second source, 0x74, which is also the vertical source of slider 27. The
// climb and descent readouts, 57 and 58, differ here in nothing but their callback.
const StringRowCheck kStrings[] = {
    {19, 0,    27, 13, 0xff64ff, 0x000000, 0x5c5c5c, 3, SelectedHeadingReadout},
    {39, 0,    33, 40, 0xfafafa, 0x141414, 0x5c5c5c, 3, MachReadout},
    {40, 0x74, 33, 20, 0xff64ff, 0x141414, 0x5c5c5c, 3, SelectedSpeedReadout},
    {41, 0,    22, 20, 0xff64ff, 0x141414, 0x5c5c5c, 2, SelectedAltitudeThousandsReadout},
    {42, 0,    27, 22, 0xff64ff, 0x141414, 0x5c5c5c, 3, SelectedAltitudeHundredsReadout},
    {43, 0,    45, 15, 0x32fa32, 0x141414, 0x5c5c5c, 5, BaroSettingReadout},
    {52, 0,    36, 15, 0xfafafa, 0x141414, 0x10000,  4, RadioAltitudeReadout},
    {54, 0,    81, 15, 0xfafafa, 0x141414, 0x10000,  9, MinimumsReadoutText},
    {57, 0,    32, 21, 0xf0f0f0, 0x141414, 0x5c5c5c, 4, ClimbRateReadout},
    {58, 0,    32, 21, 0xf0f0f0, 0x141414, 0x5c5c5c, 4, DescentRateReadout},
    {59, 0,    32, 21, 0xf0f0f0, 0x472e00, 0x5c5c5c, 4, StationIdentifierReadout},
    {60, 0,    32, 21, 0xf0f0f0, 0x472e00, 0x5c5c5c, 4, CourseReadout},
    {61, 0,    56, 21, 0xf0f0f0, 0x472e00, 0x5c5c5c, 7, DmeReadout},
};
// clang-format on

class PfdDefinition : public ::testing::Test {
protected:
    void SetUp() override {
        elements = ElementsInOrder(pfd_gauge);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the fixed indexes up to
        // 61 used below never reach past a shorter list.
        ASSERT_EQ(elements.size(), 62u);
    }
    // Points into the gauge's own definition and owns nothing; the index is the element number of
    // the tables.
    std::vector<GaugeElement*> elements;
};

TEST_F(PfdDefinition, HeaderNamesTheGaugeAndItsCallback) {
    EXPECT_STREQ(pfd_gauge.name, "PFD");
    EXPECT_EQ(pfd_gauge.version, 0x320u);
    EXPECT_EQ(pfd_gauge.default_width, 307u);
    // Compares function addresses, so a wrapper with the same behaviour would still fail.
    EXPECT_EQ(pfd_gauge.gauge_callback, &PfdGaugeCallback);
    EXPECT_EQ(pfd_gauge.user_data, 0u);
}

TEST_F(PfdDefinition, ElementsMatchTheTableRowByRowInOneChain) {
    ExpectElementTable(pfd_gauge, kElements);
    for (size_t n = 0; n < elements.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(ChainElementAt(pfd_gauge, n), elements[n]) << "the chain index is the table's number";
        // Each element leads to the next through a list ended by a null pointer. A single chain
        // means exactly one entry per list, and no list at all on the last element, number 61.
        GaugeElement** next = elements[n]->next_list;
        if (n + 1 == elements.size()) {
            EXPECT_EQ(next, nullptr);
        } else {
            // Fatal on purpose: next[0] is read straight after, and a broken chain would otherwise
            // crash the run instead of reporting the element.
            ASSERT_NE(next, nullptr);
            EXPECT_EQ(next[0], elements[n + 1]);
            // A second entry here would be a branch, and the elements would no longer form one row
            // in the table's order.
            EXPECT_EQ(next[1], nullptr);
        }
    }
}

TEST_F(PfdDefinition, SpritesCarryTheirCentresSourcesScalesAndRules) {
    for (const SpriteRowCheck& row : kSprites) {
        SCOPED_TRACE(row.element);
        const SpriteElement* sprite = As<SpriteElement>(elements[row.element]);
        EXPECT_EQ(sprite->common.reference_x, row.centre_x);
        EXPECT_EQ(sprite->common.reference_y, row.centre_y);
        EXPECT_EQ(sprite->sources[1].variable.id, row.vertical_source);
        EXPECT_EQ(sprite->sources[1].scale, row.vertical_scale);
        EXPECT_EQ(sprite->sources[2].variable.id, row.rotation_source);
        // The same for the five sprites, including 1 and 2, which have no rotation callback.
        EXPECT_EQ(sprite->sources[2].scale, -1.0);
        EXPECT_EQ(sprite->callbacks[0], nullptr);
        EXPECT_EQ(sprite->callbacks[1], row.vertical_callback);
        EXPECT_EQ(sprite->callbacks[2], row.rotation_callback);
        EXPECT_EQ(sprite->picture_scale_x, 1.0f);
        EXPECT_EQ(sprite->picture_scale_y, 1.0f);
    }
}

TEST_F(PfdDefinition, NeedlesCarryTheirPivotsScalesAndTurnRate) {
    struct Expected {
        int element;
        int32_t pivot_x;
        double limit;  // the table: (75,92) at -limit, (128,65) at 0, (179,92) at +limit
        ElementCallback callback;
    };
    // The two needles share the scale points, the vertical pivot and the rate; only the horizontal
    // pivot, the limit and the callback differ.
    for (const Expected& row : {Expected{4, -63, 45, BankPointerNeedle}, Expected{5, -58, 50, SideslipPointerNeedle}}) {
        SCOPED_TRACE(row.element);
        const NeedleElement* needle = As<NeedleElement>(elements[row.element]);
        EXPECT_EQ(needle->common.reference_x, row.pivot_x);
        EXPECT_EQ(needle->common.reference_y, 7);
        EXPECT_EQ(needle->needle_rate, 6u);
        EXPECT_EQ(needle->callback, row.callback);
        // Fatal, because the lines below read table[0] to table[2].
        ASSERT_EQ(needle->table_size, 3u);
        const NeedleScaleEntry* table = needle->scale_table;
        // The end points are not mirror images: 75 lies 53 to the left of the middle at 128, while
        // 179 lies 51 to the right.
        EXPECT_EQ(table[0].x, 75);
        EXPECT_EQ(table[0].y, 92);
        EXPECT_EQ(table[0].value, -row.limit);
        EXPECT_EQ(table[1].x, 128);
        EXPECT_EQ(table[1].y, 65);
        EXPECT_EQ(table[1].value, 0);
        EXPECT_EQ(table[2].x, 179);
        EXPECT_EQ(table[2].y, 92);
        EXPECT_EQ(table[2].value, row.limit);
    }
}

TEST_F(PfdDefinition, SlidersMovingImagesAndIconsCarryTheirRules) {
    for (const SliderRowCheck& row : kSliders) {
        SCOPED_TRACE(row.element);
        const SliderElement* slider = As<SliderElement>(elements[row.element]);
        EXPECT_EQ(slider->horizontal_source.id, row.horizontal_source);
        // The scales are compared exactly, without a tolerance, so the table and the definition
        // must carry the same literal, digit for digit.
        EXPECT_EQ(slider->horizontal_scale, row.horizontal_scale);
        EXPECT_EQ(slider->vertical_source.id, row.vertical_source);
        EXPECT_EQ(slider->vertical_scale, row.vertical_scale);
        EXPECT_EQ(slider->horizontal_callback, row.horizontal_callback);
        EXPECT_EQ(slider->vertical_callback, row.vertical_callback);
    }
    for (const MovingRowCheck& row : kMovingImages) {
        SCOPED_TRACE(row.element);
        const MovingImageElement* image = As<MovingImageElement>(elements[row.element]);
        // No horizontal source here and no horizontal callback below: the tapes, drums and markers
        // move only up and down.
        EXPECT_EQ(image->horizontal_source.id, 0u);
        EXPECT_EQ(image->vertical_minimum, row.minimum);
        EXPECT_EQ(image->vertical_maximum, row.maximum);
        EXPECT_EQ(image->vertical_callback, row.callback);
        EXPECT_EQ(image->horizontal_callback, nullptr);
    }
    ExpectIconTable(pfd_gauge, kIcons);
}

TEST_F(PfdDefinition, StringsCarryTheirFontColoursBoxesAndLengths) {
    for (const StringRowCheck& row : kStrings) {
        SCOPED_TRACE(row.element);
        const StringElement* text = As<StringElement>(elements[row.element]);
        EXPECT_EQ(text->sources[1].id, row.source_2);
        EXPECT_EQ(text->sources[2].id, 0u);
        EXPECT_EQ(text->width, row.width);
        EXPECT_EQ(text->height, row.height);
        EXPECT_EQ(text->text_colour, row.colour);
        EXPECT_EQ(text->background_colour, row.background);
        EXPECT_EQ(text->highlight_colour, row.highlight);
        EXPECT_EQ(text->maximum_length, row.maximum_length);
        EXPECT_EQ(text->callback, row.callback);
        // From here on the values are constants, not columns; a string with another font or weight
        // would need a new column in StringRowCheck.
        EXPECT_STREQ(text->font_face, "Courier New");
        EXPECT_EQ(text->weight, 700u);
        EXPECT_EQ(text->character_set, 1u);
        EXPECT_EQ(text->text_format, 0x25u);
    }
}

TEST_F(PfdDefinition, OneAreaOverTheWholeDisplayTogglesWindow500) {
    // The 307 by 307 area matches the gauge's default width of 307, so a resized gauge needs this
    // row changed too.
    const ExpectedArea areas[] = {{1, 0, 0, 307, 307, 5, 0x20000000, 0, PfdWindowClick}};
    ExpectMouseAreaTable(pfd_gauge, areas);
    FakePanel fake;
    // An arbitrary answer that the handler is unlikely to give on its own, so getting 7 back shows
    // that it passes the result on.
    fake.toggle_result = 7;
    const ClickPoint point{150, 150};
    EXPECT_EQ(PfdWindowClick(&point, 0x20000000), 7);  // the host's answer is the handler's
    // Comparing the whole list also proves that one click toggles once; a second toggle would
    // close the window again.
    EXPECT_EQ(fake.toggled_windows, (std::vector<uint32_t>{500}));
}

}  // namespace
