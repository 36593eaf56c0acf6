// The host events the "OH" gauge's logic and handlers send, by what they ask of the simulator. Every
// one carries the value 1, except the pump-switch flip, which names the system.
#pragma once

#include <cstdint>

namespace oh_event {
inline constexpr uint32_t kApuStart = 0x10490;
inline constexpr uint32_t kApuStop = 0x10491;
// Flips the simulator's hydraulic pump switch 1 (left), 2 (right) or 3 (centre): the value.
inline constexpr uint32_t kHydraulicPumpSwitch = 0x10498;
inline constexpr uint32_t kLeftEngineStart = 0x1018c;
inline constexpr uint32_t kRightEngineStart = 0x10192;
// The engine runs while its selector still stands at START.
inline constexpr uint32_t kLeftEngineRunningAtStart = 0x102fc;
inline constexpr uint32_t kRightEngineRunningAtStart = 0x102fd;
// The selector left START while the start was under way.
inline constexpr uint32_t kLeftStartSelectorOffStart = 0x10187;
inline constexpr uint32_t kRightStartSelectorOffStart = 0x1018d;
inline constexpr uint32_t kWingAntiIceOff = 0x10219;   // wing selector OFF while input X is on
inline constexpr uint32_t kWingAntiIceAuto = 0x10218;  // wing selector AUTO while input X is off
inline constexpr uint32_t kWingAntiIceFlip = 0x10321;  // flips input Y
inline constexpr uint32_t kLeftEngineAntiIceFlip = 0x103b4;
inline constexpr uint32_t kRightEngineAntiIceFlip = 0x103b5;

// Pass-through controls: their areas name these and the host sends them itself.
inline constexpr uint32_t kBattery = 0x102c1;
inline constexpr uint32_t kLeftGeneratorControl = 0x1033b;
inline constexpr uint32_t kRightGeneratorControl = 0x1033c;
inline constexpr uint32_t kApuGenerator = 0x10492;
inline constexpr uint32_t kLeftFuelPumps = 0x10324;
inline constexpr uint32_t kRightFuelPumps = 0x10325;
inline constexpr uint32_t kCrossfeed = 0x10424;
inline constexpr uint32_t kBeaconLight = 0x102bf;
inline constexpr uint32_t kNavLights = 0x1034b;
inline constexpr uint32_t kLogoLights = 0x10348;
inline constexpr uint32_t kWingLights = 0x1034a;
inline constexpr uint32_t kLandingLights = 0x100d7;
inline constexpr uint32_t kRunwayTurnoffLights = 0x10017;
inline constexpr uint32_t kTaxiLight = 0x102c0;
inline constexpr uint32_t kStrobeLights = 0x10018;
}  // namespace oh_event
