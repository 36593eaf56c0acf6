// The host events the "AP" gauge sends, by what they do in the simulator.
#pragma once

#include <cstdint>

namespace ap_event {
inline constexpr uint32_t kLocOn = 0x1010d;
inline constexpr uint32_t kLocOff = 0x10115;
inline constexpr uint32_t kAppOn = 0x1010e;
inline constexpr uint32_t kAppOff = 0x10116;
inline constexpr uint32_t kHeadingHoldOn = 0x1010f;
inline constexpr uint32_t kHeadingHoldOff = 0x10117;
inline constexpr uint32_t kAltitudeHoldOn = 0x10110;
inline constexpr uint32_t kAltitudeHoldOff = 0x10118;
inline constexpr uint32_t kNavHoldOn = 0x10113;
inline constexpr uint32_t kNavHoldOff = 0x1011b;
inline constexpr uint32_t kAirspeedHoldOn = 0x1022d;
inline constexpr uint32_t kAirspeedHoldOff = 0x1022e;
inline constexpr uint32_t kMachHoldOn = 0x10230;
inline constexpr uint32_t kMachHoldOff = 0x10231;
inline constexpr uint32_t kSetVerticalSpeed = 0x101f4;  // ft/min
inline constexpr uint32_t kSetAirspeed = 0x101f5;       // kt
inline constexpr uint32_t kSetMach = 0x101f6;           // Mach x 100
inline constexpr uint32_t kSetHeading = 0x101fa;        // degrees
inline constexpr uint32_t kSetAltitude = 0x1024c;       // ft
inline constexpr uint32_t kNavSourceSwitch = 0x10347;
inline constexpr uint32_t kAutopilotEngage = 0x1002c;  // 1 on, 0 off
inline constexpr uint32_t kElevatorTrim = 0x100aa;
// Sent as each flare stage and the rollout begin; what it does is the simulator's own.
inline constexpr uint32_t kFlareStage = 0x10044;
// The command word's events. The acknowledgement (value 0) tells whoever set the word that the
// panel has carried the command out; the others do what the simulator makes of them.
inline constexpr uint32_t kAcknowledgeCommand = 0x10081;
inline constexpr uint32_t kCommandSwitch = 0x100a4;  // on for command 75, off for 70
inline constexpr uint32_t kCommand65 = 0x10034;
inline constexpr uint32_t kCommand61 = 0x10145;
inline constexpr uint32_t kAirspeedDown = 0x10169;
inline constexpr uint32_t kAirspeedUp = 0x10168;
inline constexpr uint32_t kMachDown = 0x1017d;
inline constexpr uint32_t kMachUp = 0x1017c;
inline constexpr uint32_t kMachHoldSelect = 0x1017e;
inline constexpr uint32_t kAirspeedHoldSelect = 0x10143;
inline constexpr uint32_t kBankLimitDown = 0x10496;
inline constexpr uint32_t kBankLimitUp = 0x10495;
inline constexpr uint32_t kFlightDirectorSwitch = 0x102f0;
inline constexpr uint32_t kAutothrottleArmSwitch = 0x10144;
inline constexpr uint32_t kVerticalSpeedDown = 0x10167;
inline constexpr uint32_t kVerticalSpeedUp = 0x10166;
}  // namespace ap_event
