// What the simulated aircraft does with the events of the pedestal ("RADIO", "THR", "MFDC"), and what those systems
// do by themselves.
#include "host/aircraft/aircraft_groups.h"

namespace torvik_host {

std::span<const EventRule> PedestalEventRules() { return {}; }

void StepPedestalSystems(Simulator&) {}

}  // namespace torvik_host
