/*
 * Defines the gauge's variable records and the slot table through which a refresh reaches them.
 * The static_assert ties the table to the declared order, so a record moved in the struct must
 * move here too.
 */
#include "gauges/overhead/oh_variables.h"

constinit OhVariables oh_variables{};

namespace {
// clang-format off
constexpr LookupSlot kOhLookupOrder[] = {
    Own(oh_variables.left_engine_running),      Own(oh_variables.right_engine_running),
    Own(oh_variables.wing_input_x_unread),      Own(oh_variables.panel_light_switch_unread),
    Own(oh_variables.left_hydraulic_pressure),  Own(oh_variables.right_hydraulic_pressure),
    Own(oh_variables.centre_hydraulic_pressure), Own(oh_variables.electrical_power),
    Own(oh_variables.wing_input_x),             Own(oh_variables.left_engine_anti_ice),
    Own(oh_variables.right_engine_anti_ice),    Own(oh_variables.wing_input_y),
};
// clang-format on
static_assert(FollowsDeclaration(oh_variables, kOhLookupOrder));
}  // namespace

// The table has static storage, so the returned span stays valid.
std::span<const LookupSlot> OhLookupOrder() { return kOhLookupOrder; }
