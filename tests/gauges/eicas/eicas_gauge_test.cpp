// The "EICAS", "MC" and "ABK" gauges driven through their real records: the frame update in its
// order, the element callbacks on the real elements, the clicks on the real mouse areas, and any
// double the simulator may hand them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "gauges/eicas/abk_definition.h"
#include "gauges/eicas/eicas_definition.h"
#include "gauges/eicas/eicas_state.h"
#include "gauges/eicas/mc_definition.h"
#include "gauges/eicas/secondary_engine_rules.h"
#include "state/panel_state.h"
#include "tests/support/element_tree.h"
#include "tests/support/fake_panel.h"
#include "tests/support/gauge_driver.h"
#include "tests/support/host_hooks_fake.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The fake panel finds an expression by its text, so this must match what the gauge evaluates
// character for character.
constexpr const char* kLeadingEdgeFlaps = "(A:LEADING EDGE FLAPS LEFT PERCENT,Percent)";
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Drives the real gauge record against a fake panel. Members are built in the order of
// declaration, so the fake is in place before the driver and outlives it.
class EicasGauge : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(eicas.elements.size(), 90u);
        eicas.Install();
    }
    FakePanel fake;
    GaugeDriver eicas{eicas_gauge};
};

TEST_F(EicasGauge, RefreshesItsTenRecordsInOrderThenCopiesTheTickAndTheLeadingEdgeFlaps) {
    // One list serves twice: the records must be initialised in this order and looked up in the
    // same order at each frame update.
    const std::vector<uint32_t> order = {0x1, 0x27e, 0x291, 0x43, 0x145, 0x143, 0x2e7, 0x80, 0x146, 0x147};
    EXPECT_EQ(fake.initialized, order);
    fake.variables[0x1] = 777;
    fake.variables[0x145] = 5000;
    fake.expressions[kLeadingEdgeFlaps] = 50;
    eicas.RunFrame();
    EXPECT_EQ(fake.looked_up, order);
    EXPECT_EQ(Panel().engine_display_tick, 777);
    EXPECT_EQ(Eicas().le_flaps_pct, 50);
    EXPECT_THAT(fake.evaluated, ElementsAre(kLeadingEdgeFlaps));
    EXPECT_EQ(Panel().records.eicas_speedbrake_lever, 5000) << "published for the ground-proximity logic";

    // Without an entry the evaluation fails, but the rest of the frame goes on: the tick still
    // moves to 778 while the flaps stay at 50.
    fake.expressions.clear();
    fake.variables[0x1] = 778;
    eicas.RunFrame();
    EXPECT_EQ(Eicas().le_flaps_pct, 50) << "a failed evaluation keeps the last reading";

    fake.looked_up.clear();
    fake.variables[0x1] = 900;
    // Code 3 is not the frame update, so the tick of 900 is not taken over and 778 remains from
    // the last frame.
    eicas_gauge.gauge_callback(&eicas_gauge, 3, 0);
    EXPECT_THAT(fake.looked_up, IsEmpty()) << "any other service code does nothing";
    EXPECT_EQ(Panel().engine_display_tick, 778);
}

TEST_F(EicasGauge, ThePrimaryPageShowsItsElementsAndTheEgtPointerPartsOfItsBand) {
    eicas.RunFrame();
    for (size_t i = 0; i < 90; ++i) {
        // Elements from 59 on make up the secondary page. 31 and 36 are the third parts of the two
        // EGT pointers, which show only in the higher bands.
        const bool secondary = i >= 59;
        const bool exceedance_part = i == 31 || i == 36;
        EXPECT_EQ(eicas.Hidden(i), secondary || exceedance_part) << "element " << i;
    }
    // The right EGT in the limit band, the left one in the caution band: the exceedance part alone.
    constexpr double kRankinePerCelsius = 1 / 0.5555555555555556;
    // The source is in Rankine: 640 degrees Celsius gives 913.15 * 1.8 = 1643.67, and 620 gives
    // 1607.67 for the left engine.
    eicas.SetSource(32, (640 + 273.15) * kRankinePerCelsius);
    eicas.SetSource(37, (620 + 273.15) * kRankinePerCelsius);
    EXPECT_EQ(eicas.Draw(32), 0) << "the right exceedance picture";
    EXPECT_EQ(eicas.Draw(37), -1);
    EXPECT_FALSE(eicas.Hidden(29)) << "the bands take effect at the next frame update";
    eicas.RunFrame();
    // On both sides the first two parts give way to the third. The icons stay unhidden even with
    // nothing to show, since they leave themselves out by returning -1.
    for (size_t i : {29, 30, 34, 35}) EXPECT_TRUE(eicas.Hidden(i)) << "element " << i;
    for (size_t i : {31, 36, 32, 33, 37, 38}) EXPECT_FALSE(eicas.Hidden(i)) << "element " << i;
}

TEST_F(EicasGauge, TheUpperHalfTogglesThePageAtTheNextFrameUpdate) {
    eicas.RunFrame();
    EXPECT_EQ(eicas.Click(1), 1);
    EXPECT_FALSE(eicas.Hidden(5)) << "not before the next frame update";
    eicas.RunFrame();
    EXPECT_FALSE(eicas.Hidden(0)) << "the frame is never touched";
    // The pages swap as a whole: 1 to 58 go, 59 to 89 come, and the EGT parts go with their page
    // whatever their band.
    for (size_t i = 1; i < 90; ++i) EXPECT_EQ(eicas.Hidden(i), i <= 58) << "element " << i;
    for (size_t i = 5; i <= 13; ++i) EXPECT_TRUE(eicas.Hidden(i)) << "message element " << i;
    eicas.Click(1);
    eicas.RunFrame();
    EXPECT_FALSE(eicas.Hidden(10));
    EXPECT_TRUE(eicas.Hidden(70));
}

TEST_F(EicasGauge, AnyOtherPageValueChangesNothingAndTheToggleTakesItToThePrimaryPage) {
    eicas.RunFrame();
    // No page has the number 2, so the visibility from the frame before stays as it was.
    Eicas().engine_page = 2;
    eicas.RunFrame();
    for (size_t i = 1; i < 90; ++i) EXPECT_EQ(eicas.Hidden(i), i >= 59 || i == 31 || i == 36) << "element " << i;
    eicas.Click(1);
    EXPECT_EQ(Eicas().engine_page, 0);
}

TEST_F(EicasGauge, TheLowerHalfTogglesWindow502AndReturnsTheServicesResult) {
    // 7 differs from the 1 that the page toggle returns, so it can only have come from the window
    // service.
    fake.toggle_result = 7;
    EXPECT_EQ(eicas.Click(2), 7);
    EXPECT_THAT(fake.toggled_windows, ElementsAre(502u));
}

TEST_F(EicasGauge, MessageLinesReadTheGaugesRecords) {
    // No flow on the left engine, the airspeed-low flag set, the speedbrake lever inside its armed
    // range of 4535 to 5533, and the parking brake past 16000.
    fake.variables[0x27e] = 0;
    fake.variables[0x291] = 5000;
    fake.variables[0x43] = 1;
    fake.variables[0x145] = 5000;
    fake.variables[0x143] = 16383;
    eicas.RunFrame();
    EXPECT_EQ(eicas.Text(11), "ENG SHUTDOWN L");
    EXPECT_EQ(eicas.Text(12), "AIRSPEED LOW  ");
    EXPECT_EQ(eicas.Text(13), "              ");
    EXPECT_EQ(Panel().crew_caution_active, 1);
    EXPECT_EQ(eicas.Text(5), "SPEEDBRAKE ARM") << "memo line 1, the bottom line";
    EXPECT_EQ(eicas.Text(6), "PARKING BRAKE ");
    EXPECT_EQ(eicas.Text(9), "              ");
    EXPECT_EQ(eicas.Text(10), "           ");
    // The overspeed flag is the warning line's own source and not one of the ten records, so it is
    // set on the element and needs no new frame.
    eicas.SetSource(10, 1);
    EXPECT_EQ(eicas.DrawString(10), 1) << "the warning line returns its source";
    EXPECT_EQ(eicas.shown, "OVERSPEED     ");
    EXPECT_EQ(Panel().crew_warning_active, 1);
}

TEST_F(EicasGauge, TheSecondaryPagesN2HoldsAreTheModulesTwoHolds) {
    fake.variables[0x1] = 100;
    eicas.RunFrame();
    // While N2 is beyond its limit the hold shows nothing. Once it is back at 100 the hold takes
    // over with picture 0. The left engine never went beyond, so the same 100 shows nothing there.
    eicas.SetSource(63, 106);
    EXPECT_EQ(eicas.Draw(63), -1);
    eicas.SetSource(63, 100);
    EXPECT_EQ(eicas.Draw(63), 0);
    EXPECT_EQ(ModuleN2ExceedanceHolds().right.state, ExceedanceHoldState::kHolding);
    EXPECT_EQ(ModuleN2ExceedanceHolds().left.state, ExceedanceHoldState::kIdle);
    eicas.SetSource(67, 100);
    EXPECT_EQ(eicas.Draw(67), -1);
}

TEST_F(EicasGauge, ReadoutsSetTheirColourOnTheRealElement) {
    eicas.SetSource(25, 1.41);
    EXPECT_EQ(eicas.Text(25), "410");
    // Red is the lowest byte: 0x00beff is red 255, green 190, blue 0. The record starts at 250,
    // 250, 250, so the callback must have written this.
    EXPECT_EQ(As<StringElement>(eicas.elements[25])->text_colour, 0x00beffu);
    eicas.SetSource(26, 1.41);
    EXPECT_EQ(eicas.Text(26), "1");
    eicas.SetSource(23, -5000);
    EXPECT_EQ(eicas.Text(23), "REV");
    EXPECT_EQ(As<StringElement>(eicas.elements[23])->text_colour, 0x00ff00u);
}

// NaN fails every ordered comparison, the infinities and 1e300 fit no integer type, and the
// denormals are not zero although they nearly vanish in arithmetic.
const double kBadInputs[] = {kNaN, kInfinity, -kInfinity, 1e300, -1e300, std::numeric_limits<double>::denorm_min(),
                             -std::numeric_limits<double>::denorm_min()};

// Every record the gauge reads and every element source, at one bad value, over a few frames so
// the holds and latches move too.
void FeedEverywhere(FakePanel& fake, GaugeDriver& gauge, double value) {
    // The ten records of the EICAS gauge and the three more that the ABK gauge reads, so one
    // helper serves both.
    for (uint32_t id : {0x1u, 0x27eu, 0x291u, 0x43u, 0x145u, 0x143u, 0x2e7u, 0x80u, 0x146u, 0x147u, 0x149u, 0x3cu,
                        0x340u}) {
        fake.variables[id] = value;
    }
    fake.expressions[kLeadingEdgeFlaps] = value;
    for (GaugeElement* element : gauge.elements) {
        for (ModuleVar* source : EverySource(element)) source->value = value;
    }
}

TEST_F(EicasGauge, AnyDoubleKeepsEveryTextWithinItsLength) {
    for (double value : kBadInputs) {
        SCOPED_TRACE(testing::Message() << "value " << value);
        for (int frame = 0; frame < 3; ++frame) {
            // Zeros in the middle frame take the state from bad to ordinary and back, so a hold or
            // latch set by the first frame can also let go.
            FeedEverywhere(fake, eicas, frame == 1 ? 0.0 : value);
            eicas.RunFrame();
            eicas.DrawAll();
        }
    }
}

TEST(McGauge, LightsThroughTheirRecordsAndTheAcknowledgeAreas) {
    FakePanel fake;
    GaugeDriver mc(mc_gauge);
    ASSERT_EQ(mc.elements.size(), 6u);
    // No frame update runs in this test: the lights follow the panel words at each drawing.
    Panel().crew_warning_active = 1;
    EXPECT_EQ(mc.Draw(4), 1) << "WARNING, unlit panel";
    EXPECT_EQ(mc.Draw(5), -1);
    Panel().backlight_on = 1;
    EXPECT_EQ(mc.Draw(4), -1);
    EXPECT_EQ(mc.Draw(5), 1) << "WARNING, backlit panel";
    EXPECT_EQ(mc.Click(2), 1) << "the warning acknowledge area";
    EXPECT_EQ(mc.Draw(5), -1);

    // The backlight is still on from above, so the caution appears on element 3 and element 2
    // stays dark.
    Panel().gpws_gs_alert = 1;
    EXPECT_EQ(mc.Draw(3), 1) << "CAUTION from the glideslope alert, backlit panel";
    EXPECT_EQ(mc.Draw(2), -1);
    EXPECT_EQ(mc.Click(1), 1) << "the caution acknowledge area";
    EXPECT_EQ(mc.Draw(2), -1);
    EXPECT_EQ(mc.Draw(3), -1);
}

class AbkGauge : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(abk.elements.size(), 6u);
        abk.Install();
    }
    // The host delivers the switch as a 32-bit integer in the first four bytes of the value field.
    void SetSwitch(int32_t position) {
        for (size_t i : {3, 4, 5}) {
            ModuleVar* source = SourceRecord(abk.elements[i]);
            // Clearing first removes the upper four bytes of an earlier value. On a little-endian
            // machine the integer 4 stored here is a double of about 2e-323, so reading the field
            // as a double would give practically zero.
            std::memset(&source->value, 0, sizeof source->value);
            std::memcpy(&source->value, &position, sizeof position);
        }
    }
    FakePanel fake;
    fake_host::ScopedFakeHost host;
    GaugeDriver abk{abk_gauge};
};

TEST_F(AbkGauge, KnobsReadTheSwitchAsAnIntegerAndOnlyOneOfDayAndNightShows) {
    EXPECT_EQ(fake.initialized, (std::vector<uint32_t>{0x2e7, 0x149, 0x3c, 0x340}));
    SetSwitch(4);
    EXPECT_EQ(abk.Draw(3), 4) << "day knob";
    EXPECT_EQ(abk.Draw(4), -1);
    EXPECT_EQ(abk.Draw(5), -1) << "no backlight";
    EXPECT_EQ(Panel().autobrake_selector, 4);
    Panel().night_artwork = 1;
    Panel().backlight_on = 1;
    SetSwitch(6);
    EXPECT_EQ(abk.Draw(3), -1);
    EXPECT_EQ(abk.Draw(4), 6) << "night knob";
    EXPECT_EQ(abk.Draw(5), 6) << "backlight knob";
    EXPECT_EQ(Panel().autobrake_selector, 6);
    SetSwitch(9);
    EXPECT_EQ(abk.Draw(4), -1);
    EXPECT_EQ(Panel().autobrake_selector, 6) << "an unknown position changes nothing";
}

TEST_F(AbkGauge, TheLandingDisarmSendsTheSwitchToOffAndShowsDisarmFor3000Ms) {
    SetSwitch(4);
    // Drawing the knob carries the switch into the panel's selector, which SetSwitch alone does
    // not do, so it comes before the frame update.
    abk.Draw(3);
    fake.variables[0x149] = 16383;
    fake.variables[0x3c] = 0;
    // The record is in metres per second: 70 is about 136 kt.
    fake.variables[0x340] = 70;
    abk.RunFrame();
    EXPECT_EQ(fake.looked_up, (std::vector<uint32_t>{0x2e7, 0x149, 0x3c, 0x340}));
    EXPECT_EQ(Panel().autobrake_state, 1);
    fake.variables[0x3c] = 1;
    fake.variables[0x340] = 10;  // 19.4 kt
    host->milliseconds = 50000;
    abk.RunFrame();
    EXPECT_THAT(fake.events, ElementsAre(SentEvent{0x104a3, 1}));
    // The fake notes the event but moves no switch, so the test puts it to OFF itself.
    SetSwitch(1);
    EXPECT_EQ(abk.Draw(3), 7) << "DISARM";
    // 3001 ms after the disarm at 50000, just past the 3000 ms.
    host->milliseconds = 53001;
    abk.RunFrame();
    EXPECT_EQ(Panel().autobrake_state, 0);
    EXPECT_EQ(abk.Draw(3), 1);
}

TEST_F(AbkGauge, AnyDoubleInItsRecordsIsHarmless) {
    for (double value : kBadInputs) {
        SCOPED_TRACE(testing::Message() << "value " << value);
        FeedEverywhere(fake, abk, value);
        abk.RunFrame();
        // The knobs take the first four bytes as an integer, so on a little-endian machine
        // infinity reads as 0 and the smallest denormal as 1. Whatever comes out, the selector
        // must stay within 0 to 6.
        abk.DrawAll();
        EXPECT_GE(Panel().autobrake_selector, 0);
        EXPECT_LE(Panel().autobrake_selector, 6);
    }
}

}  // namespace
