// The standby altimeter's two readouts through the real "BALT" records: what they show, and that any
// double the simulator hands them stays within the element's length.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "panel/gauge_registry.h"
#include "tests/support/element_tree.h"
#include "tests/support/gauge_driver.h"

namespace {

constexpr int kInchesElement = 1;
constexpr int kHectopascalsElement = 2;

// Runs element n's callback with its source at `value` into a buffer of its maximum length + 1 bytes
// followed by guard bytes, and returns what it shows.
std::string Show(int n, double value) {
    SCOPED_TRACE(testing::Message() << "element " << n << " for " << value);
    GaugeDriver driver(balt_gauge);
    EXPECT_EQ(driver.elements.at(n)->kind, kElementString);
    driver.SetSource(n, value);
    return driver.Text(n);
}

TEST(StandbyReadouts, InchesShowTwoDecimalsAndHectopascalsTheirFirstFourCharacters) {
    struct Case {
        int element;
        double value;
        const char* shown;
    };
    for (const Case& c : {Case{kInchesElement, 29.92, "29.92"}, Case{kInchesElement, 30.005, "30.00"},
                          Case{kInchesElement, 28.1, "28.10"}, Case{kHectopascalsElement, 1013.25, "1013"},
                          Case{kHectopascalsElement, 998.6, "998."}, Case{kHectopascalsElement, 1050, "1050"}}) {
        EXPECT_EQ(Show(c.element, c.value), c.shown) << c.value;
    }
}

TEST(StandbyReadouts, AnyDoubleStaysWithinTheReadout) {
    const double values[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(), 1e300, -1e300,
                             std::numeric_limits<double>::denorm_min(), -0.0, 4294967296.5};
    for (int element : {kInchesElement, kHectopascalsElement}) {
        for (double value : values) Show(element, value);
    }
}

}  // namespace
