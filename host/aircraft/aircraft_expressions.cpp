/*
 * Keeps, for each AircraftExpression, its text, a pointer to its value in the simulator and a held
 * flag, all indexed by the enumerator's number. Refresh has to run before a frame's reads and
 * writes, since Read and Write work from the pointers and flags it last copied.
 */
#include "host/aircraft/aircraft_expressions.h"

#include "host/aircraft/aircraft_variables.h"
#include "host/aircraft/flying_aircraft.h"

namespace torvik_host {

namespace {
using namespace aircraft_variables;

// In the order of AircraftExpression.
constexpr const char* kTexts[] = {
    kMaxBank,         kNav1Frequency,      kApuRpm,        kApuSwitch,      kStarter[0],      kStarter[1],
    kHydraulicSwitch[0], kHydraulicSwitch[1], kHydraulicSwitch[2], "(A:FUEL CROSS FEED, bool)", kLeadingEdgeFlaps,
    kLeftAileron,     kRightAileron,       kElevator,      kAirspeedSelect, kCrewPitch,       kCrewBank,
    kCrewBrakes,      kCrewSteering,       kCrewFollowsDirector, kCrewToga,
};
// Catches a text added without its enumerator, or the reverse, but not two texts in the wrong
// order.
static_assert(std::size(kTexts) == static_cast<size_t>(AircraftExpression::kCount));
}  // namespace

AircraftExpressions::AircraftExpressions() {
    for (size_t i = 0; i < kCount; ++i) texts_[i] = kTexts[i];
}

void AircraftExpressions::Refresh(Simulator& simulator) {
    // The count starts at the largest size_t, so the first call looks up the texts.
    if (simulator.ExpressionCount() != known_count_) {
        // Found, not made: the expressions the aircraft only reads stay unknown until a scenario gives them.
        for (size_t i = 0; i < kCount; ++i) values_[i] = simulator.FindExpression(texts_[i]);
        known_count_ = simulator.ExpressionCount();
    }
    if (simulator.HeldGeneration() != held_generation_) {
        for (size_t i = 0; i < kCount; ++i) held_[i] = simulator.ExpressionHeld(texts_[i]);
        held_generation_ = simulator.HeldGeneration();
    }
}

void AircraftExpressions::Write(Simulator& simulator, AircraftExpression which, double value) {
    const size_t i = Index(which);
    // A held expression is left alone even when it has no pointer yet, so no slot is asked for.
    if (held_[i]) return;
    if (values_[i] == nullptr) {
        values_[i] = simulator.ExpressionSlot(texts_[i]);
        known_count_ = simulator.ExpressionCount();
    }
    *values_[i] = value;
}

}  // namespace torvik_host
