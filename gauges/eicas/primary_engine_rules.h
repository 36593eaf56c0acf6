// The rules of the EICAS primary engine page: EPR and EGT dials with their readouts and exceedance
// pictures, the EPR reference markers, the reverser labels, total air temperature, fuel temperature
// and total fuel. N1 shares the rules of N2 (secondary_engine_rules.h).
#pragma once

#include <cstdint>

#include "gauges/eicas/secondary_engine_rules.h"

inline constexpr double kEprLimit = 1.4;
// EGT in degrees Celsius: above 606 the caution band, from 630 the limit.
inline constexpr double kEgtCautionAboveC = 606;
inline constexpr double kEgtLimitC = 630;

double EprArcFirstHalfRotation(double epr);
double EprArcSecondHalfRotation(double epr);
double EprExceedanceFrame(double epr);
// The needle's value: a little above the EPR, within the dial's 0.6 to 1.4.
double EprReferenceMarkerValue(double epr);
// Decimals "%03d" and units digit "%1d" of the EPR within 0 to 4, amber beyond the limit.
ReadoutText EprDecimalsText(double epr);
ReadoutText EprUnitsDigitText(double epr);

// The EGT source is in degrees Rankine; the rules work in degrees Celsius.
double EgtCelsius(double egt_r);
// 0 normal, 1 caution band, 2 limit; a temperature that is none of these (NaN) counts as normal.
int32_t EgtBand(double egt_c);
// The three parts of the EGT pointer: parts 1 and 2 in the normal band, part 3 alone beyond it.
double EgtPointerPart1Rotation(double egt_c);
double EgtPointerPart2Rotation(double egt_c);
double EgtPointerPart3Rotation(double egt_c);
// 0 shows the exceedance picture (band 2 only), -1 hides it.
double EgtExceedanceFrame(int32_t band);
ReadoutText EgtReadoutText(double egt_c);

// "%+2d" of the temperatures, each kept within its readout.
ReadoutText TotalAirTemperatureText(double source);
ReadoutText FuelTemperatureText(double source);
// Thousands of pounds: the whole part "%3d" (returning the amount), the tenths digit "%01d".
ReadoutText TotalFuelWholePartText(double fuel_quantity);
ReadoutText TotalFuelTenthsDigitText(double fuel_quantity);

// "REV" while the thrust lever is in reverse (negative), amber, green once beyond -3000.
struct LabelText {
    const char* text;
    uint32_t colour;
};
LabelText ReverserLabelText(double thrust_lever);
