// What the simulated aircraft does with the events of the autopilot mode control panel ("AP").
#include "host/aircraft/aircraft_groups.h"

namespace torvik_host {

namespace {
constexpr const char* kMaxBank = "(A:AUTOPILOT MAX BANK,degrees)";

using enum EventEffect;

// clang-format off
// One row per event: event, what the simulator calls it, effect, variable or expression, amount,
// limits of a step.
constexpr EventRule kAutopilotEventRules[] = {
    // Autopilot master and flight director.
    {0x1002c, "autopilot on/off",                  kSetToValue, 0x67,  nullptr,  1,      0, 0},
    {0x102f0, "flight director switch",            kToggle,     0x318, nullptr,  0,      0, 0},
    {0x10144, "A/T ARM switch",                    kToggle,     0x7b,  nullptr,  0,      0, 0},
    // Lateral modes. The simulator's localizer mode is its approach hold without the glide slope,
    // so LOC and APP both show in the approach-hold variable.
    {0x1010f, "heading hold on",                   kSetTo,      0x6a,  nullptr,  1,      0, 0},
    {0x10117, "heading hold off",                  kSetTo,      0x6a,  nullptr,  0,      0, 0},
    {0x101fa, "set selected heading",              kSetToValue, 0x6b,  nullptr,  1,      0, 0},
    {0x10113, "navigation hold on",                kSetTo,      0x69,  nullptr,  1,      0, 0},
    {0x1011b, "navigation hold off",               kSetTo,      0x69,  nullptr,  0,      0, 0},
    {0x1010d, "LOC on",                            kSetTo,      0x70,  nullptr,  1,      0, 0},
    {0x10115, "LOC off",                           kSetTo,      0x70,  nullptr,  0,      0, 0},
    {0x1010e, "APP on",                            kSetTo,      0x70,  nullptr,  1,      0, 0},
    {0x10116, "APP off",                           kSetTo,      0x70,  nullptr,  0,      0, 0},
    {0x10347, "switch the navigation source over", kToggle,     0x350, nullptr,  0,      0, 0},
    {0x10495, "bank limit up",                     kStep,       0,     kMaxBank, 1,      0, 30},
    {0x10496, "bank limit down",                   kStep,       0,     kMaxBank, -1,     0, 30},
    // Vertical modes.
    {0x10110, "altitude hold on",                  kSetTo,      0x6c,  nullptr,  1,      0, 0},
    {0x10118, "altitude hold off",                 kSetTo,      0x6c,  nullptr,  0,      0, 0},
    {0x1024c, "set target altitude",               kSetToValue, 0x6d,  nullptr,  1,      0, 0},
    {0x101f4, "set vertical speed",                kSetToValue, 0x78,  nullptr,  1,      0, 0},
    {0x10166, "vertical speed up",                 kStep,       0x78,  nullptr,  100,    -8000, 8000},
    {0x10167, "vertical speed down",               kStep,       0x78,  nullptr,  -100,   -8000, 8000},
    // Speed.
    {0x1022d, "airspeed hold on",                  kSetTo,      0x73,  nullptr,  1,      0, 0},
    {0x1022e, "airspeed hold off",                 kSetTo,      0x73,  nullptr,  0,      0, 0},
    {0x10143, "airspeed hold set",                 kSetToValue, 0x73,  nullptr,  1,      0, 0},
    {0x10230, "Mach hold on",                      kSetTo,      0x75,  nullptr,  1,      0, 0},
    {0x10231, "Mach hold off",                     kSetTo,      0x75,  nullptr,  0,      0, 0},
    {0x1017e, "Mach hold set",                     kSetToValue, 0x75,  nullptr,  1,      0, 0},
    {0x101f5, "set target airspeed",               kSetToValue, 0x74,  nullptr,  1,      0, 0},
    {0x10168, "target airspeed up",                kStep,       0x74,  nullptr,  1,      0, 400},
    {0x10169, "target airspeed down",              kStep,       0x74,  nullptr,  -1,     0, 400},
    {0x101f6, "set target Mach x 100",             kSetToValue, 0x76,  nullptr,  0.01,   0, 0},
    {0x1017c, "target Mach up",                    kStep,       0x76,  nullptr,  0.01,   0, 0.99},
    {0x1017d, "target Mach down",                  kStep,       0x76,  nullptr,  -0.01,  0, 0.99},
    // Flare trim, ramped by the autoland.
    {0x100aa, "set elevator trim",                 kSetToValue, 0x13e, nullptr,  1,      0, 0},
    // The command word: the panel acknowledges a command by clearing it.
    {0x10081, "set the command word",              kSetToValue, 0x36,  nullptr,  1,      0, 0},
};
// clang-format on
}  // namespace

std::span<const EventRule> AutopilotEventRules() { return kAutopilotEventRules; }

}  // namespace torvik_host
