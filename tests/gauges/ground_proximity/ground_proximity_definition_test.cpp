// The "GEAR", "GNDP" and "GNDP2" definition records against the gauges' tables, written out here row
// by row.
#include <gtest/gtest.h>

#include <vector>

#include "panel/gauge_registry.h"
#include "gauges/ground_proximity/gear_elements.h"
#include "gauges/ground_proximity/gear_gauge.h"
#include "gauges/ground_proximity/gndp_elements.h"
#include "gauges/ground_proximity/gndp_mouse.h"
#include "module/lighting_callbacks.h"
#include "tests/support/definition_check.h"
#include "tests/support/element_tree.h"

namespace {

constexpr uint32_t S = kElementStatic;
constexpr uint32_t I = kElementIcon;
// Goes in the fail column of rows tied to no failure list; the other rows carry a list number,
// such as the 3 on GNDP's backlight overlay and legends.
constexpr int kNo = kNoFailureList;
constexpr uint32_t kClick = 0x20000000;

struct IconRule {
    // Must be at least 1, because ExpectIconRules subtracts one to index the table and its bound
    // check looks only at the upper end.
    int element;  // position in the table, from 1
    uint32_t pictures;
    ElementCallback callback;
};

// Checks only the elements that have a rule, so the static background, element 1 in each gauge, is
// left out. A failed ASSERT leaves this helper alone; the calling test goes on to its next check.
void ExpectIconRules(const GaugeHeader& gauge, std::span<const IconRule> rules) {
    const std::vector<GaugeElement*> elements = ElementsInOrder(gauge);
    for (const IconRule& rule : rules) {
        SCOPED_TRACE(testing::Message() << gauge.name << " element " << rule.element);
        ASSERT_LE(static_cast<size_t>(rule.element), elements.size());
        const IconElement* icon = As<IconElement>(elements[rule.element - 1]);
        // A rule that lands on a static element stops here, before its picture count and callback
        // are compared as an icon's.
        ASSERT_EQ(icon->common.kind, kElementIcon);
        EXPECT_EQ(icon->picture_count, rule.pictures);
        EXPECT_EQ(icon->switch_type, 0u);
        EXPECT_EQ(icon->callback, rule.callback);
    }
}

// In a chain each element's parent is the one before it in the walk: for GEAR's five elements the
// parents are -1, 0, 1, 2, 3, where -1 means none. Depth stays 0 throughout.
void ExpectAChain(const GaugeHeader& gauge, size_t length) {
    const std::vector<WalkedElement> walked = WalkElementTree(gauge);
    // Without this a chain that lost its tail would still pass, since the loop visits only what
    // was walked.
    ASSERT_EQ(walked.size(), length);
    for (size_t i = 0; i < walked.size(); ++i) {
        EXPECT_EQ(walked[i].depth, 0u) << gauge.name << " element " << i + 1;
        // The index is cast before the subtraction so that the first element gives -1 instead of
        // wrapping around as an unsigned value.
        EXPECT_EQ(walked[i].parent, static_cast<int>(i) - 1) << gauge.name << " element " << i + 1;
        EXPECT_EQ(walked[i].element->reference_x, 0);
        EXPECT_EQ(walked[i].element->reference_y, 0);
    }
}

// clang-format off
const ExpectedElement kGearElements[] = {
    //  #  kind bitmap x  y  flags   fail source
    {1, S, 6144,  0, 0, 0x1,    kNo, 0},      // background
    {2, I, 6160,  0, 0, 0x3,    kNo, 0xa},    // lit overlay
    {3, I, 6192,  0, 0, 0x4083, kNo, 0xa},    // backlight overlay
    {4, I, 6176,  0, 0, 0x3,    kNo, 0x14b},  // lever, day
    {5, I, 6208,  0, 0, 0x4003, kNo, 0x14b},  // lever, night
};
// The lever icons have two pictures because their callbacks choose between 0 and 1, or return -1
// to show none.
const IconRule kGearRules[] = {
    {2, 1, LitWhenNight}, {3, 1, LitWhenBacklight}, {4, 2, GearLeverPicture}, {5, 2, GearLeverNightPicture},
};
// The lever area names an event and has no handler; the GNDP areas are the reverse, with event 0
// and a handler each.
const ExpectedArea kGearAreas[] = {
    //  #  x  y  w   h    cur flags   event    handler
    {1, 1, 1, 41, 165, 5,  kClick, 0x10022, nullptr},
};

// Elements 5 and 6 share bitmap 17040 and all three legends share source 0x2e0, so position and
// the callbacks in kGndpRules are what tell them apart.
const ExpectedElement kGndpElements[] = {
    //  #  kind bitmap x   y   flags   fail source
    {1, S, 16976, 0,  0,  0x3,    kNo, 0},
    {2, I, 16992, 0,  0,  0x3,    kNo, 0xa},
    {3, I, 17008, 0,  0,  0x4003, 3,   0xa},
    {4, I, 17024, 3,  20, 0x7,    3,   0x2e0},  // G/S legend
    {5, I, 17040, 31, 24, 0x7,    3,   0x2e0},  // FLAP OVRD
    {6, I, 17040, 59, 24, 0x7,    3,   0x2e0},  // GEAR OVRD
};
const IconRule kGndpRules[] = {
    {2, 1, LitWhenNight}, {3, 1, LitWhenBacklight},
    {4, 1, GsInhibitLegend}, {5, 1, FlapInhibitLegend}, {6, 1, GearInhibitLegend},
};
// Areas 1, 2 and 3 work the switches whose legends are elements 4, 5 and 6. Each is 25 wide and
// starts 26 after the last, so neighbours never overlap: area 1 covers 0 to 24 and area 2 starts
// at 26.
const ExpectedArea kGndpAreas[] = {
    //  #  x   y   w   h   cur flags   event handler
    {1, 0,  16, 25, 30, 5,  kClick, 0,    GsInhibitSwitchClick},
    {2, 26, 16, 25, 30, 5,  kClick, 0,    FlapInhibitSwitchClick},
    {3, 52, 16, 25, 30, 5,  kClick, 0,    GearInhibitSwitchClick},
};

const ExpectedElement kGndp2Elements[] = {
    //  #  kind bitmap x  y  flags   fail source
    {1, S, 17152, 0, 0, 0x3,    kNo, 0},
    {2, I, 17168, 0, 0, 0x3,    kNo, 0xa},
    {3, I, 17184, 0, 0, 0x4003, 3,   0xa},
};
const IconRule kGndp2Rules[] = {{2, 1, LitWhenNight}, {3, 1, LitWhenBacklight}};
// clang-format on

TEST(GroundProximityDefinition, HeadersNameTheGaugesTheirWidthsAndCallbacks) {
    struct Header {
        const GaugeHeader* gauge;
        const char* name;
        uint32_t width;
        GaugeCallback callback;
    };
    const Header headers[] = {
        {&gear_gauge, "GEAR", 45, GearGaugeCallback},
        {&gndp_gauge, "GNDP", 81, nullptr},
        {&gndp2_gauge, "GNDP2", 44, nullptr},
    };
    for (const Header& header : headers) {
        // Traces the expected name, so a failure is still attributed correctly when the record's
        // own name is the thing that is wrong.
        SCOPED_TRACE(header.name);
        EXPECT_STREQ(header.gauge->name, header.name);
        EXPECT_EQ(header.gauge->version, 0x320u);
        EXPECT_EQ(header.gauge->default_width, header.width);
        EXPECT_EQ(header.gauge->gauge_callback, header.callback);
        EXPECT_EQ(header.gauge->user_data, 0u);
        // The list holds one root and then a null; the other elements hang from that root. This is
        // an ASSERT because slot 1 is only worth reading once slot 0 is known to be filled.
        ASSERT_NE(header.gauge->element_list[0], nullptr);
        EXPECT_EQ(header.gauge->element_list[1], nullptr);
    }
}

TEST(GroundProximityDefinition, GearElementsAndLeverAreaMatchTheTable) {
    ExpectElementTable(gear_gauge, kGearElements);
    ExpectIconRules(gear_gauge, kGearRules);
    // The length is written apart from the table, so adding or removing an element means changing
    // both.
    ExpectAChain(gear_gauge, 5);
    ExpectMouseAreaTable(gear_gauge, kGearAreas);
}

TEST(GroundProximityDefinition, GndpElementsAndSwitchAreasMatchTheTable) {
    ExpectElementTable(gndp_gauge, kGndpElements);
    ExpectIconRules(gndp_gauge, kGndpRules);
    ExpectAChain(gndp_gauge, 6);
    ExpectMouseAreaTable(gndp_gauge, kGndpAreas);
}

TEST(GroundProximityDefinition, Gndp2HasItsArtworkAndOverlaysAndNoAreas) {
    ExpectElementTable(gndp2_gauge, kGndp2Elements);
    ExpectIconRules(gndp2_gauge, kGndp2Rules);
    ExpectAChain(gndp2_gauge, 3);
    // The empty table is a check in itself: without this call an area added to GNDP2 would go
    // unnoticed.
    ExpectMouseAreaTable(gndp2_gauge, {});
}

}  // namespace
