/*
 * Checks the number conversions and the element text writer at their edges: doubles beyond the
 * 32-bit range, negative event values, a clock that wrapped and a text longer than its element
 * allows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "module/element_text.h"
#include "module/numbers.h"

namespace {

TEST(TruncateToInt32, TruncatesTowardZeroWithDefinedResultsOutOfRange) {
    struct Case {
        double value;
        int32_t expected;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // A plain cast of an out-of-range double or NaN is undefined in C++, so these rows pin the
    // results: the nearest limit, or 0 for NaN.
    const Case cases[] = {
        {0.0, 0},           {-0.0, 0},           {78.5, 78},          {-78.5, -78},
        {0.999, 0},         {-0.999, 0},         {2147483647.0, INT32_MAX}, {2147483647.9, INT32_MAX},
        {1e12, INT32_MAX},  {inf, INT32_MAX},    {-2147483648.0, INT32_MIN}, {-2147483648.9, INT32_MIN},
        {-1e12, INT32_MIN}, {-inf, INT32_MIN},   {std::nan(""), 0},   {2147483646.5, 2147483646},
    };
    for (const Case& c : cases) EXPECT_EQ(TruncateToInt32(c.value), c.expected) << c.value;
}

TEST(EventValue, NegativeValuesTravelAsTwosComplement) {
    EXPECT_EQ(EventValue(-500.0), 0xFFFFFE0Cu);
    EXPECT_EQ(EventValue(-0.7), 0u);
    EXPECT_EQ(EventValue(139.9), 139u);
}

TEST(ElapsedMilliseconds, SurvivesTheClockWrap) {
    // The current time comes first. 256 ms run up to the wrap and 100 after it, making 356.
    EXPECT_EQ(ElapsedMilliseconds(100u, 0xFFFFFF00u), 356u);
    EXPECT_EQ(ElapsedMilliseconds(5000u, 2000u), 3000u);
}

TEST(WriteElementText, NeverWritesPastTheMaximumLength) {
    StringElement element{};
    char buffer[8];
    std::memset(buffer, '#', sizeof buffer);
    element.text_buffer = buffer;
    // The maximum excludes the terminator: five characters, then the null at index 5, leaving 6
    // and 7 untouched.
    element.maximum_length = 5;
    WriteElementText(&element, "%05d", -123456);
    EXPECT_STREQ(buffer, "-1234");
    EXPECT_EQ(buffer[6], '#');
    EXPECT_EQ(buffer[7], '#');
}

TEST(WriteElementText, WithoutABufferDoesNothing) {
    StringElement element{};
    element.maximum_length = 3;
    WriteElementText(&element, "%03d", 5);
    WriteElementText(nullptr, "%03d", 5);
    SUCCEED();
}

}  // namespace
