// The speed tape, the selected-speed marker, the flap and speed limit marker, the Mach readout and the
// selected speed.
#pragma once

#include "gauges/flight_display/display_numbers.h"

inline constexpr uint32_t kMachReadoutLength = 3;
inline constexpr uint32_t kSelectedSpeedLength = 3;

// The Mach number from its raw variable.
double MachNumber(double mach_raw);

// The tape: 30 to 600 kt; above 600 the tape stops at 600.
double SpeedTape(double airspeed_kt);

struct SelectedSpeedMarkerInputs {
    double airspeed_kt = 0;
    double selected_airspeed_kt = 0;
    double mach_hold = 0;  // speeds selected in Mach
    double mach_raw = 0;
    double selected_mach = 0;
};
// How far the selected speed is from the present one, limited to +-60.
double SelectedSpeedMarker(const SelectedSpeedMarkerInputs& inputs);

struct SpeedLimitInputs {
    double maximum_speed_128ths_kt = 0;  // the maximum-speed limit, knots x 128
    double gear_extension = 0;           // 0..16383
    double flap_position = 0;            // 0..16383
    double airspeed_kt = 0;
};
// The limit speed: the maximum speed clean, 210 kt with the gear out, and by flap position with flaps.
double LimitSpeed(const SpeedLimitInputs& inputs);
// The marker: how far the limit is above the present speed, limited to +-77.
double SpeedLimitMarker(const SpeedLimitInputs& inputs);

NumberText MachReadoutText(double mach_raw);
NumberText SelectedSpeedText(double mach_hold, double selected_mach, double selected_airspeed_kt);
