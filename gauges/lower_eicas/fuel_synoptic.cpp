/*
 * Chooses the FUEL page's pump and crossfeed frames and formats its quantities and temperature.
 * Both quantity readouts share the conversion to thousands of pounds and differ only in field
 * width. The result returned with each text is the unrounded value, not the printed digits.
 */
#include "gauges/lower_eicas/fuel_synoptic.h"

#include <algorithm>

#include "module/numbers.h"
#include "module/pictures.h"
#include "module/simulator_units.h"

namespace {
constexpr double kThousands = 0.001;
constexpr double kTemperatureScale = 256;
constexpr double kFuelTemperatureFactor = 0.4;
constexpr double kTemperatureLeast = -99;
constexpr double kTemperatureMost = 99.9;

double Thousands(double fuel_quantity) { return fuel_quantity * kFuelPoundsPerUnit * kThousands; }
// Cuts the digit off instead of rounding, in step with the truncated whole part: 12.38 gives 123 %
// 10 = 3 and prints "12.3".
int32_t Tenths(double thousands) { return TruncateToInt32(thousands * 10) % 10; }
}  // namespace

double TankPumpsFrame(double pumps, double engine_drive) {
    // The switch is tested first, so a running engine drive cannot show the pumps while they are
    // off.
    if (pumps == 0) return kHiddenPicture;
    return engine_drive != 0 ? 1 : 0;
}

double CrossfeedFrame(double crossfeed_open, double left_engine_drive, double right_engine_drive) {
    if (crossfeed_open == 0) return kHiddenPicture;
    // With just one drive running the picture stays at frame 0.
    return left_engine_drive != 0 && right_engine_drive != 0 ? 1 : 0;
}

SynopticText TankQuantityText(double fuel_quantity) {
    const double thousands = Thousands(fuel_quantity);
    return PrintedText(thousands, "%2d.%01d", TruncateToInt32(thousands), Tenths(thousands));
}

SynopticText TotalFuelText(double fuel_quantity) {
    const double thousands = Thousands(fuel_quantity);
    return PrintedText(thousands, "%3d.%01d", TruncateToInt32(thousands), Tenths(thousands));
}

SynopticText FuelPageTemperatureText(double fuel_temperature) {
    // A variable of 0.25 gives 0.25 * 256 * 0.4 = 25.6, printed as "25". The upper limit prints
    // "99" but returns 99.9.
    const double celsius =
        std::clamp(fuel_temperature * kTemperatureScale * kFuelTemperatureFactor, kTemperatureLeast, kTemperatureMost);
    return PrintedText(celsius, "%2d", TruncateToInt32(celsius));
}
