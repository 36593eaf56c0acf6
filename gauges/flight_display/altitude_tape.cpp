/*
 * Converts altitudes into tape and marker positions and readout text. The marker and both
 * selected-altitude readouts go through SelectedAltitude, so they switch source together when ALT
 * HOLD engages or drops out.
 */
#include "gauges/flight_display/altitude_tape.h"

namespace {
constexpr double kTapeTop = 45700;
constexpr double kGroundBandHeight = 420;
constexpr double kSelectedMarkerLimit = 420;
constexpr double kRadioAltitudeShownBelow = 2500;

double NotBelowZero(double value) { return value < 0 ? 0 : value; }
}  // namespace

double AltitudeTape(double altitude_ft) {
    if (altitude_ft > kTapeTop) return 0;
    // The position runs backwards: 0 ft or less gives 45700, 10000 ft gives 35700, and the top
    // gives 0.
    return kTapeTop - NotBelowZero(altitude_ft);
}

// On the ground the result is 419; at 420 ft and above it is -1.
double GroundBand(double radio_altitude_ft) { return 419 - Limit(radio_altitude_ft, 0, kGroundBandHeight); }

double SelectedAltitude(const AltitudeSelectionWords& words, double autopilot_altitude_ft) {
    return words.alt_hold_engaged != 0 ? words.mcp_altitude : autopilot_altitude_ft;
}

double SelectedAltitudeMarker(const AltitudeSelectionWords& words, double autopilot_altitude_ft,
                              double present_altitude_ft) {
    return Limit(SelectedAltitude(words, autopilot_altitude_ft) - present_altitude_ft, -kSelectedMarkerLimit,
                 kSelectedMarkerLimit);
}

NumberText SelectedAltitudeThousands(const AltitudeSelectionWords& words, double autopilot_altitude_ft) {
    const double thousands = NotBelowZero(SelectedAltitude(words, autopilot_altitude_ft)) * 0.001;
    // 12345 ft is split into 12 and 345. Below 1000 ft two spaces fill the field, so 500 ft reads
    // as a blank and 500.
    if (thousands >= 1) return {"%2d", IntegerPart(thousands)};
    return {"  "};
}

NumberText SelectedAltitudeHundreds(const AltitudeSelectionWords& words, double autopilot_altitude_ft) {
    return {"%03d", Remainder(NotBelowZero(SelectedAltitude(words, autopilot_altitude_ft)), 1000)};
}

NumberText RadioAltitudeText(double radio_altitude_ft, int32_t& ra_readout_shown) {
    // The text is produced whether or not the readout shows; exactly 2500 ft clears the word.
    ra_readout_shown = radio_altitude_ft < kRadioAltitudeShownBelow ? 1 : 0;
    return {"%4d", IntegerPart(radio_altitude_ft)};
}
