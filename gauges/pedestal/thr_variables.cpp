/*
 * Defines the gauge's shared variable records and builds their look-up order from them.
 */
#include "gauges/pedestal/thr_variables.h"

constinit ThrVariables thr_variables{};

namespace {
const auto kThrLookupOrder = DeclaredLookupOrder(thr_variables);
}  // namespace

std::span<const LookupSlot> ThrLookupOrder() { return kThrLookupOrder; }
