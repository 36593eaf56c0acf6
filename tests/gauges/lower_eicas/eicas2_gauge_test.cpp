// The "EICAS2" gauge driven through its real records: its refresh, the page the display select
// panel's word chooses, the element callbacks on the real elements with the host's expressions and
// clock, the N2 holds it shares with the upper EICAS, and any double the simulator may hand it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "gauges/eicas/eicas_definition.h"
#include "gauges/eicas/secondary_engine_rules.h"
#include "gauges/lower_eicas/eicas2_definition.h"
#include "state/panel_state.h"
#include "tests/support/fake_panel.h"
#include "tests/support/gauge_driver.h"
#include "tests/support/host_hooks_fake.h"

namespace {

using ::testing::IsEmpty;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// The colours hold red in the lowest byte, so 0x00beff is red 255, green 190, blue 0. The values
// are compared whole against what a text element reports after drawing.
constexpr uint32_t kAmber = 0x00beffu;
constexpr uint32_t kNormal = 0xd2d2d2u;

// These strings are the keys of the fake host's expression table, so they have to match the
// gauge's own text character for character, blanks and commas included. A key that differs leaves
// the gauge asking for an expression that has no value.
const char* const kExitOpen[] = {"(A:EXIT OPEN:0,bool)", "(A:EXIT OPEN:1,bool)", "(A:EXIT OPEN:2,bool)",
                                 "(A:EXIT OPEN:3,bool)"};
constexpr const char* kLeftAileron = "(A:AILERON LEFT DEFLECTION PCT, percent)";
constexpr const char* kRightAileron = "(A:AILERON RIGHT DEFLECTION PCT, percent)";
constexpr const char* kAirspeed = "(A:Airspeed select indicated or true,knots)";
constexpr const char* kElevator = "(A:ELEVATOR DEFLECTION PCT, percent)";
constexpr const char* kRudder = "(A:RUDDER DEFLECTION PCT, percent)";
constexpr const char* kRudderTrim = "(A:Rudder Trim Pct, percent)";
constexpr const char* kCrossfeed = "(A:FUEL CROSS FEED, bool)";
const char* const kHydraulicQuantity[] = {"(A:ENG HYDRAULIC QUANTITY:1, percent)",
                                          "(A:ENG HYDRAULIC QUANTITY:2, percent)",
                                          "(A:ENG HYDRAULIC QUANTITY:3, percent)"};

// The members are built in the order declared, so the fake panel and the fake host exist before
// the driver and outlive it. Each test gets a new fixture, but calls within one test share the
// gauge's timers, flags and holds.
class Eicas2Gauge : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests index elements up to 100, so a wrong count is fatal here and keeps the test
        // body from running.
        ASSERT_EQ(lower.elements.size(), 101u);
        lower.Install();
    }
    // The page's run shown, every other element but the frame hidden.
    void ExpectPage(uint32_t first, uint32_t last) {
        EXPECT_FALSE(lower.Hidden(0));
        for (uint32_t i = 1; i < 101; ++i) EXPECT_EQ(lower.Hidden(i), i < first || i > last) << "element " << i;
    }
    FakePanel fake;
    fake_host::ScopedFakeHost host;
    GaugeDriver lower{eicas2_gauge};
};

TEST_F(Eicas2Gauge, RefreshesItsFiveRecordsInOrderAndNothingOnOtherServices) {
    const std::vector<uint32_t> order = {0x2dc, 0x2de, 0x2e0, 0x83, 0xa6};
    EXPECT_EQ(fake.initialized, order);
    lower.RunFrame();
    EXPECT_EQ(fake.looked_up, order);
    fake.looked_up.clear();
    // Page 3 would show 49 to 61 and hide 31, the last element of page 0's run. Finding 31 still
    // shown after service 3 therefore proves that the new page word was not acted on.
    Panel().lower_display_page = 3;
    eicas2_gauge.gauge_callback(&eicas2_gauge, 3, 0);
    EXPECT_THAT(fake.looked_up, IsEmpty());
    EXPECT_FALSE(lower.Hidden(31)) << "another service code does not apply the page";
}

TEST_F(Eicas2Gauge, TheEngPageIsUpFirstAndEachPageValueShowsItsRun) {
    lower.RunFrame();
    ExpectPage(1, 31);
    const uint32_t runs[8][2] = {{1, 31}, {32, 37}, {38, 48}, {49, 61}, {62, 73}, {74, 77}, {78, 87}, {88, 100}};
    // The pages come out of order, so every step has to hide the previous run as well as show its
    // own. The repeated 5 checks that applying the page already up changes nothing.
    for (int32_t page : {5, 5, 2, 7, 0, 1, 3, 4, 6}) {
        SCOPED_TRACE(testing::Message() << "page " << page);
        Panel().lower_display_page = page;
        lower.RunFrame();
        ExpectPage(runs[page][0], runs[page][1]);
    }
}

TEST_F(Eicas2Gauge, APageValueOutsideZeroToSevenLeavesTheLastPageUp) {
    Panel().lower_display_page = 6;
    lower.RunFrame();
    // 8 is the first value past the last page and -1 the first below page 0. Neither may blank the
    // display, so page 6's run, 78 to 87, has to stay.
    for (int32_t page : {9, 8, -1}) {
        Panel().lower_display_page = page;
        lower.RunFrame();
        ExpectPage(78, 87);
    }
}

TEST_F(Eicas2Gauge, AnOpenExitShowsItsPictureAndTakesTheMarksAwayUntilItCloses) {
    lower.SetSource(37, 0);
    fake.expressions[kExitOpen[2]] = 1;
    // Elements 33 to 36 draw exits 0 to 3 and record which are open; 37 draws the marks from those
    // records. The marks must come last, or they would show the state of the previous drawing.
    // Exit 2 is element 33 + 2 = 35.
    for (size_t i = 33; i <= 37; ++i) EXPECT_EQ(lower.Draw(i), i == 35 ? 0 : -1) << "element " << i;
    EXPECT_THAT(fake.evaluated, ::testing::ElementsAre(kExitOpen[0], kExitOpen[1], kExitOpen[2], kExitOpen[3]));
    fake.expressions[kExitOpen[2]] = 0;
    // Clearing the expression alone does not bring the marks back: the exit elements have to be
    // drawn again so that exit 2's record is cleared before 37 reads it.
    for (size_t i = 33; i <= 36; ++i) lower.Draw(i);
    EXPECT_EQ(lower.Draw(37), 0) << "M marks back in the next drawing";
    lower.SetSource(37, 1);
    EXPECT_EQ(lower.Draw(37), 1) << "A marks";
    fake.expressions.clear();
    EXPECT_EQ(lower.Draw(36), -1) << "an expression the host cannot evaluate reads closed";
}

TEST_F(Eicas2Gauge, TheGearDoorBoxesRunOnTheMillisecondClockFromEveryChangeOfTheHandle) {
    auto boxes = [&](uint32_t now_ms, double gear) {
        host->milliseconds = now_ms;
        for (size_t i = 75; i <= 77; ++i) lower.SetSource(i, gear);
        // A braced list is evaluated from left to right, so 75 is drawn first. That drawing steps
        // the timer, and 76 and 77 show what it left behind.
        return std::vector<double>{lower.Draw(75), lower.Draw(76), lower.Draw(77)};
    };
    using V = std::vector<double>;
    EXPECT_EQ(boxes(1000, 0), (V{-1, -1, -1}));
    EXPECT_EQ(boxes(2000, 16383), (V{0, 0, 0})) << "the handle down";
    EXPECT_EQ(boxes(4000, 10000), (V{0, 0, 0})) << "moved again two seconds later";
    EXPECT_EQ(boxes(7100, 10000), (V{0, 0, 0}));
    EXPECT_EQ(boxes(7101, 10000), (V{0, 0, -1})) << "the nose door 3.1 s after the second change";
    // The limits count from the change at 4000 and must be exceeded, not just reached: the nose
    // door goes at 4000 + 3101 = 7101, the left main door at 4000 + 4801 = 8801 and the right main
    // door at 4000 + 5101 = 9101.
    EXPECT_EQ(boxes(8801, 10000), (V{-1, 0, -1}));
    EXPECT_EQ(boxes(9101, 10000), (V{-1, -1, -1}));
}

TEST_F(Eicas2Gauge, TheElectricalPicturesAndBatteryReadouts) {
    for (size_t i : {39, 40, 41, 42, 44}) {
        lower.SetSource(i, 0);
        EXPECT_EQ(lower.Draw(i), -1) << "element " << i;
        lower.SetSource(i, 1);
        EXPECT_EQ(lower.Draw(i), 0) << "element " << i;
    }
    // Unlike the pictures above, element 43 needs two conditions, its own source and the APU
    // running, so the source alone still draws nothing.
    lower.SetSource(43, 1);
    EXPECT_EQ(lower.Draw(43), -1) << "no APU running";
    Panel().apu_running = 1;
    EXPECT_EQ(lower.Draw(43), 0);
    lower.SetSource(45, 28.9);
    lower.SetSource(46, 4);
    EXPECT_EQ(lower.Text(45), "28");
    EXPECT_EQ(lower.Text(46), "04");
    // The readout rule itself yields all three digits for 123. The cut to "12" comes from the
    // element's length, not from the rule.
    lower.SetSource(47, 123);
    EXPECT_EQ(lower.Text(47), "12") << "cut to the element's two characters";
}

TEST_F(Eicas2Gauge, TheFlightControlPageReadsTheHostsSurfacesAndTheGaugesPressures) {
    fake.expressions[kLeftAileron] = 20;
    fake.expressions[kRightAileron] = -15;
    fake.expressions[kAirspeed] = 301;
    fake.expressions[kElevator] = 10;
    fake.expressions[kRudder] = -5;
    // Both outboard ailerons are locked to 0 at 301 kt while the flaperons keep moving. The
    // right-hand surfaces are drawn with the sign reversed, so a deflection of -15 shows as 15.
    EXPECT_EQ(lower.Draw(52), 0) << "the left outboard aileron above 300 kt";
    EXPECT_EQ(lower.Draw(55), 0);
    EXPECT_EQ(lower.Draw(53), 20) << "the flaperons follow";
    EXPECT_EQ(lower.Draw(54), 15);
    fake.expressions[kAirspeed] = 300;
    EXPECT_EQ(lower.Draw(52), 20);
    EXPECT_EQ(lower.Draw(55), 15);
    EXPECT_EQ(lower.Draw(56), -10);
    EXPECT_EQ(lower.Draw(57), -10);
    EXPECT_EQ(lower.Draw(58), -5) << "the rudder, horizontal";
    lower.SetSource(50, 16384);
    EXPECT_EQ(lower.Draw(50), 0);
    // Full trim is 15 units, so 84.67 percent is 12.7 units. The text keeps only the whole units
    // and a fixed ".0", which gives "L12.0" and not "L12.7".
    fake.expressions[kRudderTrim] = -84.66666666666667;
    EXPECT_EQ(lower.Text(60), "L12.0");
    fake.expressions.erase(kRudderTrim);
    EXPECT_EQ(lower.Text(60), " 0.00");
    lower.SetSource(59, -16384);
    EXPECT_EQ(lower.Text(59), " 0.00");
    lower.SetSource(59, 16384);
    EXPECT_EQ(lower.Text(59), "14.00");

    // The pressures are raw record values in which 16384 is one unit. 16383, 0 and 100 are all
    // below it, so the crosses show; raising one system to exactly 16384 is enough to remove them.
    // Each change needs a frame, since that is when the records are looked up.
    fake.variables[0x2dc] = 16383;
    fake.variables[0x2de] = 0;
    fake.variables[0x2e0] = 100;
    lower.RunFrame();
    EXPECT_EQ(lower.Draw(61), 0) << "all three systems lost";
    fake.variables[0x2e0] = 16384;
    lower.RunFrame();
    EXPECT_EQ(lower.Draw(61), -1);
}

TEST_F(Eicas2Gauge, TheFuelPageFollowsTheEngineDrivesTheCrossfeedAndTheApu) {
    lower.SetSource(63, 1);
    lower.SetSource(65, 1);
    fake.variables[0x83] = 1;
    fake.variables[0xa6] = 0;
    fake.expressions[kCrossfeed] = 1;
    lower.RunFrame();
    EXPECT_EQ(lower.Draw(63), 1);
    EXPECT_EQ(lower.Draw(64), 0);
    EXPECT_EQ(lower.Draw(65), 0);
    EXPECT_EQ(lower.Draw(66), -1);
    EXPECT_EQ(lower.Draw(67), 0) << "valves open, only the left engine running";
    fake.variables[0xa6] = 1;
    lower.RunFrame();
    EXPECT_EQ(lower.Draw(67), 1);
    EXPECT_EQ(lower.Draw(68), -1);
    Panel().apu_running = 1;
    EXPECT_EQ(lower.Draw(68), 0);
    // The raw value is scaled by about 0.0067 and cut, not rounded: 10000 gives 66.992, shown as
    // "66.9", and 20000 gives 133.984, shown as "133.9".
    lower.SetSource(69, 10000);
    EXPECT_EQ(lower.Text(69), "66.9");
    lower.SetSource(73, 20000);
    EXPECT_EQ(lower.Text(73), "133.9");
    lower.SetSource(72, -2);
    EXPECT_EQ(lower.Text(72), "-99");
}

TEST_F(Eicas2Gauge, HydraulicPressuresTurnAmberBelow1000PsiEachDrawing) {
    for (size_t i : {82, 83, 84, 92, 93, 94}) {
        SCOPED_TRACE(testing::Message() << "element " << i);
        // One raw count is 144 / 16384 psi. 113766 gives 999.896 and prints as 999, while 113778
        // gives 1000.002 and is the first whole count to reach the limit. Going from low to high
        // on the same element also proves that amber does not stick.
        lower.SetSource(i, 113766);  // 999.9 psi
        EXPECT_EQ(lower.Text(i), " 999");
        EXPECT_EQ(lower.TextColour(i), kAmber);
        lower.SetSource(i, 113778);  // 1000.0 psi
        EXPECT_EQ(lower.Text(i), "1000");
        EXPECT_EQ(lower.TextColour(i), kNormal);
    }
    lower.SetSource(79, 2 * 16384);
    EXPECT_EQ(lower.Draw(79), 0);
}

TEST_F(Eicas2Gauge, QuantitiesApuFiguresAndOxygenReadTheHostAndTheApuSpeed) {
    fake.expressions[kHydraulicQuantity[0]] = 100;
    fake.expressions[kHydraulicQuantity[1]] = 50;
    fake.expressions[kHydraulicQuantity[2]] = 85.5;
    // The elements do not follow the numbering of the systems: 85, 86 and 87 show systems 1, 3 and
    // 2, and 89, 90 and 91 repeat that order. The three different inputs make a swapped pair fail.
    EXPECT_EQ(lower.Text(85), "1.00");
    EXPECT_EQ(lower.Text(86), "0.85") << "system 3";
    EXPECT_EQ(lower.DrawString(87), 0.5) << "system 2, returning what it printed";
    EXPECT_EQ(lower.shown, "0.50");
    EXPECT_EQ(lower.Text(89), "1.00");
    EXPECT_EQ(lower.Text(90), "0.85");
    EXPECT_EQ(lower.Text(91), "0.50");
    // These two are checked before any APU speed is set. Both match an input of 50, the figure fed
    // for system 2: 50 x 0.09 = 4.5 and 50 x 18.5 = 925.
    EXPECT_EQ(lower.Text(99), "4.5");
    EXPECT_EQ(lower.Text(100), " 925");
    Panel().apu_rpm_pct = 100;
    EXPECT_EQ(lower.Text(95), "100.0");
    EXPECT_EQ(lower.Text(96), "315");
    EXPECT_EQ(lower.Text(97), "63");
    EXPECT_EQ(lower.Text(98), "82");
}

// The ENG page steps the upper EICAS's N2 holds: an exceedance seen on either display is held on both.
TEST_F(Eicas2Gauge, TheEngPagesN2HoldsAreTheUpperDisplaysHolds) {
    GaugeDriver upper(eicas_gauge);
    upper.Install();
    fake.variables[0x1] = 100;
    upper.RunFrame();  // the engine display tick
    upper.SetSource(63, 106);
    EXPECT_EQ(upper.Draw(63), -1) << "the upper display sees the right N2 exceed";
    lower.SetSource(5, 104);
    EXPECT_EQ(lower.Draw(5), 0) << "the lower display holds it";
    // Frame -1 is drawn both during an exceedance and after a hold has ended, so the drawings
    // alone cannot tell the two apart. The state is checked directly for that reason.
    EXPECT_EQ(ModuleN2ExceedanceHolds().right.state, ExceedanceHoldState::kHolding);
    upper.SetSource(63, 104);
    EXPECT_EQ(upper.Draw(63), 0) << "and the upper one shows the same hold";

    lower.SetSource(9, 110);
    EXPECT_EQ(lower.Draw(9), -1) << "the lower display sees the left N2 exceed";
    upper.SetSource(67, 90);
    EXPECT_EQ(upper.Draw(67), 0);
    // The tick goes from 100 to 601, which is 501 ticks on and so just past the 500 that a hold
    // lasts.
    fake.variables[0x1] = 601;
    upper.RunFrame();
    EXPECT_EQ(lower.Draw(9), -1) << "500 ticks later the hold has run out on both";
    EXPECT_EQ(ModuleN2ExceedanceHolds().left.state, ExceedanceHoldState::kIdle);
}

TEST_F(Eicas2Gauge, AnyDoubleKeepsEveryTextWithinItsLength) {
    const double bad_inputs[] = {kNaN,
                                 kInfinity,
                                 -kInfinity,
                                 1e300,
                                 -1e300,
                                 std::numeric_limits<double>::denorm_min(),
                                 -std::numeric_limits<double>::denorm_min()};
    for (double value : bad_inputs) {
        SCOPED_TRACE(testing::Message() << "value " << value);
        for (int frame = 0; frame < 3; ++frame) {
            // The middle frame feeds zero, so each value is met both coming from and going back to
            // an ordinary input. Timers, flags and holds are not reset between values, so whatever
            // one leaves behind meets the next.
            const double fed = frame == 1 ? 0.0 : value;
            for (uint32_t id : {0x2dcu, 0x2deu, 0x2e0u, 0x83u, 0xa6u}) fake.variables[id] = fed;
            for (const char* expression : kExitOpen) fake.expressions[expression] = fed;
            for (const char* expression : kHydraulicQuantity) fake.expressions[expression] = fed;
            for (const char* expression :
                 {kLeftAileron, kRightAileron, kAirspeed, kElevator, kRudder, kRudderTrim, kCrossfeed}) {
                fake.expressions[expression] = fed;
            }
            Panel().apu_rpm_pct = fed;
            for (GaugeElement* element : lower.elements) {
                for (ModuleVar* source : EverySource(element)) source->value = fed;
            }
            host->milliseconds += 2000;
            // All eight pages are walked with the same inputs, so every element gets drawn on a
            // page that shows it. The inputs are set before the frame so that the records it looks
            // up already hold them.
            for (int32_t page = 0; page < 8; ++page) {
                Panel().lower_display_page = page;
                lower.RunFrame();
                lower.DrawAll();
            }
        }
    }
}

}  // namespace
