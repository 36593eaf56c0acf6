#include "host/scenario/builtin_scenarios.h"

#include <fmt/format.h>

#include "host/scenario/builtin_alerts.h"
#include "host/scenario/builtin_approach.h"
#include "host/scenario/builtin_callouts.h"
#include "host/scenario/builtin_colddark.h"
#include "host/scenario/builtin_goaround.h"
#include "host/scenario/builtin_night.h"
#include "host/scenario/builtin_pages.h"
#include "host/scenario/builtin_pedestal.h"
#include "host/scenario/builtin_terrain.h"
#include "host/scenario/builtin_takeoff.h"
#include "host/scenario/scenario_parser.h"

namespace torvik_host {

namespace {
constexpr BuiltinScenario kBuiltins[] = {
    {"night", "night falls over a powered panel, the panel lights go on, the simulation freezes and resumes",
     kNightScenario},
    {"approach", "an ILS approach with the autopilot from 2500 ft to the autoland's rollout", kApproachScenario},
    {"pedestal", "the radios and the transponder tuned, the flaps through their detents, the thrust levers into reverse and back, the trim",
     kPedestalScenario},
    {"callouts", "a normal approach with landing flaps and gear: the minimums and radio-altitude callouts", kCalloutsScenario},
    {"terrain", "a descent towards terrain with the gear up: the ground proximity alerts by priority, one overridden",
     kTerrainScenario},
    {"goaround", "an approach that goes around at 45 ft and comes back: the climb re-arms the callouts", kGoAroundScenario},
    {"takeoff", "a take-off and VNAV climb to 5000 ft with the flight director, autothrottle and autopilot",
     kTakeoffScenario},
    {"colddark", "from cold and dark through the APU and both engine starts to the signs and the exterior lights",
     kColdDarkScenario},
    {"alerts", "crew alerting: overspeed, airspeed low, autopilot disconnect, the EICAS pages, an autobrake landing",
     kAlertsScenario},
    {"pages", "the display select panel walks the lower display through its eight pages: doors, the APU, fuel, a gear swing, hydraulics, flight controls",
     kPagesScenario},
};
}  // namespace

std::span<const BuiltinScenario> BuiltinScenarios() { return kBuiltins; }

const BuiltinScenario* FindBuiltinScenario(const std::string& name) {
    for (const BuiltinScenario& builtin : kBuiltins) {
        if (name == builtin.name) return &builtin;
    }
    return nullptr;
}

Scenario LoadBuiltinScenario(const BuiltinScenario& builtin) {
    Scenario scenario = ParseScenarioText(builtin.text, fmt::format("built-in {}", builtin.name));
    return scenario;
}

}  // namespace torvik_host
