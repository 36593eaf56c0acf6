/*
 * Looks up a built-in scenario by name and parses its embedded text into a Scenario on request.
 * Nothing parsed is kept here, so each load or description request parses the text again.
 */
#include "host/scenario/builtin_scenarios.h"

#include <fmt/format.h>

#include "host/scenario/scenario_parser.h"

namespace torvik_host {

// BuiltinScenarios() is in the source the build makes from scenario/builtin/*.toml.

const BuiltinScenario* FindBuiltinScenario(const std::string& name) {
    for (const BuiltinScenario& builtin : BuiltinScenarios()) {
        // The match is exact and case-sensitive; the result points at the list's own entry, so the
        // caller must not delete it.
        if (name == builtin.name) return &builtin;
    }
    // An unknown name gives null, which the caller must check before passing the entry on to be
    // loaded.
    return nullptr;
}

Scenario LoadBuiltinScenario(const BuiltinScenario& builtin) {
    // The second argument labels the text for the parser, such as "built-in night" for the entry
    // named night.
    return ParseScenarioText(builtin.text, fmt::format("built-in {}", builtin.name));
}

// The description is read from the scenario text itself, so the whole scenario is parsed to get
// this one string.
std::string BuiltinDescription(const BuiltinScenario& builtin) { return LoadBuiltinScenario(builtin).description; }

}  // namespace torvik_host
