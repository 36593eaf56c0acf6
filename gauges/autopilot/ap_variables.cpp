/*
 * Holds the one instance of the gauge's variable records and the table that fixes the order in
 * which they are looked up. The table is checked at compile time against the struct's declaration,
 * so moving, adding or dropping a record in only one of the two places stops the build.
 */
#include "gauges/autopilot/ap_variables.h"

// Constant initialisation is enforced here, so the records carry their ids before any start-up
// code in another source file can use them.
constinit ApVariables ap_variables{};

namespace {
// clang-format off
constexpr LookupSlot kApLookupOrder[] = {
    Own(ap_variables.mach_hold),           Own(ap_variables.airspeed_hold),        Own(ap_variables.approach_hold),
    Own(ap_variables.autopilot_engaged),   Own(ap_variables.tick_counter),         Own(ap_variables.heading_hold),
    Own(ap_variables.altitude_hold),       Own(ap_variables.present_altitude_ft),  Own(ap_variables.target_altitude_ft),
    Own(ap_variables.target_airspeed_kt),  Own(ap_variables.selected_heading_deg), Own(ap_variables.present_heading_deg),
    Own(ap_variables.ground_altitude),     Own(ap_variables.aircraft_altitude_m),  Own(ap_variables.airspeed_kt),
    Own(ap_variables.speed_ms),            Own(ap_variables.autothrottle_active),  Own(ap_variables.weight),
    Own(ap_variables.vertical_speed_fpm),  Own(ap_variables.on_ground),            Own(ap_variables.flap_position),
    Own(ap_variables.course_rad),          Own(ap_variables.autoland_limit),       Own(ap_variables.deviation_narrow),
    Own(ap_variables.deviation_wide),      Own(ap_variables.trim),                 Own(ap_variables.nav_source_flag),
    Own(ap_variables.lighting_power),      Own(ap_variables.panel_light_switch),   Own(ap_variables.alert_power),
    Own(ap_variables.command_word),
};
// clang-format on
static_assert(FollowsDeclaration(ap_variables, kApLookupOrder));
}  // namespace

// The span views a table with static storage, so callers may keep it.
std::span<const LookupSlot> ApLookupOrder() { return kApLookupOrder; }
