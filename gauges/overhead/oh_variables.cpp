/*
 * Defines the gauge's one set of variable records and derives their lookup order from it.
 */
#include "gauges/overhead/oh_variables.h"

constinit OhVariables oh_variables{};

namespace {
const auto kOhLookupOrder = DeclaredLookupOrder(oh_variables);
}  // namespace

std::span<const LookupSlot> OhLookupOrder() { return kOhLookupOrder; }
