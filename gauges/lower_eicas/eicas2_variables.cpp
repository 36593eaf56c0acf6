#include "gauges/lower_eicas/eicas2_variables.h"

constinit Eicas2Variables eicas2_variables{};

namespace {
// clang-format off
constexpr LookupSlot kEicas2LookupOrder[] = {
    Own(eicas2_variables.left_hydraulic_pressure), Own(eicas2_variables.right_hydraulic_pressure),
    Own(eicas2_variables.centre_hydraulic_pressure), Own(eicas2_variables.left_engine_drive),
    Own(eicas2_variables.right_engine_drive),
};
// clang-format on
static_assert(FollowsDeclaration(eicas2_variables, kEicas2LookupOrder));
}  // namespace

std::span<const LookupSlot> Eicas2LookupOrder() { return kEicas2LookupOrder; }
