// The "EICAS2" gauge's five stand-alone variable records, in the order service 2 initialises and
// service 6 looks them up. Each record's id is written here and nowhere else.
#pragma once

#include <span>

#include "module/element_chain.h"
#include "module/variable_records.h"

// clang-format off
struct Eicas2Variables {
    ModuleVar left_hydraulic_pressure = Var(0x2dc);    // raw, 16384 per unit; the FCTL page's loss overlay
    ModuleVar right_hydraulic_pressure = Var(0x2de);
    ModuleVar centre_hydraulic_pressure = Var(0x2e0);
    ModuleVar left_engine_drive = Var(0x83);           // non-zero while the drive runs; the FUEL page
    ModuleVar right_engine_drive = Var(0xa6);
};
// clang-format on

extern Eicas2Variables eicas2_variables;

// The order of the records above, as the gauge callback refreshes them.
std::span<const LookupSlot> Eicas2LookupOrder();
