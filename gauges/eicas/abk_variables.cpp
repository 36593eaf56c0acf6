/*
 * Defines the gauge's variable records and the order in which they are looked up.
 */
#include "gauges/eicas/abk_variables.h"

constinit AbkVariables abk_variables{};

namespace {
const auto kAbkLookupOrder = DeclaredLookupOrder(abk_variables);
}  // namespace

std::span<const LookupSlot> AbkLookupOrder() { return kAbkLookupOrder; }
