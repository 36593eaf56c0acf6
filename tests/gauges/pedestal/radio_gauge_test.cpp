// The "RADIO" gauge driven through its real records: each figure evaluated through the host and
// written into the element's own buffer, the lights from their sources, and a callback that does
// nothing for any service code.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "gauges/pedestal/radio_definition.h"
#include "gauges/pedestal/radio_elements.h"
#include "state/panel_state.h"
#include "tests/support/element_tree.h"
#include "tests/support/fake_panel.h"
#include "tests/support/gauge_driver.h"

namespace {

using ::testing::IsEmpty;

// Draws the elements of radio_gauge one at a time and checks both the number each returns and the
// text it leaves behind. Values reach an element by two routes: the frequency and code windows
// evaluate an expression that the fake panel answers from its expressions map, while course,
// radials and lights read a source set through the driver. The fake also records what was
// evaluated, so a test can prove which route was taken. The last test feeds extreme numbers
// through both routes at once.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

class RadioGauge : public ::testing::Test {
protected:
    // A fatal failure here skips the test body, so the fixed indices up to 21 used below are in
    // range.
    void SetUp() override { ASSERT_EQ(driver.elements.size(), 22u); }

    // Draws element n (numbered as in the table, from 0) through the driver.
    double Draw(int n) { return driver.Draw(n); }
    void SetSource(int n, double value) { driver.SetSource(n, value); }

    // Order matters: members are built top to bottom, so the fake exists before the driver and
    // outlives it, and the two references below bind to a driver that is already constructed.
    // Being references, they show the latest text after each Draw.
    FakePanel fake;
    GaugeDriver driver{radio_gauge};
    std::vector<GaugeElement*>& elements = driver.elements;
    const std::string& shown = driver.shown;
};

TEST_F(RadioGauge, TheCallbackDoesNothingForAnyServiceCode) {
    for (int32_t service : {0, 1, 2, 6, 7, 15, -1}) radio_gauge.gauge_callback(&radio_gauge, service, 0);
    EXPECT_THAT(fake.initialized, IsEmpty());
    EXPECT_THAT(fake.looked_up, IsEmpty());
    EXPECT_THAT(fake.events, IsEmpty());
    EXPECT_THAT(fake.evaluated, IsEmpty());
}

TEST_F(RadioGauge, EachFrequencyWindowShowsItsOwnExpression) {
    struct Case {
        int element;
        const char* expression;
        double value;
        const char* shown;
    };
    // The text truncates and pads while the returned number stays whole: 124850.9 returns
    // unchanged but shows "124850", where rounding would give 124851. Kilohertz COM figures fill
    // six places with spaces, and the transponder code fills four with zeros.
    const Case cases[] = {
        {4, "(A:Com active frequency:1,kilohertz)", 118000, "118000"},
        {5, "(A:Com standby frequency:1,kilohertz)", 121500, "121500"},
        {6, "(A:Com active frequency:2,kilohertz)", 124850.9, "124850"},
        {7, "(A:Com standby frequency:2,kilohertz)", 9000, "  9000"},
        {8, "(A:TRANSPONDER1 CODE, number)", 7, "0007"},
        {9, "(A:Nav active frequency:1,Megahertz)", 110.5, "110.500"},
        {10, "(A:Nav active frequency:2,Megahertz)", 113, "113.000"},
        {11, "(A:Adf active frequency:1,Kilohertz)", 350, "350.0"},
        {21, "(A:Adf active frequency:2,Kilohertz)", 415.5, "415.5"},
    };
    // All expressions are loaded before the first draw and their values all differ, so an element
    // wired to a neighbour's expression returns the wrong number.
    for (const Case& c : cases) fake.expressions[c.expression] = c.value;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        // Without this the list would still hold the earlier elements' expressions, and the check
        // below for exactly one evaluation would fail.
        fake.evaluated.clear();
        SetSource(c.element, 12345);  // only the trigger: the figure comes from the expression
        EXPECT_EQ(Draw(c.element), c.value);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(fake.evaluated, std::vector<std::string>{c.expression});
    }
}

TEST_F(RadioGauge, AnExpressionTheHostCannotEvaluateShowsZero) {
    // No expression is registered in this test. The four elements cover the four text formats,
    // each of which keeps its padding or decimals at zero.
    EXPECT_EQ(Draw(4), 0);
    EXPECT_EQ(shown, "     0");
    EXPECT_EQ(Draw(8), 0);
    EXPECT_EQ(shown, "0000");
    EXPECT_EQ(Draw(9), 0);
    EXPECT_EQ(shown, "0.000");
    EXPECT_EQ(Draw(21), 0);
    EXPECT_EQ(shown, "0.0");
}

TEST_F(RadioGauge, CourseAndRadialsReadTheirSources) {
    struct Case {
        int element;
        double source;
        const char* shown;
        double result;
    };
    // North reads 360, not 0, for element 12. Element 13 maps 65536 units to a full circle: -16384
    // x 360 / 65536 is -90, which wraps to 270. Element 14 with 65535 gives about 359.99, cut to
    // "359".
    const Case cases[] = {
        {12, 0, "360", 360}, {12, 5, "005", 5}, {12, 359.9, "359", 359.9},
        {13, -16384, "270", 270}, {14, 65535, "359", 65535 * 360.0 / 65536}, {14, 65536, "360", 360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "element " << c.element << " source " << c.source);
        SetSource(c.element, c.source);
        // Compares within a few units in the last place, since the scaled angles may round
        // differently from the expected expression.
        EXPECT_DOUBLE_EQ(Draw(c.element), c.result);
        EXPECT_EQ(shown, c.shown);
    }
    EXPECT_THAT(fake.evaluated, IsEmpty());
}

TEST_F(RadioGauge, AudioLightsFollowTheirOwnSources) {
    // L VHF, R VHF, 1 NAV, 2 NAV, MKR, ADF: set one at a time, the others stay dark.
    for (int lit = 15; lit <= 20; ++lit) {
        // Every pass rewrites all six sources, which also puts out the light of the previous pass.
        // A lit light returns 0, its picture index, and a dark one -1.
        for (int n = 15; n <= 20; ++n) SetSource(n, n == lit ? -1 : 0);
        for (int n = 15; n <= 20; ++n) EXPECT_EQ(Draw(n), n == lit ? 0 : -1) << "lit " << lit << " light " << n;
    }
    // Lighting does not matter to them.
    Panel().night_artwork = 1;
    Panel().backlight_on = 1;
    // The last pass left source 19 at 0, so the light has to come on from this value; 1 lights it
    // just as -1 did.
    SetSource(19, 1);
    EXPECT_EQ(Draw(19), 0);
}

TEST_F(RadioGauge, AnyNumberTheSimulatorGivesStaysWithinEveryWindow) {
    const char* expressions[] = {
        "(A:Com active frequency:1,kilohertz)",  "(A:Com standby frequency:1,kilohertz)",
        "(A:Com active frequency:2,kilohertz)",  "(A:Com standby frequency:2,kilohertz)",
        "(A:TRANSPONDER1 CODE, number)",         "(A:Nav active frequency:1,Megahertz)",
        "(A:Nav active frequency:2,Megahertz)",  "(A:Adf active frequency:1,Kilohertz)",
        "(A:Adf active frequency:2,Kilohertz)",
    };
    // Besides NaN and the infinities, 2147483648 and -2147483649 lie one step outside int32_t,
    // where a plain cast from double is undefined behaviour in C++.
    const double values[] = {kNaN, -kNaN, kInf, -kInf, 1e300, -1e300, 4.9e-324, -0.0, 2147483648.0, -2147483649.0};
    for (double v : values) {
        SCOPED_TRACE(testing::Message() << "value " << v);
        for (const char* expression : expressions) fake.expressions[expression] = v;
        for (int n = 0; n < 22; ++n) {
            if (elements[n]->kind == kElementStatic) continue;
            SetSource(n, v);
            const double result = Draw(n);
            // Only the lights have a closed set of results, and it must hold even for NaN.
            if (n >= 15 && n <= 20) {
                EXPECT_TRUE(result == 0 || result == -1) << "light " << n;
            }
        }
    }
}

}  // namespace
