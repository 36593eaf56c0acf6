/*
 * Turns altitudes in feet into a tape position, a band position, a marker offset and number texts
 * for the display to format. Nothing is kept between calls; besides the return values, the one
 * output is the flag that RadioAltitudeText writes. The marker and both selected-altitude readouts
 * go through SelectedAltitude, so they agree on which altitude counts as selected.
 */
#include "gauges/flight_display/altitude_tape.h"

#include "state/panel_state.h"

namespace {
constexpr double kTapeTop = 45700;
constexpr double kGroundBandHeight = 420;
constexpr double kSelectedMarkerLimit = 420;
constexpr double kRadioAltitudeShownBelow = 2500;

double NotBelowZero(double value) { return value < 0 ? 0 : value; }
}  // namespace

double AltitudeTape(double altitude_ft) {
    if (altitude_ft > kTapeTop) return 0;
    // The position runs against the altitude: 10000 ft gives 35700, and 0 ft or anything below it
    // gives 45700.
    return kTapeTop - NotBelowZero(altitude_ft);
}

// Counting down from 419, not 420, makes the upper limit land on -1; 100 ft gives 319, and 0 ft or
// less gives 419.
double GroundBand(double radio_altitude_ft) { return 419 - Limit(radio_altitude_ft, 0, kGroundBandHeight); }

double SelectedAltitude(const PanelState& panel, double autopilot_altitude_ft) {
    return panel.alt_hold_engaged != 0 ? panel.mcp_altitude : autopilot_altitude_ft;
}

double SelectedAltitudeMarker(const PanelState& panel, double autopilot_altitude_ft, double present_altitude_ft) {
    return Limit(SelectedAltitude(panel, autopilot_altitude_ft) - present_altitude_ft, -kSelectedMarkerLimit,
                 kSelectedMarkerLimit);
}

NumberText SelectedAltitudeThousands(const PanelState& panel, double autopilot_altitude_ft) {
    // The fraction is cut off later, not rounded: 12900 ft becomes 12.9 and shows 12.
    const double thousands = NotBelowZero(SelectedAltitude(panel, autopilot_altitude_ft)) * 0.001;
    if (thousands >= 1) return {"%2d", IntegerPart(thousands)};
    // Two spaces keep the text as wide as "%2d" makes it.
    return {"  "};
}

NumberText SelectedAltitudeHundreds(const PanelState& panel, double autopilot_altitude_ft) {
    // Remainder works on an unsigned number, so without the floor at zero -1 ft would wrap and
    // read 295. The zero padding keeps 12050 ft as 050 behind its thousands.
    return {"%03d", Remainder(NotBelowZero(SelectedAltitude(panel, autopilot_altitude_ft)), 1000)};
}

NumberText RadioAltitudeText(const PanelState& panel, int32_t& ra_readout_shown) {
    // Written on every call, and the text is returned either way; exactly 2500 ft already counts
    // as not shown.
    ra_readout_shown = panel.radio_altitude < kRadioAltitudeShownBelow ? 1 : 0;
    return {"%4d", IntegerPart(panel.radio_altitude)};
}
