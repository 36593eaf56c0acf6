// The scenarios the host carries with it: the TOML files of host/scenario/builtin/, embedded at build
// time as they are written, so that `torvik-host show NAME` gives a person a file to copy and change.
#pragma once

#include <span>
#include <string>

#include "host/scenario/scenario.h"

namespace torvik_host {

struct BuiltinScenario {
    const char* name;  // the file's name without .toml
    const char* text;  // the file's TOML, byte for byte
};

// In the order `torvik-host list` shows them.
std::span<const BuiltinScenario> BuiltinScenarios();
// Null when there is no built-in of that name.
const BuiltinScenario* FindBuiltinScenario(const std::string& name);
// The default of `torvik-host run`.
inline constexpr const char* kDefaultScenario = "night";

Scenario LoadBuiltinScenario(const BuiltinScenario& builtin);
// The `description` its file gives.
std::string BuiltinDescription(const BuiltinScenario& builtin);

}  // namespace torvik_host
