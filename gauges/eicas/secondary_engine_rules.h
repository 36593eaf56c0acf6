// The rules of the EICAS secondary engine page: N2 dials and readouts, fuel flow, oil pressure, oil
// temperature, oil quantity and vibration. The lower display's ENG page shows the same elements with
// the same rules, so it calls these (and the element callbacks of secondary_engine_elements.h) and
// steps the same two N2 exceedance holds, ModuleN2ExceedanceHolds(): one left and one right machine
// for the whole module, whichever display draws them. N1 shares the N2 dial and readout rules.
#pragma once

#include <cstdint>

#include "gauges/eicas/exceedance_holds.h"

// What a readout writes: a printf-style format with one integer, the value the callback returns, and
// the text colour it sets (0x00BBGGRR) when recolour is true.
struct ReadoutText {
    const char* format;
    int32_t number;
    double result;
    bool recolour = false;
    uint32_t colour = 0;
};

namespace eicas {
// A Windows colour value, 0x00BBGGRR, from its red, green and blue.
constexpr uint32_t Rgb(uint32_t red, uint32_t green, uint32_t blue) { return red | green << 8 | blue << 16; }
}  // namespace eicas

// The readouts' colours.
inline constexpr uint32_t kReadoutWhite = eicas::Rgb(255, 255, 250);
inline constexpr uint32_t kReadoutAmber = eicas::Rgb(255, 190, 0);
inline constexpr uint32_t kReadoutRed = eicas::Rgb(255, 0, 0);
inline constexpr uint32_t kReadoutGreen = eicas::Rgb(0, 255, 0);

// N1 and N2 are in percent; beyond 105 they exceed.
inline constexpr double kN1N2Limit = 105;

// Arcs: the rotation of each half of the dial's 210-degree sweep.
double N1N2ArcFirstHalfRotation(double percent);
double N1N2ArcSecondHalfRotation(double percent);
// 0 shows the exceedance picture, -1 hides it.
double N1N2ExceedanceFrame(double percent);
// Whole part "%3d" and tenths digit "%1d", red beyond the limit.
ReadoutText N1N2WholePartText(double percent);
ReadoutText N1N2TenthsDigitText(double percent);

// The source is in pounds per hour; shown in thousands, "%2d" and a tenths digit.
ReadoutText FuelFlowWholePartText(double fuel_flow_pph);
ReadoutText FuelFlowTenthsDigitText(double fuel_flow_pph);
ReadoutText OilPressureText(double oil_pressure);
double OilPressureBarPosition(double oil_pressure);
// The source is in degrees Rankine.
ReadoutText OilTemperatureText(double oil_temperature_r);
double OilTemperatureBarPosition(double oil_temperature_r);
ReadoutText OilQuantityText(double oil_quantity);
ReadoutText VibrationText(double vibration);
double VibrationBarPosition(double vibration);

// The two N2 exceedance holds of the whole module. Step each with ExceedanceHoldFrame(hold, n2,
// kN1N2Limit, Panel().engine_display_tick).
struct N2ExceedanceHolds {
    ExceedanceHold left;
    ExceedanceHold right;
};
N2ExceedanceHolds& ModuleN2ExceedanceHolds();
