// Reads scenarios written in TOML (the format is described in docs/scenarios.md). Every mistake is
// reported as a HostError naming the file, the line and the field, e.g.
//   approach.toml:12: field 'at': expected a number of seconds
#pragma once

#include <string>
#include <string_view>

#include "host/scenario/scenario.h"

namespace torvik_host {

// `display_name` is how messages name the file (the path as the user wrote it).
Scenario ParseScenarioText(std::string_view text, const std::string& display_name);
Scenario ParseScenarioFile(const std::string& path, const std::string& display_name);

// A watched value written as a text, as in a scenario's `watch` list or after --watch: "0x4a" or
// "74" is a module variable, "(A:...)" a calculator expression, anything else a shared panel word
// ("radio_altitude"). Throws HostError naming `where` and what is wrong.
WatchTarget ParseWatchText(const std::string& text, const std::string& where);
// Adds a watched value to the scenario; HostError when its column's name is already watched.
void AddWatch(Scenario& scenario, WatchTarget target, const std::string& where);

}  // namespace torvik_host
