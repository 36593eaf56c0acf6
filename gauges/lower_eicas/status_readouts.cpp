/*
 * Formats the STAT page's APU and crew oxygen readouts by scaling a percentage. Apart from the oil
 * quantity, each value is truncated once and that integer is both printed and returned.
 */
#include "gauges/lower_eicas/status_readouts.h"

#include <algorithm>

#include "module/numbers.h"

namespace {
constexpr double kApuEgtPerPct = 3.15;
constexpr double kApuOilPressurePerPct = 0.63;
constexpr double kApuOilTemperaturePerPct = 0.82;
constexpr double kApuOilQuantityPerPct = 0.09;

}  // namespace

SynopticText ApuRpmText(double apu_rpm_pct) {
    const int32_t shown = TruncateToInt32(apu_rpm_pct);
    return PrintedText(shown, "%3d.0", shown);
}
SynopticText ApuEgtText(double apu_rpm_pct) {
    // At 50 percent, 157.5 is cut to 157.
    const int32_t shown = TruncateToInt32(apu_rpm_pct * kApuEgtPerPct);
    return PrintedText(shown, "%3d", shown);
}
SynopticText ApuOilPressureText(double apu_rpm_pct) {
    const int32_t shown = TruncateToInt32(apu_rpm_pct * kApuOilPressurePerPct);
    return PrintedText(shown, "%2d", shown);
}
SynopticText ApuOilTemperatureText(double apu_rpm_pct) {
    const int32_t shown = TruncateToInt32(apu_rpm_pct * kApuOilTemperaturePerPct);
    return PrintedText(shown, "%2d", shown);
}

SynopticText ApuOilQuantityText(double hydraulic_quantity_2_pct) {
    // Not truncated: the text rounds to one decimal while the result keeps full precision, so 80
    // percent prints "7.2".
    const double quarts = hydraulic_quantity_2_pct * kApuOilQuantityPerPct;
    return PrintedText(quarts, "%.1f", quarts);
}

SynopticText CrewOxygenText(double hydraulic_quantity_2_pct) {
    // std::clamp passes a NaN through; TruncateToInt32 makes it 0.
    const double psi = std::clamp(hydraulic_quantity_2_pct, 0.0, 100.0) * kCrewOxygenPsiPerPct;
    // 80 percent gives 1480; 120 percent is limited to 100 and gives 1850, and a negative quantity
    // gives 0.
    const int32_t shown = TruncateToInt32(psi);
    return PrintedText(shown, "%4d", shown);
}
