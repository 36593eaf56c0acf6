// What the simulated aircraft does with the events of the overhead panels ("OH", "MOH"), and what those systems do
// by themselves.
#include "host/aircraft/aircraft_groups.h"

namespace torvik_host {

std::span<const EventRule> OverheadEventRules() { return {}; }

void StepOverheadSystems(Simulator&) {}

}  // namespace torvik_host
