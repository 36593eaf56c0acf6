// The host events the "BALT" gauge's logic and areas send, by what they ask of the simulator.
#pragma once

#include <cstdint>

namespace balt_event {
inline constexpr uint32_t kBarometricSettingDown = 0x1015c;
inline constexpr uint32_t kBarometricSettingUp = 0x1015b;
}  // namespace balt_event
