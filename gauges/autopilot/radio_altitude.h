// The height above the ground that the autopilot, the ground-proximity logic, the flight display
// and the overhead signs all use.
#pragma once

struct RadioAltitudeInputs {
    double aircraft_altitude_m = 0;
    double ground_altitude = 0;  // 1/256 m
};

// ft above the ground, for the shared word radio_altitude.
double RadioAltitudeFt(const RadioAltitudeInputs& inputs);
