// The "OH" gauge's twelve stand-alone variable records, in the order service 2 initialises and
// service 6 looks them up. Each record's id is written here and nowhere else.
#pragma once

#include <span>

#include "module/element_chain.h"
#include "module/variable_records.h"

// clang-format off
struct OhVariables {
    ModuleVar left_engine_running = Var(0x83);        // non-zero while running
    ModuleVar right_engine_running = Var(0xa6);
    ModuleVar wing_input_x_unread = Var(0xd);         // looked up, never read: the anti-ice reads the later one
    ModuleVar panel_light_switch_unread = Var(0xa);   // looked up, never read
    ModuleVar left_hydraulic_pressure = Var(0x2dc);   // raw; psi = raw x 144 / 16384
    ModuleVar right_hydraulic_pressure = Var(0x2de);
    ModuleVar centre_hydraulic_pressure = Var(0x2e0);
    ModuleVar electrical_power = Var(0x2f2);          // above 0 when powered
    ModuleVar wing_input_x = Var(0xd);                // the wing anti-ice logic's input X
    ModuleVar left_engine_anti_ice = Var(0x373);      // non-zero when on
    ModuleVar right_engine_anti_ice = Var(0x374);
    ModuleVar wing_input_y = Var(0x389);              // the wing anti-ice logic's input Y
};
// clang-format on

extern OhVariables oh_variables;

// The order of the records above, as the gauge callback refreshes them.
std::span<const LookupSlot> OhLookupOrder();
