/*
 * Computes the dial, bar and readout values of the secondary engine elements as stateless
 * functions. Where a quantity has both a readout and a bar, one helper converts the source for
 * both, and each then applies its own limits. Readouts truncate to whole numbers, while bars keep
 * the fraction.
 */
#include "gauges/eicas/secondary_engine_rules.h"

#include <algorithm>

#include "module/numbers.h"
#include "module/pictures.h"
#include "module/simulator_units.h"

namespace {
constexpr double kArcDegreesPerPercent = 2;
// Each half of a dial turns through at most 115 degrees; the second half joins in from 90 on.
constexpr double kFirstHalfMost = 115;
// Lies below kFirstHalfMost, so the halves overlap between 90 and 115 degrees.
constexpr double kSecondHalfFrom = 90;
constexpr double kSweep = 210;

constexpr double kFuelFlowScale = 0.001;
constexpr double kOilPressureScale = 0.0000738525390625;
constexpr double kOilPressureMost = 99;  // two characters
constexpr double kOilPressureBarMost = 50;
constexpr double kOilTemperatureMost = 99;
constexpr double kOilQuantityScale = 0.00006103515625;
constexpr double kOilQuantityFactor = 16;
constexpr double kVibrationReadoutMost = 50;
constexpr double kVibrationBarMost = 20;

// The limit of 105 percent gives the full 210 degrees. At 80 percent the angle is 160: the first
// half rests at 115 and the second turns to 160.
double ArcAngle(double percent) { return std::min(std::max(percent, 0.0), kN1N2Limit) * kArcDegreesPerPercent; }

uint32_t N1N2Colour(double percent) { return percent > kN1N2Limit ? kReadoutRed : kReadoutWhite; }

// In the order the scales are applied, so the doubles round as the instrument's own arithmetic does.
double Vibration(double vibration) { return vibration * 10 * 0.44; }

double OilPressure(double oil_pressure) { return oil_pressure * kOilPressureScale; }

double OilTemperatureC(double oil_temperature_r) {
    // Rankine is scaled to kelvin steps before the offset to Celsius. Limiting to 0 to 99 here
    // keeps the two-character readout and the bar in agreement.
    return std::clamp(oil_temperature_r * kCelsiusPerRankine - kKelvinOffset, 0.0, kOilTemperatureMost);
}

// 4.567 becomes 45, then 5. A negative value would give a negative digit, which is why the N1 and
// N2 readout raises its input to 0 first.
int32_t TenthsDigit(double value) { return TruncateToInt32(value * 10) % 10; }
}  // namespace

double N1N2ArcFirstHalfRotation(double percent) { return std::clamp(ArcAngle(percent), 0.0, kFirstHalfMost); }

double N1N2ArcSecondHalfRotation(double percent) {
    const double angle = ArcAngle(percent);
    return angle < kSecondHalfFrom ? 0 : std::min(angle, kSweep);
}

double N1N2ExceedanceFrame(double percent) { return percent > kN1N2Limit ? 0 : kHiddenPicture; }

ReadoutText N1N2WholePartText(double percent) {
    const double shown = percent < 0 ? 0 : percent;
    const int32_t whole = TruncateToInt32(shown);
    // The colour follows the untruncated percentage, so 105.04 reads 105.0 but is already red.
    return {"%3d", whole, static_cast<double>(whole), true, N1N2Colour(percent)};
}

ReadoutText N1N2TenthsDigitText(double percent) {
    const double shown = percent < 0 ? 0 : percent;
    const int32_t digit = TenthsDigit(shown);
    return {"%1d", digit, static_cast<double>(digit), true, N1N2Colour(percent)};
}

ReadoutText FuelFlowWholePartText(double fuel_flow_pph) {
    // 4567 pounds per hour is 4.567 thousand: the whole part is 4 and the tenths digit 5.
    const int32_t whole = TruncateToInt32(fuel_flow_pph * kFuelFlowScale);
    return {"%2d", whole, static_cast<double>(whole)};
}

ReadoutText FuelFlowTenthsDigitText(double fuel_flow_pph) {
    const int32_t digit = TenthsDigit(fuel_flow_pph * kFuelFlowScale);
    return {"%1d", digit, static_cast<double>(digit)};
}

ReadoutText OilPressureText(double oil_pressure) {
    double pressure = OilPressure(oil_pressure);
    // From 100 on the readout shows 99: two characters are all it has.
    if (pressure >= 100) pressure = kOilPressureMost;
    const int32_t shown = TruncateToInt32(pressure);
    return {"%2d", shown, static_cast<double>(shown)};
}

double OilPressureBarPosition(double oil_pressure) {
    double pressure = OilPressure(oil_pressure);
    if (pressure >= 100) pressure = kOilPressureMost;
    // The bar is full at 50, while the readout goes on counting to 99.
    return std::clamp(pressure, 0.0, kOilPressureBarMost);
}

ReadoutText OilTemperatureText(double oil_temperature_r) {
    const int32_t shown = TruncateToInt32(OilTemperatureC(oil_temperature_r));
    return {"%2d", shown, static_cast<double>(shown)};
}

double OilTemperatureBarPosition(double oil_temperature_r) { return OilTemperatureC(oil_temperature_r); }

ReadoutText OilQuantityText(double oil_quantity) {
    // The two factors together divide by 1024, so a source of 8192 shows 8.
    const int32_t shown = TruncateToInt32(oil_quantity * kOilQuantityScale * kOilQuantityFactor);
    return {"%2d", shown, static_cast<double>(shown)};
}

ReadoutText VibrationText(double vibration) {
    // A source of 5 gives 5 * 10 * 0.44 = 22: the readout shows 22, while the bar already stands
    // at its stop of 20.
    const int32_t shown = TruncateToInt32(std::clamp(Vibration(vibration), 0.0, kVibrationReadoutMost));
    return {"%02d", shown, static_cast<double>(shown)};
}

double VibrationBarPosition(double vibration) { return std::clamp(Vibration(vibration), 0.0, kVibrationBarMost); }
