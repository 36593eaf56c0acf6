// The "BALT" and "BASI" definition records against their tables.
#include <gtest/gtest.h>

#include <vector>

#include "gauges/flight_display/drum_elements.h"
#include "gauges/flight_display/standby_elements.h"
#include "panel/gauge_registry.h"
#include "tests/support/definition_check.h"
#include "tests/support/element_tree.h"

namespace {

// Holds two gauge definitions to literal tables; the tests compare stored fields and call no
// element callback themselves. Both gauges are checked the same way: ExpectElementTable compares
// the columns common to all kinds, ElementsInOrder gives the elements by number, and As views one
// as its own kind to reach the remaining fields. The element count is asserted before anything is
// indexed, since the subscripts and casts rely on the table's order. The one-letter kind names
// keep the rows narrow enough to read as columns.
constexpr uint32_t S = kElementStatic, N = kElementNeedle, T = kElementString, M = kElementMovingImage;

// clang-format off
const ExpectedElement kBaltElements[] = {
    //  #  kind bitmap      x   y   flags fail source
    {0, S, 14080,      0,  0,  0x7, 3, 0},
    {1, T, kNoBitmap,  42, 28, 0x7, 3, 0x4c},
    {2, T, kNoBitmap,  16, 27, 0x7, 3, 0x4b},
    {3, M, 14112,      44, 45, 0x7, 3, 0x4a},
    {4, M, 14144,      39, 47, 0x7, 3, 0x4a},
    {5, M, 14176,      33, 46, 0x7, 3, 0x4a},
    {6, M, 14208,      26, 46, 0x7, 3, 0x4a},
    {7, N, 14224,      39, 40, 0x7, 3, 0x4a},
};
// The tests below index by these row numbers: 1 to 3 are the drums, 4 the pointer. The drums and
// the pointer share source 0x3d, so they show the same reading.
const ExpectedElement kBasiElements[] = {
    {0, S, 14336, 0,  0,  0x7, 3, 0},
    {1, M, 14368, 42, 17, 0x7, 3, 0x3d},
    {2, M, 14400, 35, 20, 0x7, 3, 0x3d},
    {3, M, 14432, 28, 20, 0x7, 3, 0x3d},
    {4, N, 14464, 39, 39, 0x7, 3, 0x3d},
};
// clang-format on

struct Point {
    int32_t x, y;
    double value;
};

void ExpectNeedleTable(const NeedleElement* needle, const std::vector<Point>& table) {
    // The loop runs to the expected size, so a shorter table in the record would be read past its
    // end. ASSERT leaves only this helper; the calling test carries on.
    ASSERT_EQ(needle->table_size, table.size());
    for (size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(needle->scale_table[i].x, table[i].x);
        EXPECT_EQ(needle->scale_table[i].y, table[i].y);
        EXPECT_EQ(needle->scale_table[i].value, table[i].value);
    }
}

TEST(BaltDefinition, ElementsStringsDrumsAndPointer) {
    EXPECT_STREQ(balt_gauge.name, "BALT");
    EXPECT_EQ(balt_gauge.default_width, 79u);
    EXPECT_EQ(balt_gauge.gauge_callback, nullptr);
    ExpectElementTable(balt_gauge, kBaltElements);
    const std::vector<GaugeElement*> elements = ElementsInOrder(balt_gauge);
    ASSERT_EQ(elements.size(), 8u);
    struct StringCheck {
        int element;
        uint32_t maximum_length;
        ElementCallback callback;
    };
    // The lengths fit the texts: "29.92" needs five characters, while the hectopascals stop after
    // four.
    for (const StringCheck& row : {StringCheck{1, 5, StandbyInchesReadout}, StringCheck{2, 4, StandbyHectopascalsReadout}}) {
        SCOPED_TRACE(row.element);
        const StringElement* text = As<StringElement>(elements[row.element]);
        EXPECT_EQ(text->width, 20u);
        EXPECT_EQ(text->height, 10u);
        EXPECT_EQ(text->text_colour, 0x05f000u);
        EXPECT_EQ(text->background_colour, 0x141414u);
        EXPECT_EQ(text->highlight_colour, 0x5c5c5cu);
        EXPECT_EQ(text->maximum_length, row.maximum_length);
        EXPECT_EQ(text->callback, row.callback);
        EXPECT_STREQ(text->font_face, "Courier New");
        EXPECT_EQ(text->weight, 700u);
        EXPECT_EQ(text->character_set, 1u);
        EXPECT_EQ(text->text_format, 0x25u);
    }
    // Lowest place first, matching elements 3 to 6, so drum i is element 3 + i.
    const ElementCallback drums[] = {AltitudeTwentiesDrumImage, AltitudeHundredsDrumImage, AltitudeThousandsDrumImage,
                                     AltitudeTenThousandsDrumImage};
    // The maxima differ from drum to drum, and EXPECT_EQ compares them exactly: 999.9 and 1000 are
    // not interchangeable.
    const double maxima[] = {100, 999.9, 999.9, 1000};
    for (int i = 0; i < 4; ++i) {
        const MovingImageElement* drum = As<MovingImageElement>(elements[3 + i]);
        EXPECT_EQ(drum->vertical_callback, drums[i]);
        EXPECT_EQ(drum->vertical_minimum, 0);
        EXPECT_EQ(drum->vertical_maximum, maxima[i]);
    }
    const NeedleElement* pointer = As<NeedleElement>(elements[7]);
    EXPECT_EQ(pointer->common.reference_x, 3);
    EXPECT_EQ(pointer->common.reference_y, 3);
    EXPECT_EQ(pointer->needle_rate, 0u);  // no turn-rate limit
    EXPECT_EQ(pointer->callback, AltimeterPointerNeedle);
    // The points run clockwise from the top: 250 at the right edge, 500 at the bottom, 750 at the
    // left. The last repeats the first, so the pointer closes its circle at 1000.
    ExpectNeedleTable(pointer, {{39, 2, 0}, {77, 40, 250}, {39, 77, 500}, {1, 40, 750}, {39, 2, 1000}});
}

TEST(BaltDefinition, TheBarometricKnobLiesOnTheFace) {
    // The knob's two halves, 12 x 29 side by side, at the face's lower left: inside the 79 x 79 gauge.
    const ExpectedArea areas[] = {
        {1, 0,  50, 12, 29, 2, 0x20200000, 0x1015c, nullptr},
        {2, 13, 50, 12, 29, 1, 0x20200000, 0x1015b, nullptr},
    };
    ExpectMouseAreaTable(balt_gauge, areas);
    // The lower edge has no room to spare: 50 + 29 is exactly 79. Moving or enlarging either half
    // downwards fails here.
    for (const MouseArea* area : ChildAreas(balt_gauge)) {
        EXPECT_GE(area->x, 0);
        EXPECT_LE(area->x + area->width, 79);
        EXPECT_LE(area->y + area->height, 79);
    }
}

TEST(BasiDefinition, ElementsDrumsPointerAndOnlyTheParentArea) {
    EXPECT_STREQ(basi_gauge.name, "BASI");
    EXPECT_EQ(basi_gauge.default_width, 79u);
    EXPECT_EQ(basi_gauge.gauge_callback, nullptr);
    ExpectElementTable(basi_gauge, kBasiElements);
    const std::vector<GaugeElement*> elements = ElementsInOrder(basi_gauge);
    ASSERT_EQ(elements.size(), 5u);
    const ElementCallback drums[] = {SpeedUnitsDrumImage, SpeedTensDrumImage, SpeedHundredsDrumImage};
    for (int i = 0; i < 3; ++i) {
        const MovingImageElement* drum = As<MovingImageElement>(elements[1 + i]);
        EXPECT_EQ(drum->vertical_callback, drums[i]);
        EXPECT_EQ(drum->vertical_minimum, 0);
        EXPECT_EQ(drum->vertical_maximum, 100);
    }
    const NeedleElement* pointer = As<NeedleElement>(elements[4]);
    EXPECT_EQ(pointer->common.reference_x, 3);
    EXPECT_EQ(pointer->common.reference_y, 3);
    // Unlike the altimeter's pointer, whose rate is 0, this one has a turn-rate limit.
    EXPECT_EQ(pointer->needle_rate, 6u);
    EXPECT_EQ(pointer->callback, AirspeedPointerNeedle);
    // The scale starts at 30, not 0, and its steps are uneven: 20 apart from 80 to 160, 50 apart
    // from 200 to 450. Each point therefore has to be listed with its own value.
    ExpectNeedleTable(pointer, {{38, 1, 30}, {56, 3, 80}, {70, 14, 100}, {77, 30, 120}, {77, 47, 140}, {71, 65, 160},
                                {38, 77, 200}, {3, 56, 250}, {1, 39, 300}, {1, 26, 350}, {7, 12, 400}, {17, 3, 450}});
    // An empty table means no child areas; the help id checked next sits on the parent, entry 0.
    ExpectMouseAreaTable(basi_gauge, {});
    EXPECT_EQ(basi_gauge.mouse_areas[0].help_id, 0xab02u);
}

}  // namespace
