// The "GS" gauge: its definition against the tables, and the gauge driven through its real records
// (the areas' handlers, the pictures, the state code from the gauge callback).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "gauges/flight_display/gs_elements.h"
#include "gauges/flight_display/gs_gauge.h"
#include "gauges/flight_display/gs_mouse.h"
#include "gauges/flight_display/gs_state.h"
#include "panel/gauge_registry.h"
#include "module/lighting_callbacks.h"
#include "state/panel_state.h"
#include "tests/support/definition_check.h"
#include "tests/support/element_tree.h"
#include "tests/support/fake_panel.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Short names keep the tables below in columns.
constexpr uint32_t S = kElementStatic, I = kElementIcon;
constexpr int kNo = kNoFailureList;
constexpr uint32_t kStep = 0x20200000, kClick = 0x20000000;

// clang-format off
const ExpectedElement kElements[] = {
    //  #  kind bitmap x    y    flags   fail source
    {0,  S, 4352,  0,   0,   0x3,    kNo, 0},
    {1,  I, 4368,  0,   0,   0x3,    3,   0xa},
    {2,  I, 4608,  0,   0,   0x4003, 3,   0xa},
    {3,  I, 4400,  94,  95,  0x3,    kNo, 0},
    {4,  I, 4640,  94,  95,  0x3,    kNo, 0},
    {5,  I, 4448,  177, 95,  0x3,    kNo, 0},
    {6,  I, 4688,  177, 95,  0x3,    kNo, 0},
    {7,  I, 4480,  31,  100, 0x3,    kNo, 0},
    {8,  I, 4720,  31,  100, 0x3,    kNo, 0},
    {9,  I, 4480,  255, 99,  0x3,    kNo, 0},
    {10, I, 4720,  255, 99,  0x3,    kNo, 0},
    {11, I, 4496,  40,  30,  0x3,    kNo, 0},
    {12, I, 4736,  40,  30,  0x3,    kNo, 0},
};

// An area has either an event or a handler. Areas 6 and 7 carry an event and a null handler, so
// they must not be passed to Click, which calls the handler without a check.
const ExpectedArea kAreas[] = {
    //  #  x    y    w   h   cur flags   event    handler
    {1,  29,  1,   61, 28, 5, kClick, 0,       MinimumsReferenceClick},
    {2,  49,  37,  24, 28, 5, kClick, 0,       MinimumsResetClick},
    {3,  13,  33,  34, 38, 2, kStep,  0,       MinimumsDownClick},
    {4,  75,  33,  34, 38, 1, kStep,  0,       MinimumsUpClick},
    {5,  222, 5,   88, 27, 5, kClick, 0,       BaroStdClick},
    {6,  222, 33,  35, 55, 2, kStep,  0x1015c, nullptr},
    {7,  258, 33,  35, 55, 1, kStep,  0x1015b, nullptr},
    {8,  100, 102, 28, 30, 5, kClick, 0,       CtrClick},
    {9,  74,  85,  25, 58, 2, kClick, 0,       ModeSelectorLeftClick},
    {10, 129, 85,  25, 58, 1, kClick, 0,       ModeSelectorRightClick},
    {11, 60,  151, 40, 30, 5, kClick, 0,       NdbButtonClick},
    {12, 109, 151, 40, 30, 5, kClick, 0,       WptButtonClick},
    {13, 158, 151, 40, 30, 5, kClick, 0,       ArptButtonClick},
    {14, 206, 151, 40, 30, 5, kClick, 0,       VorButtonClick},
    {15, 161, 72,  37, 72, 2, kClick, 0,       RangeSelectorLeftClick},
    {16, 199, 72,  37, 72, 1, kClick, 0,       RangeSelectorRightClick},
    {17, 18,  83,  49, 30, 2, kClick, 0,       LeftSwitchUpClick},
    {18, 18,  114, 49, 30, 1, kClick, 0,       LeftSwitchDownClick},
    {19, 249, 83,  49, 30, 2, kClick, 0,       RightSwitchUpClick},
    {20, 249, 114, 49, 30, 1, kClick, 0,       RightSwitchDownClick},
};

// The columns are the element, its number of pictures and its callback. The count is the highest
// selection plus one: the range runs from 0 to 7 and has 8. Element 0 is static and so has no row.
const ExpectedIcon kIcons[] = {
    {1, 1, OverheadNightArtwork},   {2, 1, LitWhenBacklight},
    {3, 3, ModeSelectorDay},        {4, 3, ModeSelectorNight},      {5, 8, RangeSelectorDay},
    {6, 8, RangeSelectorNight},     {7, 3, LeftSourceSwitchDay},    {8, 3, LeftSourceSwitchNight},
    {9, 3, RightSourceSwitchDay},   {10, 3, RightSourceSwitchNight}, {11, 2, MinimumsReferenceDay},
    {12, 2, MinimumsReferenceNight},
};
// clang-format on

class GsGauge : public ::testing::Test {
protected:
    // Runs before each test. The size is asserted first because Draw indexes the list unchecked,
    // and a fatal failure here keeps the test body from running. Service code 2 then installs the
    // gauge, but no frame has run yet, so the start code is still unsent when a test begins.
    void SetUp() override {
        elements = ElementsInOrder(gs_gauge);
        ASSERT_EQ(elements.size(), 13u);
        gs_gauge.gauge_callback(&gs_gauge, 2, 0);
    }
    // Service code 6 is the one on which the gauge compares its state code and sends it if
    // changed. After a click, a test must call this before it looks for the code.
    void RunFrame() { gs_gauge.gauge_callback(&gs_gauge, 6, 0); }
    int32_t Click(int area) {
        const ClickPoint point{1, 1};
        // Areas are numbered from 1 as in the table, while the list starts at 0. The handler is
        // called directly, so the area's rectangle and cursor play no part.
        return ChildAreas(gs_gauge)[area - 1]->handler(&point, kClick);
    }
    // Returns the picture number the element would show, or -1 when it is hidden. Only icon
    // elements may be asked for, so element 0 is not a valid argument.
    double Draw(int element) { return As<IconElement>(elements[element])->callback(elements[element]); }

    FakePanel fake;
    std::vector<GaugeElement*> elements;
};

TEST_F(GsGauge, DefinitionMatchesTheTables) {
    EXPECT_STREQ(gs_gauge.name, "GS");
    EXPECT_EQ(gs_gauge.default_width, 313u);
    EXPECT_EQ(gs_gauge.gauge_callback, &GsGaugeCallback);
    // In the element table the day and night icons of one control share a position and have
    // bitmaps 240 apart, such as 4400 and 4640 at 94, 95. Moving a control therefore means
    // changing both rows.
    ExpectElementTable(gs_gauge, kElements);
    ExpectMouseAreaTable(gs_gauge, kAreas);
    ExpectIconTable(gs_gauge, kIcons);
}

TEST_F(GsGauge, InstallationTouchesNothingAndEveryFrameSendsAChangedCodeOnce) {
    // SetUp has already installed the gauge, so these two checks show that installing alone
    // initializes and sends nothing.
    EXPECT_THAT(fake.initialized, IsEmpty());
    EXPECT_THAT(fake.events, IsEmpty());
    RunFrame();
    // The second frame finds the same code and must stay silent; the list at the end holds 12100
    // once.
    RunFrame();
    gs_gauge.gauge_callback(&gs_gauge, 3, 0);  // other service codes do nothing
    EXPECT_THAT(fake.looked_up, IsEmpty());
    EXPECT_EQ(Click(11), 1);  // NDB
    // The NDB click has changed the code, but service code 3 must not send it. 22100 goes out with
    // the frame after it.
    gs_gauge.gauge_callback(&gs_gauge, 3, 0);
    RunFrame();
    EXPECT_EQ(Click(12), 1);  // WPT
    RunFrame();
    RunFrame();
    EXPECT_THAT(fake.events, ElementsAre(SentEvent{0x1032e, 12100}, SentEvent{0x1032e, 22100}, SentEvent{0x1032e, 2100}));
}

TEST_F(GsGauge, EveryAreaChangesItsSelection) {
    struct Case {
        int area;
        int32_t code;  // the state code the next frame sends
    };
    // The first frame sends the start code 12100. It is cleared away so that the list holds only
    // what the clicks cause.
    RunFrame();
    fake.events.clear();
    // The rows build on each other: each click starts from the selections the earlier ones left,
    // so a row cannot be moved or removed without working out the codes after it. Range left, for
    // example, takes 12100 to 12000 in the tens of the selectors' third digit from the right, and
    // the repeat stays at 12000.
    const Case cases[] = {
        {8, 112100},   // CTR
        {8, 12100},
        {9, 11100},    // mode selector left: VOR
        {10, 12100},   // right: MAP
        {10, 12100},   // at most 2: nothing new
        {14, 32100},   // VOR button
        {13, 12100},   // ARPT button
        {16, 12200},   // range right
        {15, 12100},   // range left
        {15, 12000},
        {15, 12000},   // not below 0: nothing new
        {18, 12010},   // left switch down: OFF
        {18, 12020},   // ADF L
        {17, 12010},
        {20, 12011},   // right switch down
        {19, 12010},
    };
    // Follows the last code sent. A click at the end of a selector's travel gives the same code
    // again and adds no expected event, as with the second click on area 10.
    int32_t last = 12100;
    std::vector<SentEvent> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        EXPECT_EQ(Click(c.area), 1);
        RunFrame();
        if (c.code != last) expected.push_back({0x1032e, static_cast<uint32_t>(c.code)});
        last = c.code;
    }
    // Comparing the whole list at once also catches an extra event from a click that should have
    // changed nothing.
    EXPECT_EQ(fake.events, expected);
}

// No frame is run in this test, so the state code never goes out and the event list holds only
// what the handlers send themselves.
TEST_F(GsGauge, MinimumsAreasAndStd) {
    EXPECT_EQ(Click(4), 1);
    EXPECT_EQ(Panel().mins_value, 205);
    EXPECT_EQ(Click(3), 1);
    EXPECT_EQ(Click(3), 1);
    // One step up and two down from 200: 205, 200, 195.
    EXPECT_EQ(Panel().mins_value, 195);
    EXPECT_EQ(Click(1), 1);  // BARO
    EXPECT_EQ(Panel().mins_baro, 1);
    EXPECT_EQ(Panel().mins_value, 1000);
    EXPECT_EQ(Click(4), 1);
    // The same area now steps by 10, because its step follows the reference chosen by area 1.
    EXPECT_EQ(Panel().mins_value, 1010);
    EXPECT_EQ(Click(1), 1);  // back to RADIO: 200 whatever the earlier setting
    EXPECT_EQ(Panel().mins_value, 200);
    EXPECT_EQ(Click(2), 1);  // RST
    EXPECT_EQ(Panel().mins_shown, 1);
    EXPECT_EQ(Click(5), 1);  // STD
    EXPECT_EQ(Click(5), 1);
    EXPECT_EQ(Panel().baro_std, 0);
    EXPECT_THAT(fake.events, ElementsAre(SentEvent{0x101f8, 16213}));
}

TEST_F(GsGauge, SelectorsShowInDayOrNightArtworkNeverBoth) {
    Panel().efis_range_sel = 5;
    EfisPanel().efis_left_source = 2;
    Panel().mins_baro = 1;
    struct Pair {
        int day, night;
        double picture;
    };
    // Each row is a day element, its night twin and the picture expected. The mode's 2 and the
    // right source's 0 are start values; the range's 5, the left source's 2 and the reference's 1
    // are set above.
    const Pair pairs[] = {{3, 4, 2}, {5, 6, 5}, {7, 8, 2}, {9, 10, 0}, {11, 12, 1}};
    for (int night = 0; night <= 1; ++night) {
        Panel().night_artwork = night;
        for (const Pair& pair : pairs) {
            SCOPED_TRACE(testing::Message() << "night " << night << " element " << pair.day);
            // One of the two must give -1 in either lighting. If both gave a picture they would be
            // drawn over each other at the same place, and if neither did the control would
            // vanish.
            EXPECT_EQ(Draw(pair.day), night ? -1 : pair.picture);
            EXPECT_EQ(Draw(pair.night), night ? pair.picture : -1);
        }
    }
}

}  // namespace
