// The engine indications' rules: dial rotations, exceedance pictures, readout texts and colours at
// their boundaries, bars.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <span>
#include <string>

#include "gauges/eicas/primary_engine_rules.h"
#include "gauges/eicas/secondary_engine_rules.h"
#include "module/element_text.h"
#include "tests/support/gauge_driver.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Colours are packed with red in the lowest byte, then green, then blue: 0x00beff is red 0xff =
// 255, green 0xbe = 190 and blue 0.
constexpr uint32_t kWhite = 0xfaffff;  // 255,255,250
constexpr uint32_t kAmber = 0x00beff;  // 255,190,0
constexpr uint32_t kRed = 0x0000ff;
constexpr uint32_t kGreen = 0x00ff00;

// The text as an element of `maximum_length` characters would show it.
std::string Render(const ReadoutText& readout, uint32_t maximum_length) {
    // The extra character passed on is for the terminator. The lengths used in these tests stop at
    // 3, so 32 leaves ample room; a longer element would need this size checked again.
    char buffer[32] = {};
    WriteBoundedText(buffer, maximum_length + 1, readout.format, readout.number);
    return buffer;
}

struct Rotations {
    double value, first, second;
};

// The sweep is 2 degrees per percent, 0 to 105 giving 0 to 210. The first half follows the
// rotation and stops at 115; the second stays at 0 until the rotation reaches 90, then takes the
// whole rotation up to 210. At 60 the rotation is 120, so the first half holds 115 and the second
// shows 120.
TEST(EngineDials, N1AndN2ArcsSweep210DegreesInTwoHalves) {
    const Rotations cases[] = {
        {-5, 0, 0},     {0, 0, 0},       {44.9, 89.8, 0},   {45, 90, 90},  {57.5, 115, 115},
        {60, 115, 120}, {105, 115, 210}, {120, 115, 210},
    };
    for (const Rotations& c : cases) {
        EXPECT_NEAR(N1N2ArcFirstHalfRotation(c.value), c.first, 1e-9) << c.value;
        EXPECT_NEAR(N1N2ArcSecondHalfRotation(c.value), c.second, 1e-9) << c.value;
    }
}

// The same two halves on another scale: 210 degrees over 0.9 of EPR, about 233.33 per unit from
// 0.5. So 0.8 gives 0.3 * 233.33 = 70, and 0.885714... is the value that lands exactly on 90,
// where the second half joins in.
TEST(EngineDials, EprArcsSweepFromHalfToOnePointFour) {
    const Rotations cases[] = {
        {0.3, 0, 0}, {0.5, 0, 0}, {0.8, 70, 0}, {0.8857142857142857, 90, 90}, {1.0, 115, 116.66666666666667},
        {1.4, 115, 210}, {2.0, 115, 210},
    };
    for (const Rotations& c : cases) {
        EXPECT_NEAR(EprArcFirstHalfRotation(c.value), c.first, 1e-9) << c.value;
        EXPECT_NEAR(EprArcSecondHalfRotation(c.value), c.second, 1e-9) << c.value;
    }
}

// The scale has two slopes: 0 to 303 degrees Celsius covers 99.5 degrees of rotation and runs on
// at that rate to 199 at 606, then 606 to 630 covers the last 11. At 618, halfway, that is 199 +
// 5.5 = 204.5. The parts stop at 115, 206 and 210; the third rests at 190 until the rotation has
// passed it.
TEST(EngineDials, EgtPointerPartsByTheCelsiusTemperature) {
    EXPECT_NEAR(EgtCelsius(1800), 726.85, 1e-9) << "degrees Rankine to Celsius";
    struct Case {
        double egt_c, part1, part2, part3;
    };
    const Case cases[] = {
        {-10, 0, 0, 190},       {0, 0, 0, 190},          {274, 89.9768976897, 0, 190},
        {303, 99.5, 99.5, 190}, {400, 115, 131.3531353, 190},
        {606, 115, 199, 199},   {618, 115, 204.5, 204.5}, {630, 115, 206, 210}, {700, 115, 206, 210},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(EgtPointerPart1Rotation(c.egt_c), c.part1, 1e-6) << c.egt_c;
        EXPECT_NEAR(EgtPointerPart2Rotation(c.egt_c), c.part2, 1e-6) << c.egt_c;
        EXPECT_NEAR(EgtPointerPart3Rotation(c.egt_c), c.part3, 1e-6) << c.egt_c;
    }
}

// A frame of -1 shows nothing and 0 is the first picture. The N1/N2 and EPR limits themselves
// still count as normal, and NaN must count as no exceedance.
TEST(EngineDials, ExceedancePicturesShowOnlyBeyondTheirLimits) {
    EXPECT_EQ(N1N2ExceedanceFrame(105), -1);
    EXPECT_EQ(N1N2ExceedanceFrame(105.01), 0);
    EXPECT_EQ(N1N2ExceedanceFrame(kNaN), -1);
    EXPECT_EQ(EprExceedanceFrame(1.4), -1);
    EXPECT_EQ(EprExceedanceFrame(1.41), 0);
    // EGT takes two steps, temperature to band and band to picture. The edges differ: 606 is still
    // band 0, while 630 is already band 2. Band 1 has no picture.
    const struct {
        double egt_c;
        int32_t band;
        double picture;
    } egt[] = {{500, 0, -1}, {606, 0, -1}, {606.5, 1, -1}, {629.9, 1, -1}, {630, 2, 0}, {900, 2, 0}, {kNaN, 0, -1}};
    for (const auto& c : egt) {
        EXPECT_EQ(EgtBand(c.egt_c), c.band) << c.egt_c;
        EXPECT_EQ(EgtExceedanceFrame(EgtBand(c.egt_c)), c.picture) << c.egt_c;
    }
}

// The marker stands 0.07 above the EPR, held within 0.6 to 1.4: 1.0 gives 1.07, 0.4 would give
// 0.47 and is raised to 0.6, and 1.5 is brought down to 1.4.
TEST(EngineDials, EprReferenceMarkerSitsJustAboveTheEprWithinTheDial) {
    const struct {
        double epr, marker;
    } cases[] = {{1.0, 1.07}, {0.4, 0.6}, {0.53, 0.6}, {1.33, 1.4}, {1.5, 1.4}};
    for (const auto& c : cases) EXPECT_NEAR(EprReferenceMarkerValue(c.epr), c.marker, 1e-12) << c.epr;
}

// The colour is left at 0 in the tables of rules that do not recolour, where it is not compared.
struct TextCase {
    double value;
    const char* text;
    uint32_t colour;
};

// Runs one rule over its table, comparing the rendered text rather than the bare number, so that
// padding, sign and cut-off are covered too.
void ExpectReadouts(ReadoutText (*rule)(double), uint32_t maximum_length, std::span<const TextCase> cases,
                    bool coloured) {
    for (const TextCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.value);
        const ReadoutText readout = rule(c.value);
        EXPECT_EQ(Render(readout, maximum_length), c.text);
        EXPECT_EQ(readout.recolour, coloured);
        if (coloured) {
            EXPECT_EQ(readout.colour, c.colour);
        }
    }
}

// Digits are truncated, not rounded, and the colour follows the full value: 105.1 shows 105 in
// red, 105 shows the same digits in white. Both parts must change colour together, as they form
// one number.
TEST(EngineReadouts, N1AndN2RedBeyond105) {
    const TextCase whole[] = {
        {-3, "  0", kWhite}, {0, "  0", kWhite}, {87.6, " 87", kWhite}, {105, "105", kWhite},
        {105.1, "105", kRed}, {kNaN, "  0", kWhite},
    };
    const TextCase tenths[] = {{87.64, "6", kWhite}, {105.1, "1", kRed}, {-3, "0", kWhite}, {0.05, "0", kWhite}};
    ExpectReadouts(N1N2WholePartText, 3, whole, true);
    ExpectReadouts(N1N2TenthsDigitText, 1, tenths, true);
    EXPECT_EQ(N1N2TenthsDigitText(87.64).result, 6) << "the tenths digit returns the digit";
}

// The value is limited to 0 to 4 before it is split, so 4.7 reads 4 and 000, not 4 and 700.
// Leading zeros stay in the decimals: 0.03 is 030.
TEST(EngineReadouts, EprAmberBeyondOnePointFourAndShownUpToFour) {
    const TextCase decimals[] = {
        {1.41, "410", kAmber}, {1.4, "400", kWhite}, {4.7, "000", kAmber}, {1.25, "250", kWhite},
        {0.03, "030", kWhite}, {-1, "000", kWhite},
    };
    const TextCase units[] = {{1.41, "1", kAmber}, {1.4, "1", kWhite}, {4.7, "4", kAmber}, {-1, "0", kWhite}};
    ExpectReadouts(EprDecimalsText, 3, decimals, true);
    ExpectReadouts(EprUnitsDigitText, 1, units, true);
    EXPECT_EQ(EprDecimalsText(1.41).result, 410);
}

// The colour is chosen before truncation: 606.5 and 606 both read 606, but the first is amber.
// Likewise 629.99 reads 629 and is not yet red.
TEST(EngineReadouts, EgtRedFromTheLimitAmberInTheCautionBand) {
    const TextCase cases[] = {
        {630, "630", kRed},   {606.5, "606", kAmber}, {606, "606", kWhite},
        {629.99, "629", kAmber}, {-5, "  0", kWhite}, {750, "750", kRed},
    };
    ExpectReadouts(EgtReadoutText, 3, cases, true);
}

// One character goes to the sign, which leaves two digits and a limit of 99 either way. Fuel at
// 0.5 reads +51, so 1 would come to a little over 100 and is held at +99.
TEST(EngineReadouts, TemperaturesKeepWithinTheirThreeCharacters) {
    const TextCase air[] = {{0.5, "+99", 0}, {-0.5, "-99", 0}, {0.05, "+12", 0}, {0, "+0", 0}, {-0.01, "-2", 0}};
    const TextCase fuel[] = {{-1, "-99", 0}, {0.5, "+51", 0}, {1, "+99", 0}};
    ExpectReadouts(TotalAirTemperatureText, 3, air, false);
    ExpectReadouts(FuelTemperatureText, 3, fuel, false);
}

// A source of 10000 comes to 66.9922 thousand pounds, split into 66 and a truncated tenths digit
// of 9.
TEST(EngineReadouts, TotalFuelInThousandsOfPounds) {
    const TextCase whole[] = {{10000, " 66", 0}, {0, "  0", 0}};
    const TextCase tenths[] = {{10000, "9", 0}, {0, "0", 0}};
    ExpectReadouts(TotalFuelWholePartText, 3, whole, false);
    ExpectReadouts(TotalFuelTenthsDigitText, 1, tenths, false);
    EXPECT_NEAR(TotalFuelWholePartText(10000).result, 66.9922, 1e-9) << "the whole part returns the amount";
}

// The colour changes strictly below -3000. Out of reverse the label is three spaces, not an empty
// string, and its colour stays amber.
TEST(EngineReadouts, ReverserLabelInReverseAmberThenGreenBeyond3000) {
    const struct {
        double lever;
        const char* text;
        uint32_t colour;
    } cases[] = {{-1, "REV", kAmber}, {-3000, "REV", kAmber}, {-3001, "REV", kGreen}, {0, "   ", kAmber}, {5000, "   ", kAmber}};
    for (const auto& c : cases) {
        const LabelText label = ReverserLabelText(c.lever);
        EXPECT_STREQ(label.text, c.text) << c.lever;
        EXPECT_EQ(label.colour, c.colour) << c.lever;
    }
}

TEST(SecondaryEngineReadouts, FuelFlowOilAndVibration) {
    // Flow is shown in thousands and truncated: 5678 becomes 5 and 6, not 5.7.
    const TextCase flow_whole[] = {{5678, " 5", 0}, {0, " 0", 0}, {12345, "12", 0}};
    const TextCase flow_tenths[] = {{5678, "6", 0}, {0, "0", 0}, {12345, "3", 0}};
    ExpectReadouts(FuelFlowWholePartText, 2, flow_whole, false);
    ExpectReadouts(FuelFlowTenthsDigitText, 1, flow_tenths, false);

    // Dividing by the scale lets the cases be written in displayed units: 42.7 / kPressureScale is
    // the source that reads 42.7.
    constexpr double kPressureScale = 0.0000738525390625;
    const TextCase pressure[] = {
        {42.7 / kPressureScale, "42", 0}, {99.5 / kPressureScale, "99", 0}, {100 / kPressureScale, "99", 0},
        {150 / kPressureScale, "99", 0},  {0, " 0", 0},
    };
    ExpectReadouts(OilPressureText, 2, pressure, false);
    EXPECT_NEAR(OilPressureBarPosition(42.7 / kPressureScale), 42.7, 1e-9);
    // The bar stops at 50 although the text runs on to 99, so the two limits have to stay
    // separate.
    EXPECT_EQ(OilPressureBarPosition(60 / kPressureScale), 50);
    EXPECT_EQ(OilPressureBarPosition(-3 / kPressureScale), 0);

    // The source is in degrees Rankine: 600 / 1.8 - 273.15 = 60.18. A source of 400 falls below
    // zero Celsius and reads 0; 900 would be 226.85 and is held at 99.
    const TextCase temperature[] = {{600, "60", 0}, {400, " 0", 0}, {900, "99", 0}};
    ExpectReadouts(OilTemperatureText, 2, temperature, false);
    EXPECT_NEAR(OilTemperatureBarPosition(600), 60.18333333, 1e-6);
    EXPECT_EQ(OilTemperatureBarPosition(900), 99);

    const TextCase quantity[] = {{16384, "16", 0}, {10000, " 9", 0}};
    ExpectReadouts(OilQuantityText, 2, quantity, false);

    // Text and bar share the factor 4.4 but not the upper limit: 20 would be 88, which the text
    // holds at 50 and the bar at 20. The text keeps a leading zero where the others pad with a
    // space.
    const TextCase vibration[] = {{1, "04", 0}, {0.5, "02", 0}, {20, "50", 0}, {-1, "00", 0}};
    ExpectReadouts(VibrationText, 2, vibration, false);
    EXPECT_NEAR(VibrationBarPosition(1), 4.4, 1e-12);
    EXPECT_EQ(VibrationBarPosition(20), 20);
    EXPECT_EQ(VibrationBarPosition(-1), 0);
}

// Whatever the simulator hands over, every readout's text stays within its characters.
TEST(EngineReadouts, AnyDoubleGivesATextWithinItsLength) {
    // Covers values that have no integer equivalent (NaN, the infinities, 1e300) and the smallest
    // numbers on both sides of zero, where a sign could appear without a digit to go with it.
    const double inputs[] = {kNaN, std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                             1e300, -1e300, std::numeric_limits<double>::denorm_min(), -4.9e-324, 0};
    const struct {
        ReadoutText (*rule)(double);
        uint32_t length;
    } rules[] = {
        {N1N2WholePartText, 3},   {N1N2TenthsDigitText, 1},  {EprDecimalsText, 3},       {EprUnitsDigitText, 1},
        {TotalAirTemperatureText, 3}, {FuelTemperatureText, 3}, {TotalFuelWholePartText, 3}, {TotalFuelTenthsDigitText, 1},
        {FuelFlowWholePartText, 2}, {FuelFlowTenthsDigitText, 1}, {OilPressureText, 2},     {OilTemperatureText, 2},
        {OilQuantityText, 2},     {VibrationText, 2},
    };
    for (const auto& rule : rules) {
        for (double input : inputs) {
            // Each input gets a new buffer, so text left by one value cannot hide what the next
            // one writes.
            GuardedText buffer;
            const ReadoutText readout = rule.rule(input);
            WriteBoundedText(buffer.Open(rule.length), rule.length + 1, readout.format, readout.number);
            buffer.Close(std::to_string(input));
        }
        // The EGT rule works in Celsius, so it is not in the table above; its inputs pass through
        // the Rankine conversion first.
        for (double input : inputs) {
            const ReadoutText readout = EgtReadoutText(EgtCelsius(input));
            EXPECT_LE(Render(readout, 3).size(), 3u);
        }
    }
}

}  // namespace
