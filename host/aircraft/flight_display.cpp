// What the simulated aircraft does with the events of the flight display, the EFIS control panel and the standby
// instruments ("PFD", "GS", "BALT", "BASI"), and what those systems do by themselves.
#include <algorithm>

#include "host/aircraft/aircraft_groups.h"
#include "host/simulator/simulator.h"

namespace torvik_host {

namespace {
using enum EventEffect;

constexpr uint32_t kBaroInches = 0x4c;       // barometric setting, inches of mercury
constexpr uint32_t kBaroHectopascals = 0x4b;
constexpr double kHectopascalsPerInch = 33.8639;
// The altimeter's setting range, and one step of its knob.
constexpr double kLowestInches = 28.10, kHighestInches = 31.00, kInchStep = 0.01;

// The receiver of the EFIS state code is the simulation's: it keeps the last code where a navigation
// display gauge of the panel's developer can read it.
constexpr const char* kEfisStateCode = "(L:EFIS STATE CODE, number)";

// Both windows follow one setting: inches, and hectopascals from them.
double SetInches(Simulator& simulator, double inches) {
    simulator.SetVariable(kBaroInches, inches);
    simulator.SetVariable(kBaroHectopascals, inches * kHectopascalsPerInch);
    return inches;
}

// A step of the knob; a setting the scenario left at 0 (none) starts from standard pressure.
double StepInches(Simulator& simulator, double step) {
    double inches = simulator.Variable(kBaroInches);
    if (inches == 0) inches = 1013.25 / kHectopascalsPerInch;
    return SetInches(simulator, std::clamp(inches + step, kLowestInches, kHighestInches));
}

double BaroDown(Simulator& simulator, uint32_t) { return StepInches(simulator, -kInchStep); }
double BaroUp(Simulator& simulator, uint32_t) { return StepInches(simulator, kInchStep); }

// The setting arrives in sixteenths of a hectopascal (STD sends 16213, 1013.3 hPa).
double SetBaroSixteenths(Simulator& simulator, uint32_t value) {
    const double hectopascals = static_cast<double>(static_cast<int32_t>(value)) / 16;
    simulator.SetVariable(kBaroHectopascals, hectopascals);
    simulator.SetVariable(kBaroInches, hectopascals / kHectopascalsPerInch);
    return hectopascals;
}

// clang-format off
// One row per event: event, what the simulator calls it, effect, variable or expression, amount,
// limits of a step, the custom effect.
constexpr EventRule kFlightDisplayEventRules[] = {
    {0x1015c, "barometric setting down",           kCustom,     kBaroInches,       nullptr,        0, 0, 0, BaroDown},
    {0x1015b, "barometric setting up",             kCustom,     kBaroInches,       nullptr,        0, 0, 0, BaroUp},
    {0x101f8, "set barometric setting, 1/16 hPa",  kCustom,     kBaroHectopascals, nullptr,        0, 0, 0, SetBaroSixteenths},
    {0x1032e, "EFIS state code",                   kSetToValue, 0,                 kEfisStateCode, 1, 0, 0},
};
// clang-format on
}  // namespace

std::span<const EventRule> FlightDisplayEventRules() { return kFlightDisplayEventRules; }

void StepFlightDisplaySystems(Simulator&) {}

}  // namespace torvik_host
