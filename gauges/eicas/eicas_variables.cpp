/*
 * Defines the gauge's variable records and derives their lookup order from them.
 */
#include "gauges/eicas/eicas_variables.h"

constinit EicasVariables eicas_variables{};

namespace {
const auto kEicasLookupOrder = DeclaredLookupOrder(eicas_variables);
}  // namespace

std::span<const LookupSlot> EicasLookupOrder() { return kEicasLookupOrder; }
