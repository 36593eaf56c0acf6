/*
 * Defines the gauge's variable records and derives their lookup order from the same object.
 */
#include "gauges/ground_proximity/gear_variables.h"

constinit GearVariables gear_variables{};

namespace {
const auto kGearLookupOrder = DeclaredLookupOrder(gear_variables);
}  // namespace

std::span<const LookupSlot> GearLookupOrder() { return kGearLookupOrder; }
