// The "THR" gauge's five stand-alone variable records, in the order service 2 initialises and service
// 6 looks them up. Each record's id is written here and nowhere else.
#pragma once

#include <span>

#include "module/element_chain.h"
#include "module/variable_records.h"

// clang-format off
struct ThrVariables {
    ModuleVar left_thrust_lever = Var(0x80);   // 16384 full forward, 0 idle, negative in the reverse range
    ModuleVar right_thrust_lever = Var(0xa3);
    ModuleVar refreshed_only = Var(0x144);     // looked up every frame; no rule of the gauge reads it
    ModuleVar tick_counter = Var(0x1);         // the host tick counter
    ModuleVar autopilot_engaged = Var(0x67);   // non-zero while engaged
};
// clang-format on

extern ThrVariables thr_variables;

// The order of the records above, as the gauge callback refreshes them.
std::span<const LookupSlot> ThrLookupOrder();
