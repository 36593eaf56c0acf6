// What the simulated aircraft does with the events of the upper EICAS, the master lights and the autobrake selector
// ("EICAS", "MC", "ABK"), and what those systems do by themselves.
#include "host/aircraft/aircraft_groups.h"

namespace torvik_host {

namespace {
using enum EventEffect;

// The autobrake switch: 0 RTO, 1 OFF, 2 to 5 settings 1 to 4, 6 MAX AUTO.
constexpr uint32_t kAutobrakeSwitch = 0x2e7;

// clang-format off
// One row per event: event, what the simulator calls it, effect, variable or expression, amount,
// limits of a step.
constexpr EventRule kEicasEventRules[] = {
    {0x102fb, "autobrake switch one position down", kStep,  kAutobrakeSwitch, nullptr, -1, 0, 6},
    {0x102fa, "autobrake switch one position up",   kStep,  kAutobrakeSwitch, nullptr, 1,  0, 6},
    // The panel sends it with 1 when it turns the switch to OFF by itself (RTO after lift-off, the
    // end of the landing roll).
    {0x104a3, "autobrake switch to OFF",            kSetTo, kAutobrakeSwitch, nullptr, 1,  0, 0},
};
// clang-format on
}  // namespace

std::span<const EventRule> EicasEventRules() { return kEicasEventRules; }

// The master lights and the autobrake selector have no systems of their own to run.
void StepEicasSystems(Simulator&) {}

}  // namespace torvik_host
