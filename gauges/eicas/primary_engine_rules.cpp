/*
 * Turns engine values into pointer angles, picture numbers and readout text without keeping state,
 * so a result depends on its argument alone. A pointer is drawn in parts that share one angle
 * helper or scale, each part limited to its own range. Readouts truncate rather than round, and
 * their colours are chosen before the fraction is dropped.
 */
#include "gauges/eicas/primary_engine_rules.h"

#include <algorithm>

#include "module/numbers.h"
#include "module/pictures.h"
#include "module/simulator_units.h"

namespace {
constexpr double kFirstHalfMost = 115;
// Below the first half's stop of 115, so both halves turn together from 90 to 115 degrees and
// leave no gap.
constexpr double kSecondHalfFrom = 90;
constexpr double kSweep = 210;

constexpr double kEprLeast = 0.5;
constexpr double kEprDegrees = 233.33333333333334;  // the 0.5 to 1.4 of the dial over 210 degrees
constexpr double kEprShownMost = 4;
constexpr double kEprReferenceOffset = 0.07;
constexpr double kEprReferenceLeast = 0.6;

// The normal band 0 to 606 spans 199 degrees of the pointer, the caution band up to 630 the last 11.
constexpr double kEgtNormalDegrees = 0.32838283828382836;  // 199/606
constexpr double kEgtCautionDegrees = 0.4583333333333333;  // 11/24
constexpr double kEgtNormalSweep = 199;
constexpr double kEgtPart2Most = 206;
constexpr double kEgtPart3Least = 190;

constexpr double kTemperatureScale = 256;
constexpr double kFuelTemperatureFactor = 0.4;
constexpr double kTemperatureLeast = -99;
constexpr double kAirTemperatureMost = 99;
constexpr double kFuelTemperatureMost = 99.9;
constexpr double kThousands = 0.001;
constexpr double kReverserDeployed = -3000;

// EPR 1.0 gives 0.5 * 233.33 = 116.67 degrees: the first half rests at 115 while the second stands
// at 116.67.
double EprAngle(double epr) { return (std::min(std::max(epr, kEprLeast), kEprLimit) - kEprLeast) * kEprDegrees; }

uint32_t EprColour(double epr) { return epr > kEprLimit ? kReadoutAmber : kReadoutWhite; }

double EprShown(double epr) { return std::clamp(epr, 0.0, kEprShownMost); }

// The EGT pointer's angle for parts 2 and 3.
double EgtSweep(double egt_c) {
    if (egt_c < 0) return 0;
    // The two bands meet: 606 * 199/606 is 199, where the caution band starts. In that band 618
    // gives 12 * 11/24 + 199 = 204.5, and from 630 on the angle stays at 210.
    if (egt_c < kEgtCautionAboveC) return egt_c * kEgtNormalDegrees;
    return (std::min(egt_c, kEgtLimitC) - kEgtCautionAboveC) * kEgtCautionDegrees + kEgtNormalSweep;
}

double TotalFuelThousands(double fuel_quantity) { return fuel_quantity * kFuelPoundsPerUnit * kThousands; }
}  // namespace

double EprArcFirstHalfRotation(double epr) { return std::clamp(EprAngle(epr), 0.0, kFirstHalfMost); }

double EprArcSecondHalfRotation(double epr) {
    const double angle = EprAngle(epr);
    return angle < kSecondHalfFrom ? 0 : std::min(angle, kSweep);
}

double EprExceedanceFrame(double epr) { return epr > kEprLimit ? 0 : kHiddenPicture; }

double EprReferenceMarkerValue(double epr) {
    return std::clamp(epr + kEprReferenceOffset, kEprReferenceLeast, kEprLimit);
}

ReadoutText EprDecimalsText(double epr) {
    const double shown = EprShown(epr);
    // 1.4567 becomes 1456, and the remainder leaves 456; the units digit comes from its own
    // truncation. EprShown's lower bound of 0 keeps the remainder from going negative.
    const int32_t decimals = TruncateToInt32(shown * 1000) % 1000;
    return {"%03d", decimals, static_cast<double>(decimals), true, EprColour(shown)};
}

ReadoutText EprUnitsDigitText(double epr) {
    const double shown = EprShown(epr);
    const int32_t units = TruncateToInt32(shown);
    return {"%1d", units, static_cast<double>(units), true, EprColour(shown)};
}

double EgtCelsius(double egt_r) { return egt_r * kCelsiusPerRankine - kKelvinOffset; }

int32_t EgtBand(double egt_c) {
    // The limit includes 630 itself, while 606 exactly is still normal. The readout's colours use
    // the same comparisons and must change along with these.
    if (egt_c >= kEgtLimitC) return 2;
    if (egt_c > kEgtCautionAboveC) return 1;
    return 0;
}

double EgtPointerPart1Rotation(double egt_c) {
    // The normal band's factor serves for the whole range here: part 1 reaches its stop of 115
    // near 350 degrees Celsius, long before the caution factor applies.
    return std::clamp(std::min(std::max(egt_c, 0.0), kEgtLimitC) * kEgtNormalDegrees, 0.0, kFirstHalfMost);
}

double EgtPointerPart2Rotation(double egt_c) {
    const double sweep = EgtSweep(egt_c);
    // Part 2 rests at 0 until the sweep reaches 90, near 274 degrees Celsius, and stops at 206,
    // inside the caution band.
    return sweep < kSecondHalfFrom ? 0 : std::min(sweep, kEgtPart2Most);
}

// Waits at 190 until the sweep passes it, then carries on to the full 210.
double EgtPointerPart3Rotation(double egt_c) { return std::min(std::max(EgtSweep(egt_c), kEgtPart3Least), kSweep); }

double EgtExceedanceFrame(int32_t band) { return band == 2 ? 0 : kHiddenPicture; }

ReadoutText EgtReadoutText(double egt_c) {
    const int32_t shown = TruncateToInt32(egt_c < 0 ? 0 : egt_c);
    const uint32_t colour = egt_c >= kEgtLimitC         ? kReadoutRed
                            : egt_c > kEgtCautionAboveC ? kReadoutAmber
                                                        : kReadoutWhite;
    return {"%3d", shown, static_cast<double>(shown), true, colour};
}

ReadoutText TotalAirTemperatureText(double source) {
    const int32_t shown =
        TruncateToInt32(std::clamp(source * kTemperatureScale, kTemperatureLeast, kAirTemperatureMost));
    return {"%+2d", shown, static_cast<double>(shown)};
}

ReadoutText FuelTemperatureText(double source) {
    const double temperature = source * kTemperatureScale * kFuelTemperatureFactor;
    // The upper bound of 99.9 truncates to 99, so at most two digits follow the sign.
    const int32_t shown = TruncateToInt32(std::clamp(temperature, kTemperatureLeast, kFuelTemperatureMost));
    return {"%+2d", shown, static_cast<double>(shown)};
}

ReadoutText TotalFuelWholePartText(double fuel_quantity) {
    const double thousands = TotalFuelThousands(fuel_quantity);
    // The text drops the fraction but the returned value keeps it: 123.45 thousand shows 123 and
    // returns 123.45.
    return {"%3d", TruncateToInt32(thousands), thousands};
}

ReadoutText TotalFuelTenthsDigitText(double fuel_quantity) {
    // 123.45 thousand becomes 1234, whose last digit is 4.
    const int32_t digit = TruncateToInt32(TotalFuelThousands(fuel_quantity) * 10) % 10;
    return {"%01d", digit, static_cast<double>(digit)};
}

LabelText ReverserLabelText(double thrust_lever) {
    // A lever at exactly -3000 is still amber. At zero or forward, three spaces take the label's
    // place.
    return {thrust_lever < 0 ? "REV" : "   ", thrust_lever >= kReverserDeployed ? kReadoutAmber : kReadoutGreen};
}
