// The "EICAS" gauge's ten stand-alone variable records, in the order service 2 initialises and
// service 6 looks them up. Each record's id is written here and nowhere else.
#pragma once

#include <span>

#include "module/element_chain.h"
#include "module/variable_records.h"

// clang-format off
struct EicasVariables {
    ModuleVar tick_counter = Var(0x1);          // the host tick counter
    ModuleVar left_fuel_flow_pph = Var(0x27e);
    ModuleVar right_fuel_flow_pph = Var(0x291);
    ModuleVar airspeed_low = Var(0x43);         // 1 raises AIRSPEED LOW
    ModuleVar speedbrake_lever = Var(0x145);    // 0 to 16383; the ground-proximity logic reads it too
    ModuleVar parking_brake = Var(0x143);
    ModuleVar autobrake_switch = Var(0x2e7);    // looked up only: the memo follows the ABK's selector word
    ModuleVar left_thrust_lever = Var(0x80);    // negative in reverse
    ModuleVar left_spoiler = Var(0x146);
    ModuleVar right_spoiler = Var(0x147);
};
// clang-format on

extern EicasVariables eicas_variables;

// The order of the records above, as the gauge callback refreshes them.
std::span<const LookupSlot> EicasLookupOrder();
