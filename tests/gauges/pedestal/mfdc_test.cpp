// The "MFDC" display select panel: its records against the table written out here row by row, the
// page each button writes whatever page was up before, and its lighting through the real records.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "panel/gauge_registry.h"
#include "gauges/pedestal/lower_page_select.h"
#include "gauges/pedestal/mfdc_mouse.h"
#include "module/lighting_callbacks.h"
#include "state/panel_state.h"
#include "tests/support/definition_check.h"
#include "tests/support/element_tree.h"
#include "tests/support/fake_panel.h"

namespace {

using ::testing::IsEmpty;

constexpr uint32_t S = kElementStatic;
constexpr uint32_t I = kElementIcon;
constexpr int kNo = kNoFailureList;
constexpr uint32_t kClick = 0x20000000;

// clang-format off
const ExpectedElement kMfdcElements[] = {
    //  #  kind bitmap x  y  flags   fail source
    {0, S, 16896, 0, 0, 0x3,    kNo, 0},    // day artwork with the legends
    {1, S, 16944, 0, 0, 0x7,    3,   0},    // lit bar above LWR CTR
    {2, I, 16912, 0, 0, 0x3,    kNo, 0xa},  // night artwork
    {3, I, 16928, 0, 0, 0x4003, 3,   0xa},  // backlit legends
};

// The page each area writes, in the area order of the table: ENG, STAT, ELEC, HYD, FUEL, DOOR, GEAR, FCTL.
const ExpectedArea kMfdcAreas[] = {
    //  #  x    y    w   h   cur flags   event handler
    {1, 22,  56,  39, 25, 5,  kClick, 0,    EngPageClick},
    {2, 142, 56,  39, 25, 5,  kClick, 0,    StatPageClick},
    {3, 5,   91,  39, 25, 5,  kClick, 0,    ElecPageClick},
    {4, 55,  91,  39, 25, 5,  kClick, 0,    HydPageClick},
    {5, 106, 91,  39, 25, 5,  kClick, 0,    FuelPageClick},
    {6, 6,   124, 39, 25, 5,  kClick, 0,    DoorPageClick},
    {7, 58,  124, 39, 25, 5,  kClick, 0,    GearPageClick},
    {8, 106, 124, 39, 25, 5,  kClick, 0,    FctlPageClick},
};
constexpr int32_t kPageOfArea[] = {0, 7, 2, 6, 4, 1, 5, 3};
// clang-format on

TEST(MfdcDefinition, HeaderElementsAndAreasMatchTheTable) {
    EXPECT_STREQ(mfdc_gauge.name, "MFDC");
    EXPECT_EQ(mfdc_gauge.default_width, 205u);
    EXPECT_EQ(mfdc_gauge.gauge_callback, nullptr);
    ExpectElementTable(mfdc_gauge, kMfdcElements);
    ExpectMouseAreaTable(mfdc_gauge, kMfdcAreas);

    const std::vector<GaugeElement*> elements = ElementsInOrder(mfdc_gauge);
    ASSERT_EQ(elements.size(), 4u);
    const struct {
        int element;
        ElementCallback callback;
    } icons[] = {{2, LitWhenNight}, {3, LitWhenBacklight}};
    for (const auto& icon : icons) {
        SCOPED_TRACE(icon.element);
        const IconElement* record = As<IconElement>(elements[icon.element]);
        EXPECT_EQ(record->picture_count, 1u);
        EXPECT_EQ(record->switch_type, 0u);
        EXPECT_EQ(record->callback, icon.callback);
    }
}

TEST(SelectLowerPage, WritesThePageWhateverWasShownBefore) {
    const struct {
        int32_t before;
        LowerDisplayPage page;
        int32_t after;
    } cases[] = {
        // clang-format off
        {0, LowerDisplayPage::kEng, 0},   // the page already up
        {0, LowerDisplayPage::kStat, 7},
        {7, LowerDisplayPage::kDoor, 1},
        {1, LowerDisplayPage::kElec, 2},
        {2, LowerDisplayPage::kFctl, 3},
        {3, LowerDisplayPage::kFuel, 4},
        {4, LowerDisplayPage::kGear, 5},
        {5, LowerDisplayPage::kHyd, 6},
        {6, LowerDisplayPage::kHyd, 6},   // again
        {9, LowerDisplayPage::kEng, 0},   // a value no button writes is replaced
        {-1, LowerDisplayPage::kGear, 5},
        // clang-format on
    };
    for (const auto& c : cases) {
        int32_t word = c.before;
        SelectLowerPage(word, c.page);
        EXPECT_EQ(word, c.after) << "from " << c.before;
    }
}

class MfdcPanel : public ::testing::Test {
protected:
    FakePanel fake;
    std::vector<const MouseArea*> areas = ChildAreas(mfdc_gauge);
};

TEST_F(MfdcPanel, EachAreaWritesItsPageReturnsHandledAndAsksTheHostNothing) {
    ASSERT_EQ(areas.size(), std::size(kPageOfArea));
    EXPECT_EQ(Panel().lower_display_page, 0) << "the lower display starts on ENG";
    // From every page, to every page (the page already up included); the point and flags are not read.
    const ClickPoint point{3, 4};
    for (size_t from = 0; from < areas.size(); ++from) {
        for (size_t to = 0; to < areas.size(); ++to) {
            ASSERT_EQ(areas[from]->handler(&point, kClick), 1);
            ASSERT_EQ(Panel().lower_display_page, kPageOfArea[from]);
            EXPECT_EQ(areas[to]->handler(nullptr, 0), 1);
            EXPECT_EQ(Panel().lower_display_page, kPageOfArea[to]) << "area " << from + 1 << " then " << to + 1;
        }
    }
    EXPECT_THAT(fake.events, IsEmpty());
    EXPECT_THAT(fake.evaluated, IsEmpty());
    EXPECT_THAT(fake.toggled_windows, IsEmpty());
}

TEST_F(MfdcPanel, NightArtworkAndBacklitLegendsFollowTheLightingWords) {
    const std::vector<GaugeElement*> elements = ElementsInOrder(mfdc_gauge);
    ASSERT_EQ(elements.size(), 4u);
    auto draw = [&](int n) { return As<IconElement>(elements[n])->callback(elements[n]); };
    const struct {
        int32_t night_artwork, backlight_on;
        double night, backlit;  // what elements 2 and 3 return: -1 hides
    } cases[] = {
        {0, 0, -1, -1},
        {0, 1, -1, 1},
        {1, 0, 1, -1},
        {1, 1, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "night " << c.night_artwork << " backlight " << c.backlight_on);
        Panel().night_artwork = c.night_artwork;
        Panel().backlight_on = c.backlight_on;
        EXPECT_EQ(draw(2), c.night);
        EXPECT_EQ(draw(3), c.backlit);
    }
}

}  // namespace
