// No silent misses: what a scenario gave the simulator that the module never used. A variable the
// module never looks up, or an expression it never evaluates, changes nothing, and is most often a
// slip of the keyboard: each warning names the nearest one the module did use.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "host/scenario/scenario.h"

namespace torvik_host {

// One line per variable id and per expression text the scenario sets ([variables], [expressions],
// [[set]], [[ramp]]) that neither the module nor the simulated aircraft read, in the order the scenario
// gives them, with the nearest that the module read:
//   approach.toml:14: the scenario sets variable 0x4b, which the module never looked up; did you mean 0x4a?
std::vector<std::string> UnusedScenarioInputs(const Scenario& scenario, const std::set<uint32_t>& read_variables,
                                              const std::set<std::string, std::less<>>& evaluated_expressions,
                                              const std::set<uint32_t>& aircraft_variables = {},
                                              const std::set<std::string, std::less<>>& aircraft_expressions = {});

}  // namespace torvik_host
