// A live session written down as a scenario file: the scenario it started from, with the crew's
// clicks, the values set from the page and the pauses added where they happened, and its duration
// cut to the moment the session had reached. `torvik-host run` on the file plays the same run.
#pragma once

#include <string>

#include "host/scenario/scenario.h"

namespace torvik_host {

// A TOML text that the scenario parser reads back as `scenario` (its actions in the same order).
std::string ScenarioToml(const Scenario& scenario);

// A text as a TOML basic string, quotes included.
std::string TomlString(const std::string& text);

}  // namespace torvik_host
