/*
 * Joins the gauge groups in one constant table that pairs each group's event rows with its
 * per-frame step, so a caller needs no group by name.
 */
#include "host/aircraft/aircraft_groups.h"

namespace torvik_host {

namespace {
// clang-format off
constexpr AircraftGroup kGroups[] = {
    {"AP",                     AutopilotEventRules,       nullptr},
    {"EICAS, MC, ABK",         EicasEventRules,           StepEicasSystems},
    {"EICAS2",                 LowerEicasEventRules,      StepLowerEicasSystems},
    {"PFD, GS, BALT, BASI",    FlightDisplayEventRules,   StepFlightDisplaySystems},
    {"GEAR, GNDP, GNDP2",      GroundProximityEventRules, StepGroundProximitySystems},
    {"OH, MOH",                OverheadEventRules,        StepOverheadSystems},
    {"RADIO, THR, MFDC",       PedestalEventRules,        StepPedestalSystems},
};
// clang-format on
}  // namespace

// The span views the static table, so it stays valid for the whole run. Check step before calling
// it: the AP entry has none.
std::span<const AircraftGroup> AircraftGroups() { return kGroups; }

}  // namespace torvik_host
