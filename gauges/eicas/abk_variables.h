// The "ABK" gauge's four stand-alone variable records, in the order service 2 initialises and
// service 6 looks them up. Each record's id is written here and nowhere else.
#pragma once

#include <span>

#include "module/element_chain.h"
#include "module/variable_records.h"

// clang-format off
struct AbkVariables {
    ModuleVar autobrake_switch = Var(0x2e7);  // the host's autobrake switch, an integer
    ModuleVar flap_position = Var(0x149);     // 0 to 16383
    ModuleVar on_ground = Var(0x3c);
    ModuleVar speed_ms = Var(0x340);          // x 1.94 gives knots
};
// clang-format on

extern AbkVariables abk_variables;

std::span<const LookupSlot> AbkLookupOrder();
