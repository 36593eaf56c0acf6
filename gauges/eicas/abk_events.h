// The host events the "ABK" gauge's logic and areas send, by what they ask of the simulator.
#pragma once

#include <cstdint>

namespace abk_event {
// The host turns its autobrake switch one position down, one position up.
inline constexpr uint32_t kAutobrakeSwitchDown = 0x102fb;
inline constexpr uint32_t kAutobrakeSwitchUp = 0x102fa;
// The host turns its autobrake switch to the position the event carries: the module sends 1, OFF.
inline constexpr uint32_t kAutobrakeSwitchSet = 0x104a3;
}  // namespace abk_event
