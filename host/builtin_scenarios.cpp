/*
 * Keeps a fixed table of scenarios whose text is compiled into the program, lists it, finds an
 * entry by name and parses the chosen one. The text is parsed on each load, not when the program
 * starts.
 */
#include "host/builtin_scenarios.h"

#include <fmt/format.h>

#include "host/builtin_approach.h"
#include "host/builtin_night.h"
#include "host/builtin_pedestal.h"
#include "host/scenario_parser.h"

namespace torvik_host {

namespace {
constexpr BuiltinScenario kBuiltins[] = {
    {"night", "night falls over a powered panel, the panel lights go on, the simulation freezes and resumes",
     kNightScenario},
    {"approach", "an ILS approach with the autopilot from 2500 ft to the autoland's rollout", kApproachScenario},
    {"pedestal", "the radios and the transponder tuned, the flaps through their detents, the thrust levers into reverse and back, the trim",
     kPedestalScenario},
};
}  // namespace

std::span<const BuiltinScenario> BuiltinScenarios() { return kBuiltins; }

// The match is exact, case included. The result points into the static table, so it stays valid
// and must not be freed; an unknown name gives null.
const BuiltinScenario* FindBuiltinScenario(const std::string& name) {
    for (const BuiltinScenario& builtin : kBuiltins) {
        if (name == builtin.name) return &builtin;
    }
    return nullptr;
}

Scenario LoadBuiltinScenario(const BuiltinScenario& builtin) {
    Scenario scenario = ParseScenarioText(builtin.text, fmt::format("built-in {}", builtin.name));
    return scenario;
}

}  // namespace torvik_host
