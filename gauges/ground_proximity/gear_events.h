// The host events the "GEAR" gauge's logic and areas send, by what they ask of the simulator.
#pragma once

#include <cstdint>

namespace gear_event {
// The gear lever: the simulator moves it.
inline constexpr uint32_t kGearLever = 0x10022;
}  // namespace gear_event
