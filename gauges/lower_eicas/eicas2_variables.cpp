/*
 * Defines the gauge's variable records and the lookup order derived from their declaration.
 */
#include "gauges/lower_eicas/eicas2_variables.h"

constinit Eicas2Variables eicas2_variables{};

namespace {
const auto kEicas2LookupOrder = DeclaredLookupOrder(eicas2_variables);
}  // namespace

std::span<const LookupSlot> Eicas2LookupOrder() { return kEicas2LookupOrder; }
