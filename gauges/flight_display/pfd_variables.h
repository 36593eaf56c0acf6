// The "PFD" gauge's twenty-two stand-alone variable records, in the order service 2 initialises and
// service 6 looks them up. Nineteen are its own, each id written here and nowhere else; three are the
// "AP" gauge's records, refreshed here as well and named through the autopilot's own header.
#pragma once

#include <span>

#include "module/element_chain.h"
#include "module/variable_records.h"

// clang-format off
struct PfdVariables {
    ModuleVar bank = Var(0x50);                 // sphere rotation and flight-director roll bar, host unit
    ModuleVar pitch_deg = Var(0x4e);
    ModuleVar flight_director_switch = Var(0x318);  // 1 = on
    // 0x6a heading mode and 0x70 approach mode: the "AP" gauge's records
    ModuleVar nav_mode = Var(0x69);
    ModuleVar altitude_hold = Var(0x6c);
    ModuleVar selected_vertical_speed = Var(0x78);  // its sign: climb, level, descent
    ModuleVar glideslope_received = Var(0x2c);
    ModuleVar nav_receiver_flags = Var(0x2e);   // 0x80 station received, 0x40 localizer scale
    ModuleVar localizer_deviation = Var(0x28);  // -127..127
    ModuleVar glideslope_deviation = Var(0x29); // about -127..127
    // 0x54 present heading: the "AP" gauge's record
    ModuleVar gear_extension = Var(0x14e);      // 0..16383
    ModuleVar flap_position = Var(0x149);       // 0..16383
    ModuleVar airspeed_kt = Var(0x3d);
    ModuleVar mach_hold = Var(0x75);            // speeds selected in Mach
    ModuleVar mach_raw = Var(0x40);             // x 3.2 / 65536 gives the Mach number
    ModuleVar selected_mach = Var(0x76);
    ModuleVar airspeed_hold = Var(0x73);
    ModuleVar takeoff_go_around = Var(0x7c);
    ModuleVar on_ground = Var(0x3c);
};
// clang-format on

extern PfdVariables pfd_variables;

// The twenty-two records, the three borrowed ones among them, as the gauge callback refreshes them.
std::span<const LookupSlot> PfdLookupOrder();
