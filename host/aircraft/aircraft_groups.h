// The simulated aircraft, one part per group of gauges: what each event the panel sends does to the
// simulator's variables, and what the aircraft's systems do on their own from frame to frame (a
// spool-up, a gear transit). Each group keeps its rows and its systems in its own file here; the
// aircraft model walks every group.
#pragma once

#include <span>

#include "host/aircraft/aircraft_model.h"

namespace torvik_host {

class Simulator;

struct AircraftGroup {
    const char* name;  // the gauges it answers for
    std::span<const EventRule> (*event_rules)();
    // Runs once per frame, after the frame's events took effect and before the panel's gauges run;
    // null when the group's systems do nothing by themselves.
    void (*step)(Simulator& simulator);
};

std::span<const AircraftGroup> AircraftGroups();

// Each group's rows and systems, defined in its own file.
std::span<const EventRule> AutopilotEventRules();
std::span<const EventRule> EicasEventRules();
void StepEicasSystems(Simulator& simulator);
std::span<const EventRule> LowerEicasEventRules();
void StepLowerEicasSystems(Simulator& simulator);
std::span<const EventRule> FlightDisplayEventRules();
void StepFlightDisplaySystems(Simulator& simulator);
std::span<const EventRule> GroundProximityEventRules();
void StepGroundProximitySystems(Simulator& simulator);
std::span<const EventRule> OverheadEventRules();
void StepOverheadSystems(Simulator& simulator);
std::span<const EventRule> PedestalEventRules();
void StepPedestalSystems(Simulator& simulator);

}  // namespace torvik_host
