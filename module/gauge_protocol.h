// The protocol every gauge callback follows: service 2 initialises the gauge's stand-alone variable
// records in order; service 6 looks the same records up in the same order, after which the gauge runs
// its update steps; any other service code returns at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "module/records.h"
#include "module/variable_records.h"

// What a gauge callback did with its records, and so what it does next.
enum class GaugeRefresh {
    kNothing,      // another service code: return at once
    kInitialised,  // service 2: the records hold their first values, no update step runs
    kLookedUp,     // service 6: run the update steps
};

// Carries out the variable part of `service` on the records in `order`. Service 6 works without a
// preceding service 2.
GaugeRefresh RefreshGaugeVariables(int32_t service, std::span<const LookupSlot> order);
