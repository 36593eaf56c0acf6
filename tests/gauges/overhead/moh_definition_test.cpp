// The "MOH" definition records against the gauge's tables, and its button-face rules.
#include <gtest/gtest.h>

#include <vector>

#include "gauges/overhead/moh_definition.h"
#include "gauges/overhead/moh_elements.h"
#include "gauges/overhead/unlit_caps.h"
#include "module/lighting_callbacks.h"
#include "state/panel_state.h"
#include "tests/support/definition_check.h"
#include "tests/support/element_tree.h"
#include "tests/support/fake_panel.h"

namespace {

constexpr uint32_t S = kElementStatic;
constexpr uint32_t I = kElementIcon;
// Among these rows only 1 and 2, the pictures at (0, 0), name a failure list (0); the switches and
// caps carry kNo.
constexpr int kNo = kNoFailureList;

// clang-format off
const ExpectedElement kElements[] = {
    //  #  kind bitmap  x    y   flags   fail source
    {0,  S, 10240, 0,   0,  0x3,    kNo, 0},
    {1,  I, 10256, 0,   0,  0x3,    0,   0xa},
    {2,  I, 10272, 0,   0,  0x4083, 0,   0xa},
    {3,  I, 10288, 65,  22, 0x3,    kNo, 0xe},
    {4,  I, 10304, 65,  22, 0x4003, kNo, 0xe},
    {5,  I, 10320, 219, 37, 0x3,    kNo, 0xf},
    {6,  I, 10336, 219, 37, 0x4003, kNo, 0xf},
    {7,  I, 10352, 285, 38, 0x3,    kNo, 0x171},
    {8,  I, 10368, 285, 38, 0x4003, kNo, 0x171},
    {9,  I, 10352, 317, 38, 0x3,    kNo, 0xb},
    {10, I, 10368, 317, 38, 0x4003, kNo, 0xb},
    {11, I, 10384, 223, 7,  0x3,    kNo, 0x170},
    {12, I, 10496, 223, 7,  0x4003, kNo, 0x170},
    {13, I, 10384, 251, 7,  0x3,    kNo, 0x26b},
    {14, I, 10496, 251, 7,  0x4003, kNo, 0x26b},
    {15, I, 10384, 279, 7,  0x3,    kNo, 0x26c},
    {16, I, 10496, 279, 7,  0x4003, kNo, 0x26c},
    {17, I, 10384, 307, 7,  0x3,    kNo, 0x26d},
    {18, I, 10496, 307, 7,  0x4003, kNo, 0x26d},
};

// Row 0 is static and has no entry. The second column is the number of pictures: 2 for the lever
// switches, 1 for the rest. From row 3 on, an odd row is the day picture and the next one its
// night partner at the same position and source, as 3 and 4 are at (65, 22) with source 0xe.
// Swapping the callbacks within a pair would therefore show the night artwork by day.
const ExpectedIcon kCallbacks[] = {
    {1, 1, LitWhenNight},  {2, 1, LitWhenBacklight},
    {3, 2, DayPicture},    {4, 2, NightPicture},   {5, 2, DayPicture},    {6, 2, NightPicture},
    {7, 2, DayPicture},    {8, 2, NightPicture},   {9, 2, DayPicture},    {10, 2, NightPicture},
    {11, 1, UnlitCapDay},  {12, 1, UnlitCapNight}, {13, 1, UnlitCapDay},  {14, 1, UnlitCapNight},
    {15, 1, UnlitCapDay},  {16, 1, UnlitCapNight}, {17, 1, UnlitCapDay},  {18, 1, UnlitCapNight},
};

// Each row has an event and a null handler. The numbers count mouse areas, not elements: BEACON is
// area 5 here but elements 11 and 12 above.
const ExpectedArea kAreas[] = {
    //  #  x    y   w    h   cursor flags       event    handler
    {1, 59,  6,  128, 58, 5, 0x20000000, 0x100d7, nullptr},  // LANDING LIGHTS, all three
    {2, 216, 35, 56,  41, 5, 0x20000000, 0x10017, nullptr},  // RUNWAY TURNOFF, both
    {3, 282, 35, 22,  41, 5, 0x20000000, 0x102c0, nullptr},  // TAXI
    {4, 315, 35, 24,  41, 5, 0x20000000, 0x10018, nullptr},  // STROBE
    {5, 225, 5,  26,  20, 5, 0x20000000, 0x102bf, nullptr},  // BEACON
    {6, 253, 5,  26,  20, 5, 0x20000000, 0x1034b, nullptr},  // NAV
    {7, 281, 5,  26,  20, 5, 0x20000000, 0x10348, nullptr},  // LOGO
    {8, 309, 5,  26,  20, 5, 0x20000000, 0x1034a, nullptr},  // WING
};
// clang-format on

TEST(MohDefinition, HeaderNamesTheGaugeWithoutACallback) {
    EXPECT_STREQ(moh_gauge.name, "MOH");
    EXPECT_EQ(moh_gauge.version, 0x320u);
    EXPECT_EQ(moh_gauge.default_width, 370u);
    EXPECT_EQ(moh_gauge.gauge_callback, nullptr);
    // The list holds one root and then its null end. The check on the first entry is fatal because
    // a null there would make the second entry meaningless.
    ASSERT_NE(moh_gauge.element_list[0], nullptr);
    EXPECT_EQ(moh_gauge.element_list[1], nullptr);
}

TEST(MohDefinition, ElementsMatchTheTableRowByRow) {
    ExpectElementTable(moh_gauge, kElements);
    const std::vector<GaugeElement*> elements = ElementsInOrder(moh_gauge);
    ASSERT_EQ(elements.size(), 19u);
    ExpectIconTable(moh_gauge, kCallbacks);
}

TEST(MohDefinition, MouseAreasSendTheOverheadsEventsThemselves) { ExpectMouseAreaTable(moh_gauge, kAreas); }

TEST(UnlitCaps, AFaceCoversTheOnLegendOnlyWhileItsLightIsOff) {
    struct Case {
        double light_switch;
        int32_t night_artwork;
        double day, night;
    };
    // A result of 1 shows the cap and -1 hides it. With the light at 0 the artwork word picks the
    // face: 0 gives day, 1 gives night. Any nonzero light hides both, and -1 is listed so that a
    // test for "above 0" would not pass.
    const Case cases[] = {
        {0, 0, 1, -1},
        {0, 1, -1, 1},
        {1, 0, -1, -1},  // light on: the artwork's ON legend shows
        {1, 1, -1, -1},
        {-1, 0, -1, -1},
    };
    for (const Case& c : cases) {
        // The artwork goes in first and the light second, the reverse of the order in Case.
        // Numeric arguments convert silently, so a swap could compile and fail only in some rows.
        EXPECT_EQ(UnlitCapDayPicture(c.night_artwork, c.light_switch), c.day)
            << c.light_switch << " " << c.night_artwork;
        EXPECT_EQ(UnlitCapNightPicture(c.night_artwork, c.light_switch), c.night)
            << c.light_switch << " " << c.night_artwork;
    }
}

TEST(UnlitCaps, TheRealBeaconFacesNeverShowTogether) {
    FakePanel fake;
    const std::vector<GaugeElement*> elements = ElementsInOrder(moh_gauge);
    for (int32_t night : {0, 1}) {
        for (double beacon : {0.0, 1.0}) {
            Panel().night_artwork = night;
            // Day and night face each hold a source value of their own, so both are given the same
            // beacon state, as their common source 0x170 implies.
            for (int n : {11, 12}) As<IconElement>(elements[n])->source.value = beacon;
            const double day = As<IconElement>(elements[11])->callback(elements[11]);
            const double night_face = As<IconElement>(elements[12])->callback(elements[12]);
            EXPECT_FALSE(day == 1 && night_face == 1);
            // With the beacon off exactly one face has to show: the check above rules out both,
            // this one rules out neither. With the beacon on, neither may show.
            EXPECT_EQ(day == 1 || night_face == 1, beacon == 0) << "night " << night << " beacon " << beacon;
        }
    }
}

}  // namespace
