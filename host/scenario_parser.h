// Reads scenarios written in TOML (the format is described in docs/scenarios.md). Every mistake is
// reported as a HostError naming the file, the line and the field, e.g.
//   approach.toml:12: field 'at': expected a number of seconds
#pragma once

#include <string>
#include <string_view>

#include "host/scenario.h"

namespace torvik_host {

// `display_name` is how messages name the file (the path as the user wrote it).
Scenario ParseScenarioText(std::string_view text, const std::string& display_name);
Scenario ParseScenarioFile(const std::string& path, const std::string& display_name);

}  // namespace torvik_host
