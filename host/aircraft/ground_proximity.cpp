// What the simulated aircraft does with the events of the gear lever and the ground proximity panels ("GEAR",
// "GNDP", "GNDP2"), and what those systems do by themselves.
#include <algorithm>

#include "host/aircraft/aircraft_groups.h"

namespace torvik_host {

namespace {
constexpr uint32_t kGearLever = 0x14b;      // 0 up, 1 down
constexpr uint32_t kGearExtension = 0x14e;  // 0 retracted to 16383 down and locked
// The nose and left main gear positions, on the same scale; the upper EICAS's gear indicator and the
// lower display's gear door boxes read the left one.
constexpr uint32_t kNoseGearPosition = 0x14c;
constexpr uint32_t kLeftGearPosition = 0x14d;
constexpr double kGearDownAndLocked = 16383;
// A full transit, up or down.
constexpr double kGearTransitSeconds = 6;

using enum EventEffect;

// clang-format off
// One row per event: event, what the simulator calls it, effect, variable or expression, amount,
// limits of a step. The "GNDP" switches are the panel's own words and send nothing.
constexpr EventRule kGroundProximityEventRules[] = {
    {0x10022, "gear lever up/down",                kToggle,     kGearLever, nullptr, 0, 0, 0},
};
// clang-format on
}  // namespace

std::span<const EventRule> GroundProximityEventRules() { return kGroundProximityEventRules; }

// The gear follows its lever at a steady rate, a frame at a time; a scenario that sets the extension
// itself sees it move from there towards the lever's position. The three legs travel together, so
// while the gear moves the nose and left positions take the extension's value; a gear at rest leaves
// them as the scenario set them (scenarios that only say "gear down" set one of them).
void StepGroundProximitySystems(Simulator& simulator) {
    const double target = simulator.Variable(kGearLever) >= 1 ? kGearDownAndLocked : 0;
    const double extension = simulator.Variable(kGearExtension);
    const double per_frame = kGearDownAndLocked / (kGearTransitSeconds * kFramesPerSecond);
    if (extension == target) return;
    const double next =
        extension < target ? std::min(extension + per_frame, target) : std::max(extension - per_frame, target);
    for (uint32_t position : {kGearExtension, kNoseGearPosition, kLeftGearPosition}) {
        simulator.SetVariable(position, next);
    }
}

}  // namespace torvik_host
