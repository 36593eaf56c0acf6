// What the simulated aircraft does with the events of the gear lever and the ground proximity panels ("GEAR",
// "GNDP", "GNDP2"), and what those systems do by themselves.
#include "host/aircraft/aircraft_groups.h"

namespace torvik_host {

std::span<const EventRule> GroundProximityEventRules() { return {}; }

void StepGroundProximitySystems(Simulator&) {}

}  // namespace torvik_host
