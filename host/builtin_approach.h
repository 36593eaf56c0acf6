/*
 * Holds the approach scenario's TOML text as a compiled-in string.
 */
#pragma once

namespace torvik_host {

inline constexpr const char* kApproachScenario = R"toml(
name = "approach"
description = "placeholder"
duration = 10
)toml";

}  // namespace torvik_host
