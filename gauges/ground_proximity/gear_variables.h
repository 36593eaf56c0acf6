// The "GEAR" gauge's five stand-alone variable records, in the order service 2 initialises and
// service 6 looks them up. Each record's id is written here and nowhere else.
#pragma once

#include <span>

#include "module/element_chain.h"
#include "module/variable_records.h"

// clang-format off
struct GearVariables {
    ModuleVar flap_position = Var(0x149);         // 0 to 16383
    ModuleVar vertical_speed = Var(0x41);         // 1/256 m/s, positive up
    ModuleVar glideslope_received = Var(0x2c);    // non-zero while a glideslope signal is received
    ModuleVar glideslope_deviation = Var(0x29);   // negative below the glideslope
    ModuleVar speedbrake_arming = Var(0x144);     // non-zero arms the speedbrake callout
};
// clang-format on

extern GearVariables gear_variables;

// The order of the records above, as the gauge callback refreshes them.
std::span<const LookupSlot> GearLookupOrder();
