// What the flying aircraft reads off the simulator at the start of its frame: the crew's switches,
// levers and inputs and the autopilot's modes and targets, as the panel and the scenario left them.
#pragma once

#include "host/aircraft/flying_aircraft.h"

namespace torvik_host {

struct FlyingAircraft::Inputs {
    // Autopilot and flight director.
    bool autopilot = false;
    bool director = false;
    bool heading_hold = false;
    double selected_heading = 0;
    bool nav_hold = false;
    double course_deg = 0;
    bool approach_hold = false;
    bool altitude_hold = false;
    double target_altitude_ft = 0;
    double vertical_speed_fpm = 0;
    bool airspeed_hold = false;
    double target_airspeed_kt = 0;
    bool mach_hold = false;
    double target_mach = 0;
    bool autothrottle_armed = false;
    double max_bank_deg = 25;
    // The crew.
    bool crew_pitch_given = false;
    double crew_pitch_deg = 0;
    bool crew_bank_given = false;
    double crew_bank_deg = 0;
    double crew_brakes = 0;  // 0 to 1
    double crew_steering = 0;
    bool crew_follows_director = false;
    bool crew_toga = false;
    // Levers and switches.
    double lever[2] = {0, 0};
    bool fuel_control[2] = {false, false};
    bool starter[2] = {false, false};
    bool generator_control[2] = {false, false};
    bool fuel_pumps[2] = {false, false};
    double flap_lever_detent = 0;
    double speedbrake_lever = 0;
    bool parking_brake = false;
    int autobrake = 1;
    bool battery = false;
    bool apu_switch = false;
    bool apu_generator = false;
    bool hydraulic_switch[3] = {false, false, false};
    bool crossfeed = false;
    double baro_inches = 29.92;
    double gear_extension = 16383;
    bool ils_tuned = true;
};

}  // namespace torvik_host
