// The altitude tape, the radio-altitude ground band, the selected-altitude marker and readouts, the
// barometric setting and the radio-altitude readout.
#pragma once

#include "gauges/flight_display/display_numbers.h"

inline constexpr uint32_t kSelectedThousandsLength = 2;
inline constexpr uint32_t kSelectedHundredsLength = 3;
inline constexpr uint32_t kRadioAltitudeLength = 4;

// The tape: 0 to 45700 ft; above 45700 the tape stops at its end.
double AltitudeTape(double altitude_ft);
// The ground band rises into view in the last 420 ft: -1 (out of view) above 420 ft.
double GroundBand(double radio_altitude_ft);

// The shared words of the mode control panel the selected altitude reads, named as the panel state
// names them.
struct AltitudeSelectionWords {
    int32_t alt_hold_engaged = 0;
    double mcp_altitude = 0;  // ft, the crew's selection
};

// The altitude the display calls selected: the crew's selection while ALT HOLD is engaged, else
// the autopilot's.
double SelectedAltitude(const AltitudeSelectionWords& words, double autopilot_altitude_ft);
// How far the selected altitude is from the present one, limited to +-420.
double SelectedAltitudeMarker(const AltitudeSelectionWords& words, double autopilot_altitude_ft,
                              double present_altitude_ft);
// The selected altitude's thousands ("%2d", blank below 1000) and its last three digits.
NumberText SelectedAltitudeThousands(const AltitudeSelectionWords& words, double autopilot_altitude_ft);
NumberText SelectedAltitudeHundreds(const AltitudeSelectionWords& words, double autopilot_altitude_ft);

// The radio-altitude readout of the shared word radio_altitude; also decides whether it shows (below
// 2500 ft, from the next frame).
NumberText RadioAltitudeText(double radio_altitude_ft, int32_t& ra_readout_shown);
