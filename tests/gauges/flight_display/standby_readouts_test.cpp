// The standby altimeter's two readouts through the real "BALT" records: what they show, and that any
// double the simulator hands them stays within the element's length.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "panel/gauge_registry.h"
#include "tests/support/element_tree.h"

namespace {

constexpr int kInchesElement = 1;
constexpr int kHectopascalsElement = 2;

// Runs element n's callback with its source at `value` into a buffer of its maximum length + 1 bytes
// followed by guard bytes, and returns what it shows.
std::string Show(int n, double value) {
    std::vector<GaugeElement*> elements = ElementsInOrder(balt_gauge);
    StringElement* text = As<StringElement>(elements.at(n));
    char buffer[128];
    std::memset(buffer, '#', sizeof buffer);
    std::memset(buffer, 0, text->maximum_length + 1);
    text->sources[0].value = value;
    text->text_buffer = buffer;
    text->callback(elements[n]);
    text->text_buffer = nullptr;
    for (size_t i = text->maximum_length + 1; i < sizeof buffer; ++i) {
        EXPECT_EQ(buffer[i], '#') << "element " << n << " wrote past its buffer for " << value;
    }
    std::string shown(buffer, strnlen(buffer, text->maximum_length + 1));
    EXPECT_LE(shown.size(), text->maximum_length) << "element " << n << ": no terminator for " << value;
    return shown;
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
