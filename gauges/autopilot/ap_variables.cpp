#include "gauges/autopilot/ap_variables.h"

#include "module/definition_builders.h"

// clang-format off
constinit ApVariables ap_variables = {
    Var(0x75),  Var(0x73),  Var(0x70),  Var(0x67),  Var(0x1),   Var(0x6a),  Var(0x6c),  Var(0x4a),
    Var(0x6d),  Var(0x74),  Var(0x6b),  Var(0x54),  Var(0x2),   Var(0x49),  Var(0x3d),  Var(0x340),
    Var(0x7c),  Var(0x317), Var(0x78),  Var(0x3c),  Var(0x149), Var(0x342), Var(0x157), Var(0x29),
    Var(0x28),  Var(0x13e), Var(0x350), Var(0x2ee), Var(0xa),   Var(0x2f2), Var(0x36),
};

ModuleVar* const ap_variable_order[kApVariableCount] = {
    &ap_variables.mach_hold,           &ap_variables.airspeed_hold,       &ap_variables.approach_hold,
    &ap_variables.autopilot_engaged,   &ap_variables.tick_counter,        &ap_variables.heading_hold,
    &ap_variables.altitude_hold,       &ap_variables.present_altitude_ft, &ap_variables.target_altitude_ft,
    &ap_variables.target_airspeed_kt,  &ap_variables.selected_heading_deg, &ap_variables.present_heading_deg,
    &ap_variables.ground_altitude,     &ap_variables.aircraft_altitude_m, &ap_variables.airspeed_kt,
    &ap_variables.speed_ms,            &ap_variables.autothrottle_active, &ap_variables.weight,
    &ap_variables.vertical_speed_fpm,  &ap_variables.on_ground,           &ap_variables.flap_position,
    &ap_variables.course_rad,          &ap_variables.autoland_limit,      &ap_variables.deviation_narrow,
    &ap_variables.deviation_wide,      &ap_variables.trim,                &ap_variables.nav_source_flag,
    &ap_variables.lighting_power,      &ap_variables.panel_light_switch,  &ap_variables.alert_power,
    &ap_variables.command_word,
};
// clang-format on
