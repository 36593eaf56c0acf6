// The "AP" gauge's thirty-one stand-alone variable records, in the order service 2 initialises and
// service 6 looks them up. Each record's id is written here and nowhere else.
#pragma once

#include <span>

#include "module/element_chain.h"
#include "module/variable_records.h"

// clang-format off
struct ApVariables {
    ModuleVar mach_hold = Var(0x75);            // Mach hold on (1)
    ModuleVar airspeed_hold = Var(0x73);        // airspeed hold on (1)
    ModuleVar approach_hold = Var(0x70);        // also refreshed by "PFD"
    ModuleVar autopilot_engaged = Var(0x67);
    ModuleVar tick_counter = Var(0x1);          // the host tick counter
    ModuleVar heading_hold = Var(0x6a);         // also refreshed by "PFD"
    ModuleVar altitude_hold = Var(0x6c);
    ModuleVar present_altitude_ft = Var(0x4a);
    ModuleVar target_altitude_ft = Var(0x6d);
    ModuleVar target_airspeed_kt = Var(0x74);
    ModuleVar selected_heading_deg = Var(0x6b);
    ModuleVar present_heading_deg = Var(0x54);  // also refreshed by "PFD"
    ModuleVar ground_altitude = Var(0x2);       // 1/256 m
    ModuleVar aircraft_altitude_m = Var(0x49);
    ModuleVar airspeed_kt = Var(0x3d);
    ModuleVar speed_ms = Var(0x340);            // speed for the descent rate
    ModuleVar autothrottle_active = Var(0x7c);
    ModuleVar weight = Var(0x317);              // x 0.001 gives the weight factor
    ModuleVar vertical_speed_fpm = Var(0x78);
    ModuleVar on_ground = Var(0x3c);
    ModuleVar flap_position = Var(0x149);       // x 30/16384 gives degrees
    ModuleVar course_rad = Var(0x342);
    ModuleVar autoland_limit = Var(0x157);      // autoland refused at 6 and above
    ModuleVar deviation_narrow = Var(0x29);     // autoland needs it within +-15
    ModuleVar deviation_wide = Var(0x28);       // autoland needs it within +-40
    ModuleVar trim = Var(0x13e);
    ModuleVar nav_source_flag = Var(0x350);
    ModuleVar lighting_power = Var(0x2ee);
    ModuleVar panel_light_switch = Var(0xa);
    ModuleVar alert_power = Var(0x2f2);
    ModuleVar command_word = Var(0x36);
};
// clang-format on

extern ApVariables ap_variables;

// The order of the records above, as the gauge callback refreshes them.
std::span<const LookupSlot> ApLookupOrder();

// Three of these records are also the flight display's: the "PFD" gauge initialises and looks them up
// in its own callback, reading its own look-up. It names them through these, never the struct.
namespace ap_records_shared_with_pfd {
constexpr ModuleVar& HeadingHold() { return ap_variables.heading_hold; }
constexpr ModuleVar& ApproachHold() { return ap_variables.approach_hold; }
constexpr ModuleVar& PresentHeading() { return ap_variables.present_heading_deg; }
}  // namespace ap_records_shared_with_pfd
