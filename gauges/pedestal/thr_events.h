// The host events the "THR" gauge's logic and areas send, by what they ask of the simulator.
#pragma once

#include <cstdint>

namespace thr_event {
// Both thrust levers to the position the event carries, 0 to 16383.
inline constexpr uint32_t kLeftThrustLeverSet = 0x1011c;
inline constexpr uint32_t kRightThrustLeverSet = 0x1011d;
}  // namespace thr_event
