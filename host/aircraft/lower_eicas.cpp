// What the simulated aircraft does with the events of the lower EICAS ("EICAS2"), and what those systems do by
// themselves.
#include "host/aircraft/aircraft_groups.h"

namespace torvik_host {

std::span<const EventRule> LowerEicasEventRules() { return {}; }

void StepLowerEicasSystems(Simulator&) {}

}  // namespace torvik_host
