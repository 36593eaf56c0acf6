// The scenarios the host carries with it, written in the same TOML a person writes.
#pragma once

#include <span>
#include <string>

#include "host/scenario/scenario.h"

namespace torvik_host {

struct BuiltinScenario {
    const char* name;
    const char* summary;
    const char* text;  // TOML
};

std::span<const BuiltinScenario> BuiltinScenarios();
// Null when there is no built-in of that name.
const BuiltinScenario* FindBuiltinScenario(const std::string& name);
// The default of `torvik-host run`.
inline constexpr const char* kDefaultScenario = "night";

Scenario LoadBuiltinScenario(const BuiltinScenario& builtin);

}  // namespace torvik_host
