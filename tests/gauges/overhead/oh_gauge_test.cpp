// The "OH" gauge driven through its real records: the look-up order, the six steps in their order,
// the timers on the module's millisecond clock, and clicks on the real mouse areas.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "gauges/overhead/oh_definition.h"
#include "gauges/overhead/oh_state.h"
#include "state/panel_state.h"
#include "tests/support/element_tree.h"
#include "tests/support/fake_panel.h"
#include "tests/support/host_hooks_fake.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

const std::vector<uint32_t> kRecordOrder = {0x83, 0xa6, 0xd, 0xa, 0x2dc, 0x2de, 0x2e0, 0x2f2, 0xd, 0x373, 0x374, 0x389};

class OhGauge : public ::testing::Test {
protected:
    void SetUp() override {
        elements = ElementsInOrder(oh_gauge);
        areas = ChildAreas(oh_gauge);
        ASSERT_EQ(areas.size(), 44u);
        // The anti-ice inputs agree with the selectors' AUTO start, so no event comes of them.
        fake.variables[0xd] = 1;
    }
    void Install() { oh_gauge.gauge_callback(&oh_gauge, 2, 0); }
    void Frame(uint32_t now_ms) {
        host->milliseconds = now_ms;
        oh_gauge.gauge_callback(&oh_gauge, 6, 0);
    }
    // Areas numbered from 1 as the table numbers them.
    int32_t Click(int area) {
        const ClickPoint point{1, 1};
        return areas[area - 1]->handler(&point, 0x20000000);
    }
    double Draw(int n) { return As<IconElement>(elements[n])->callback(elements[n]); }

    fake_host::ScopedFakeHost host;
    FakePanel fake;
    std::vector<GaugeElement*> elements;
    std::vector<const MouseArea*> areas;
};

TEST_F(OhGauge, InstallInitialisesTheTwelveRecordsAndAFrameLooksThemUpThenReadsTheSimulator) {
    Install();
    EXPECT_THAT(fake.initialized, ElementsAreArray(kRecordOrder));
    EXPECT_THAT(fake.looked_up, IsEmpty());
    EXPECT_THAT(fake.evaluated, IsEmpty());
    Frame(0);
    EXPECT_THAT(fake.looked_up, ElementsAreArray(kRecordOrder));
    EXPECT_THAT(fake.evaluated, ElementsAre("(A:APU PCT RPM, percent)", "(A:Hydraulic Switch:1, bool)",
                                            "(A:Hydraulic Switch:2, bool)", "(A:Hydraulic Switch:3, bool)"));
}

TEST_F(OhGauge, OtherServiceCodesDoNothing) {
    Panel().apu_selector = 2;
    for (int32_t service : {0, 1, 3, 4, 5, 7, 8, 10, -1}) oh_gauge.gauge_callback(&oh_gauge, service, 0);
    EXPECT_THAT(fake.initialized, IsEmpty());
    EXPECT_THAT(fake.looked_up, IsEmpty());
    EXPECT_THAT(fake.events, IsEmpty());
}

TEST_F(OhGauge, TheStepsRunInTheirOrderWithinOneFrame) {
    Panel().apu_selector = 2;                    // APU: the start
    fake.variables[0x2f2] = 28;                  // hydraulics: the centre pumps want their switch on
    Overhead().controls.l_start_selector = 0;    // engine start: the left start
    fake.variables[0xd] = 0;                     // anti-ice: the wing selector at AUTO wants input X
    Panel().records.ap_on_ground = 1;            // external power and the signs read the "AP" records
    Frame(1000);
    EXPECT_THAT(fake.events, ElementsAre(SentEvent{0x10490, 1}, SentEvent{0x10498, 3}, SentEvent{0x1018c, 1},
                                         SentEvent{0x10218, 1}));
    EXPECT_EQ(Panel().ext_power_primary_lit, 1);
    EXPECT_EQ(Panel().no_smoking_sign, 1);
    EXPECT_EQ(Panel().seat_belt_sign, 1);
}

TEST_F(OhGauge, TheApuKnobOnTheModulesClock) {
    Install();
    Frame(0);
    EXPECT_EQ(Click(6), 1);  // OFF -> ON
    Frame(10000);
    EXPECT_EQ(Click(6), 1);  // ON -> START within three seconds
    Frame(12000);
    EXPECT_THAT(fake.events, ElementsAre(SentEvent{0x10490, 1}));
    fake.expressions["(A:APU PCT RPM, percent)"] = 50;
    Frame(17000);
    EXPECT_EQ(Panel().apu_selector, 2);
    EXPECT_EQ(Panel().apu_running, 1);
    EXPECT_EQ(Panel().apu_rpm_pct, 50);
    Frame(17001);
    EXPECT_EQ(Panel().apu_selector, 1);
    // A reading the simulator stops giving keeps its last value.
    fake.expressions.clear();
    Frame(18000);
    EXPECT_EQ(Panel().apu_rpm_pct, 50);
    EXPECT_EQ(Click(5), 1);  // ON -> OFF: the stop
    EXPECT_THAT(fake.events, ElementsAre(SentEvent{0x10490, 1}, SentEvent{0x10491, 1}));
    EXPECT_EQ(Panel().apu_selector, 0);
    EXPECT_EQ(Click(5), 1);  // nothing more at OFF
    EXPECT_EQ(fake.events.size(), 2u);
}

TEST_F(OhGauge, TheSecondaryExternalPowerLightOnTheModulesClock) {
    Panel().records.ap_on_ground = 1;
    Frame(300);
    Frame(20300);
    EXPECT_EQ(Panel().ext_power_secondary_lit, 0);
    Frame(20301);
    EXPECT_EQ(Panel().ext_power_secondary_lit, 1);
    fake.variables[0xa6] = 1;  // the right engine starts
    Frame(20400);
    EXPECT_EQ(Panel().ext_power_primary_lit, 0);
    EXPECT_EQ(Panel().ext_power_secondary_lit, 0);
}

TEST_F(OhGauge, ThePumpSequencersSeeTheEngineAsTheFaultLightLastDrewIt) {
    fake.variables[0x83] = 1;
    Frame(0);
    EXPECT_THAT(fake.events, IsEmpty());  // not yet drawn: the copy still says stopped
    As<IconElement>(elements[26])->source.value = 1;  // the host refreshes the light's source, 0x83
    Draw(26);
    Frame(55);
    EXPECT_THAT(fake.events, ElementsAre(SentEvent{0x10498, 1}));
}

TEST_F(OhGauge, EachSelectorAreaStepsItsOwnWord) {
    struct Case {
        int down, up;
        OverheadSelector selector;
        uint32_t start;
    };
    using enum OverheadSelector;
    const Case cases[] = {
        {7, 8, kLeftElecPump, 1},      {9, 10, kRightElecPump, 1},  {12, 13, kCentreAirPumps, 1},
        {14, 15, kNoSmoking, 1},       {16, 17, kSeatBelts, 1},     {18, 19, kLeftStart, 1},
        {20, 21, kRightStart, 1},      {28, 29, kWingAntiIce, 1},   {30, 31, kLeftEngineAntiIce, 1},
        {32, 33, kRightEngineAntiIce, 1}, {5, 6, kApu, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "areas " << c.down << " and " << c.up);
        const OverheadControls before = Overhead().controls;
        const auto word = [&] { return SelectorWord(Panel().apu_selector, Overhead().controls, c.selector); };
        EXPECT_EQ(word(), c.start);
        const uint32_t ups = 2 - c.start;
        for (uint32_t i = 0; i < ups + 2; ++i) EXPECT_EQ(Click(c.up), 1);
        EXPECT_EQ(word(), 2u);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Click(c.down), 1);
        EXPECT_EQ(word(), 0u);
        for (uint32_t i = 0; i < c.start; ++i) Click(c.up);
        EXPECT_EQ(word(), c.start);
        // No other word moved.
        const OverheadControls& after = Overhead().controls;
        EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
    }
    // Only the APU knob's left half sends anything itself: the one stop, ON to OFF.
    EXPECT_THAT(fake.events, ElementsAre(SentEvent{0x10491, 1}));
}

TEST_F(OhGauge, EachPushButtonAreaTogglesItsOwnSwitch) {
    struct Case {
        int area;
        uint32_t OverheadControls::* word;
    };
    const Case cases[] = {{11, &OverheadControls::c_elec_pumps_on}, {34, &OverheadControls::l_pack_on},
                          {35, &OverheadControls::r_pack_on}, {36, &OverheadControls::apu_bleed_on}};
    for (const Case& c : cases) {
        EXPECT_EQ(Click(c.area), 1);
        EXPECT_EQ(Overhead().controls.*c.word, 0u) << c.area;
        EXPECT_EQ(Click(c.area), 1);
        EXPECT_EQ(Overhead().controls.*c.word, 1u) << c.area;
    }
    Click(34);
    const OverheadControls& controls = Overhead().controls;
    EXPECT_EQ(controls.l_pack_on, 0u);
    EXPECT_EQ(controls.r_pack_on + controls.apu_bleed_on + controls.c_elec_pumps_on, 3u);
}

}  // namespace
