// The radio panel's figures: each rule's text, formatted as the window shows it, and its result.
#include "gauges/pedestal/radio_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "module/element_text.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The text as a window of `length` characters shows it.
std::string Shown(const WholeNumberText& text, uint32_t length) {
    // The size handed to WriteBoundedText counts the terminating zero, hence length + 1. A
    // four-character window therefore shows all four characters, as "1234" for 12345.
    char buffer[32];
    WriteBoundedText(buffer, length + 1, text.format, text.number);
    return buffer;
}
// The overload is picked by the type the rule returns, so the tests below call Shown the same way
// for whole-number and decimal rules.
std::string Shown(const DecimalText& text, uint32_t length) {
    char buffer[32];
    WriteBoundedText(buffer, length + 1, text.format, text.number);
    return buffer;
}

// The text and the result are checked apart because they can differ: 121499.999 is shown as 121499
// while the result keeps its fraction.
struct TextCase {
    double value;
    const char* shown;
    double result;
};

TEST(ComFrequencyText, WholeKilohertzRightAlignedInSixPlaces) {
    const TextCase cases[] = {
        {118000, "118000", 118000},
        {136975, "136975", 136975},
        {121499.999, "121499", 121499.999},  // just below a whole kilohertz: the fraction is dropped
        {118024.5, "118024", 118024.5},
        {9000, "  9000", 9000},              // fewer digits: leading blanks
        {0, "     0", 0},
        {-25, "   -25", -25},
    };
    // Shown returns a std::string, so the comparison with c.shown is by characters, leading blanks
    // included, and not by pointer.
    for (const TextCase& c : cases) {
        const WholeNumberText text = ComFrequencyText(c.value);
        EXPECT_EQ(Shown(text, kComFrequencyLength), c.shown) << c.value;
        // An exact comparison, because the rule hands its input on unchanged; dropping the
        // fraction must affect the text only.
        EXPECT_EQ(text.result, c.result) << c.value;
    }
}

TEST(NavFrequencyText, AlwaysThreeDecimals) {
    const TextCase cases[] = {
        {110.5, "110.500", 110.5}, {108, "108.000", 108}, {117.95, "117.950", 117.95}, {109.125, "109.125", 109.125},
    };
    for (const TextCase& c : cases) {
        const DecimalText text = NavFrequencyText(c.value);
        EXPECT_EQ(Shown(text, kNavFrequencyLength), c.shown) << c.value;
        EXPECT_EQ(text.result, c.result);
    }
}

TEST(AdfFrequencyText, AlwaysOneDecimal) {
    // The text is not padded: 190 gives the five characters "190.0", and 1799.9 fills the window's
    // six.
    const TextCase cases[] = {
        {350, "350.0", 350}, {415.5, "415.5", 415.5}, {1799.9, "1799.9", 1799.9}, {190, "190.0", 190}, {0, "0.0", 0},
    };
    for (const TextCase& c : cases) {
        const DecimalText text = AdfFrequencyText(c.value);
        EXPECT_EQ(Shown(text, kAdfFrequencyLength), c.shown) << c.value;
        EXPECT_EQ(text.result, c.result);
    }
}

TEST(TransponderCodeText, FourDigitsWithLeadingZeros) {
    // Zeros fill the places on the left, so code 7 keeps four digits as "0007". A number that is
    // too long loses its last digits, not its first.
    const TextCase cases[] = {
        {0, "0000", 0}, {7, "0007", 7}, {1200, "1200", 1200}, {7700, "7700", 7700}, {2000.9, "2000", 2000.9},
        {12345, "1234", 12345},  // more digits than the window: cut at its length
    };
    for (const TextCase& c : cases) {
        const WholeNumberText text = TransponderCodeText(c.value);
        EXPECT_EQ(Shown(text, kTransponderCodeLength), c.shown) << c.value;
        EXPECT_EQ(text.result, c.result);
    }
}

TEST(CourseText, ZeroShowsAs360AndFractionsAreDropped) {
    // Only an exact zero is replaced, in both the text and the result, and -0.0 counts because it
    // compares equal to 0. The replacement looks at the value before its fraction is dropped, so
    // 0.5 shows "000" and keeps 0.5 as its result.
    const TextCase cases[] = {
        {0, "360", 360}, {-0.0, "360", 360}, {5, "005", 5}, {359.9, "359", 359.9}, {360, "360", 360},
        {90.99, "090", 90.99}, {0.5, "000", 0.5},
    };
    for (const TextCase& c : cases) {
        const WholeNumberText text = CourseText(c.value);
        EXPECT_EQ(Shown(text, kCourseLength), c.shown) << c.value;
        EXPECT_EQ(text.result, c.result) << c.value;
    }
}

TEST(RadialText, UnitsOfACircleInDegreesNegativeOnceRound) {
    // A full circle is 65536 units, so the angle is value x 360 / 65536, plus 360 when negative:
    // -16384 gives -90, then 270. The last negative case ends at -360, whose text "-360" is cut to
    // the three characters "-36".
    const TextCase cases[] = {
        {-16384, "270", 270},         // -90 degrees
        {65535, "359", 65535 * 360.0 / 65536},
        {65536, "360", 360},          // no wrap above 360
        {0, "000", 0},
        {32768, "180", 180},
        {-65536, "000", 0},           // -360 once round is 0
        {-131072, "-36", -360},       // -720: 360 is added only once
        {131072, "720", 720},
    };
    for (const TextCase& c : cases) {
        const WholeNumberText text = RadialText(c.value);
        EXPECT_EQ(Shown(text, kRadialLength), c.shown) << c.value;
        // This result is calculated, not handed on, so the comparison allows for the last-place
        // rounding of the scaling.
        EXPECT_DOUBLE_EQ(text.result, c.result) << c.value;
    }
}

// Whatever the simulator hands back, every text stays within its window.
TEST(RadioTexts, AnyNumberGivesATextWithinItsWindow) {
    // Besides NaN and the infinities, these include the smallest positive double and the two whole
    // numbers just outside the 32-bit range: one above its maximum and one below its minimum.
    const double values[] = {kNaN, -kNaN, kInf, -kInf, 1e300, -1e300, 4.9e-324, -0.0, 2147483648.0, -2147483649.0,
                             1e15, -123456789.987};
    for (double v : values) {
        SCOPED_TRACE(testing::Message() << "value " << v);
        EXPECT_LE(Shown(ComFrequencyText(v), kComFrequencyLength).size(), kComFrequencyLength);
        // With three decimals 1e300 would run to more than 300 characters; the bound given by
        // Shown is what keeps it inside the 32-character buffer.
        EXPECT_LE(Shown(NavFrequencyText(v), kNavFrequencyLength).size(), kNavFrequencyLength);
        EXPECT_LE(Shown(AdfFrequencyText(v), kAdfFrequencyLength).size(), kAdfFrequencyLength);
        EXPECT_LE(Shown(TransponderCodeText(v), kTransponderCodeLength).size(), kTransponderCodeLength);
        EXPECT_LE(Shown(CourseText(v), kCourseLength).size(), kCourseLength);
        EXPECT_LE(Shown(RadialText(v), kRadialLength).size(), kRadialLength);
    }
    // The whole-number windows show the nearest number that fits the conversion: NaN as 0, the
    // infinities at the ends of the 32-bit range.
    EXPECT_EQ(Shown(ComFrequencyText(kNaN), kComFrequencyLength), "     0");
    // The upper end is 2147483647, cut to its first six characters. The lower end is -2147483648,
    // where the minus sign takes one of the four places in the next check.
    EXPECT_EQ(Shown(ComFrequencyText(kInf), kComFrequencyLength), "214748");
    EXPECT_EQ(Shown(TransponderCodeText(-kInf), kTransponderCodeLength), "-214");
    // NaN does not compare equal to 0, so the course rule's change to 360 does not apply and the
    // converted 0 is shown as it is.
    EXPECT_EQ(Shown(CourseText(kNaN), kCourseLength), "000");
    EXPECT_EQ(Shown(RadialText(kNaN), kRadialLength), "000");
    EXPECT_EQ(Shown(NavFrequencyText(1e300), kNavFrequencyLength), "1000000");
    EXPECT_EQ(Shown(AdfFrequencyText(-1e300), kAdfFrequencyLength), "-10000");
}

}  // namespace
