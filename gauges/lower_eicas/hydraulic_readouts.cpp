#include "gauges/lower_eicas/hydraulic_readouts.h"

#include <cmath>

#include "module/numbers.h"
#include "module/pictures.h"
#include "module/simulator_units.h"

namespace {
constexpr double kPsiPerUnit = 144;
constexpr double kFraction = 0.01;
// Beyond this the two-decimal text is no number worth reading back; the value is returned as it came.
constexpr double kReadBackLimit = 1e9;

// The number a "%.2f" text reads, digit by digit: the value the crew sees, not the one before rounding.
double ReadBack(const char* text, double unprinted) {
    bool negative = false;
    if (*text == '-') {
        negative = true;
        ++text;
    }
    int64_t hundredths = 0;
    int32_t decimals = -1;
    for (; *text != '\0'; ++text) {
        if (*text == '.') {
            decimals = 0;
            continue;
        }
        if (*text < '0' || *text > '9') return unprinted;
        hundredths = hundredths * 10 + (*text - '0');
        if (decimals >= 0) ++decimals;
    }
    if (decimals != 2) return unprinted;
    const double value = static_cast<double>(hundredths) / 100;
    return negative ? -value : value;
}
}  // namespace

double SystemPressurisedFrame(double pressure) { return pressure * kFractionPerRawUnit > 1 ? 0 : kHiddenPicture; }

SynopticText HydraulicPressureText(double pressure) {
    const double psi = pressure * kFractionPerRawUnit * kPsiPerUnit;
    SynopticText readout = PrintedText(psi, "%4d", TruncateToInt32(psi));
    readout.recolour = true;
    readout.colour = psi >= kHydraulicPressureNormalPsi ? kSynopticTextColour : kSynopticAmber;
    return readout;
}

SynopticText HydraulicQuantityText(double quantity_pct) {
    const double fraction = quantity_pct * kFraction;
    SynopticText readout = PrintedText(fraction, "%.2f", fraction);
    if (std::isfinite(fraction) && std::fabs(fraction) < kReadBackLimit) {
        readout.result = ReadBack(readout.text, fraction);
    }
    return readout;
}
