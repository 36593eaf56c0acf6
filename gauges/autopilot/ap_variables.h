// The "AP" gauge's thirty-one stand-alone variable records. Other gauges may read the values left
// here (lighting power, speed, on-ground, airspeed, altitude, target altitude).
#pragma once

#include <cstddef>

#include "module/records.h"

struct ApVariables {
    ModuleVar mach_hold;              // 0x75, Mach hold on (1)
    ModuleVar airspeed_hold;          // 0x73, airspeed hold on (1)
    ModuleVar approach_hold;          // 0x70
    ModuleVar autopilot_engaged;      // 0x67
    ModuleVar tick_counter;           // 0x1, the host tick counter
    ModuleVar heading_hold;           // 0x6a
    ModuleVar altitude_hold;          // 0x6c
    ModuleVar present_altitude_ft;    // 0x4a
    ModuleVar target_altitude_ft;     // 0x6d
    ModuleVar target_airspeed_kt;     // 0x74
    ModuleVar selected_heading_deg;   // 0x6b
    ModuleVar present_heading_deg;    // 0x54
    ModuleVar ground_altitude;        // 0x2, 1/256 m
    ModuleVar aircraft_altitude_m;    // 0x49
    ModuleVar airspeed_kt;            // 0x3d
    ModuleVar speed_ms;               // 0x340, speed for the descent rate
    ModuleVar autothrottle_active;    // 0x7c
    ModuleVar weight;                 // 0x317, x 0.001 gives the weight factor
    ModuleVar vertical_speed_fpm;     // 0x78
    ModuleVar on_ground;              // 0x3c
    ModuleVar flap_position;          // 0x149, x 30/16384 gives degrees
    ModuleVar course_rad;             // 0x342
    ModuleVar autoland_limit;         // 0x157, autoland refused at 6 and above
    ModuleVar deviation_narrow;       // 0x29, autoland needs it within +-15
    ModuleVar deviation_wide;         // 0x28, autoland needs it within +-40
    ModuleVar trim;                   // 0x13e
    ModuleVar nav_source_flag;        // 0x350
    ModuleVar lighting_power;         // 0x2ee
    ModuleVar panel_light_switch;     // 0xa
    ModuleVar alert_power;            // 0x2f2
    ModuleVar command_word;           // 0x36
};

extern ApVariables ap_variables;

inline constexpr size_t kApVariableCount = 31;
// The order in which service 2 initialises and service 6 looks the records up.
extern ModuleVar* const ap_variable_order[kApVariableCount];
