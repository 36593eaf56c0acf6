// What the simulated aircraft does with the events of the upper EICAS, the master lights and the autobrake selector
// ("EICAS", "MC", "ABK"), and what those systems do by themselves.
#include "host/aircraft/aircraft_groups.h"

namespace torvik_host {

std::span<const EventRule> EicasEventRules() { return {}; }

void StepEicasSystems(Simulator&) {}

}  // namespace torvik_host
