// The six ground-proximity conditions: which of pull up, too low terrain, too low gear, too low
// flaps, sink rate and glideslope hold for the aircraft's height, descent, speed and configuration.
// Each is judged in one radio-altitude band at a time and is false outside its bands.
#pragma once

// What the conditions are judged on, besides the radio altitude.
struct GpwsInputs {
    double vertical_speed = 0;        // 1/256 m/s, positive up
    double airspeed_kt = 0;           // as the flight display looked it up
    double gear_extension = 0;        // 0 to 16383, as the flight display looked it up
    double flap_position = 0;         // 0 to 16383
    double glideslope_received = 0;   // non-zero while a glideslope signal is received
    double glideslope_deviation = 0;  // negative below the glideslope
};

struct GpwsConditions {
    bool pull_up = false;
    bool too_low_terrain = false;
    bool too_low_gear = false;
    bool too_low_flaps = false;
    bool sink_rate = false;
    bool glideslope = false;
    bool operator==(const GpwsConditions&) const = default;
};

// The envelopes' vertical speed in feet per minute, negative in a descent.
double GpwsVerticalSpeedFpm(double vertical_speed);

GpwsConditions EvaluateGpwsConditions(double radio_altitude_ft, const GpwsInputs& inputs);
