// The host events the "GS" gauge's logic and areas send, by what they ask of the simulator.
#pragma once

#include <cstdint>

namespace gs_event {
// The minimums selector's STD push: the barometric setting back to standard pressure (the value,
// in sixteenths of a hectopascal).
inline constexpr uint32_t kBaroSetting = 0x101f8;
// The EFIS control panel's selections, coded in one number (the value).
inline constexpr uint32_t kEfisStateCode = 0x1032e;
}  // namespace gs_event
