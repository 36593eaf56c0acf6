/*
 * Owns the variable records and derives their look-up order from their declaration.
 */
#include "gauges/autopilot/ap_variables.h"

constinit ApVariables ap_variables{};

namespace {
const auto kApLookupOrder = DeclaredLookupOrder(ap_variables);
}  // namespace

std::span<const LookupSlot> ApLookupOrder() { return kApLookupOrder; }
