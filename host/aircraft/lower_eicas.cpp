// What the simulated aircraft does with the events of the lower EICAS ("EICAS2"), and what those systems do by
// themselves. The display sends no events. Its synoptic pages ask the simulator about the aircraft's doors, control
// surfaces and hydraulic reservoirs; until a scenario says otherwise the aircraft answers as it stands at rest on
// the ground: every exit closed, the surfaces and the rudder trim centred, the crossfeed valve closed, the three
// reservoirs full.
#include <iterator>

#include "host/aircraft/aircraft_groups.h"

namespace torvik_host {

namespace {
struct RestingValue {
    const char* expression;
    double value;
};

// clang-format off
constexpr RestingValue kRestingValues[] = {
    {"(A:EXIT OPEN:0,bool)",                        0},
    {"(A:EXIT OPEN:1,bool)",                        0},
    {"(A:EXIT OPEN:2,bool)",                        0},
    {"(A:EXIT OPEN:3,bool)",                        0},
    {"(A:AILERON LEFT DEFLECTION PCT, percent)",    0},
    {"(A:AILERON RIGHT DEFLECTION PCT, percent)",   0},
    {"(A:Airspeed select indicated or true,knots)", 0},
    {"(A:ELEVATOR DEFLECTION PCT, percent)",        0},
    {"(A:RUDDER DEFLECTION PCT, percent)",          0},
    {"(A:Rudder Trim Pct, percent)",                0},
    {"(A:FUEL CROSS FEED, bool)",                   0},
    {"(A:ENG HYDRAULIC QUANTITY:1, percent)",       100},
    {"(A:ENG HYDRAULIC QUANTITY:2, percent)",       100},
    {"(A:ENG HYDRAULIC QUANTITY:3, percent)",       100},
};
// clang-format on
}  // namespace

std::span<const EventRule> LowerEicasEventRules() { return {}; }

// Runs before the panel's first frame: what the scenario has not set reads its resting value, and from then on
// whatever the scenario or the other systems make of it.
void StepLowerEicasSystems(Simulator& simulator) {
    for (const RestingValue& resting : kRestingValues) {
        if (!simulator.HasExpression(resting.expression)) simulator.SetExpression(resting.expression, resting.value);
    }
}

}  // namespace torvik_host
