// What the simulated aircraft does with the events of the flight display, the EFIS control panel and the standby
// instruments ("PFD", "GS", "BALT", "BASI"), and what those systems do by themselves.
#include "host/aircraft/aircraft_groups.h"

namespace torvik_host {

std::span<const EventRule> FlightDisplayEventRules() { return {}; }

void StepFlightDisplaySystems(Simulator&) {}

}  // namespace torvik_host
