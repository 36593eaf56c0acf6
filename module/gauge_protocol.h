// The protocol every gauge callback follows: service 2 initialises the gauge's stand-alone variable
// records in order; service 6 looks the same records up in the same order, after which the gauge runs
// its update steps; any other service code returns at once.
#pragma once

#include <cstddef>
#include <cstdint>

#include "module/records.h"

// Carries out the variable part of `service` on `records`. Returns true when the caller is to run
// its update steps (service 6), false otherwise. Service 6 works without a preceding service 2.
bool RefreshGaugeVariables(int32_t service, ModuleVar* const* records, size_t count);

template <size_t N>
bool RefreshGaugeVariables(int32_t service, ModuleVar* const (&records)[N]) {
    return RefreshGaugeVariables(service, records, N);
}
