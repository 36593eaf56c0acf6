/*
 * Advances an engine by one time step and inverts its thrust curve for a caller that wants a given
 * thrust. The core speed N2 leads: StepEngine settles combustion, moves N2 by starter, light-off
 * or lever, and then Settle derives N1, thrust, fuel flow and the rest from it. Only N2, the
 * burning flag and the two temperatures carry over between steps as inputs to the next one.
 * RunningEngine builds a state already in balance, so a run can begin with the engine turning.
 */
#include "host/aircraft/engines.h"

#include <cmath>

#include "host/aircraft/flight_math.h"

namespace torvik_host::engines {

namespace {
using flight_math::Clamp;
using flight_math::Pow;

// Moves at a constant rate and stops exactly on the target, since fmin and fmax cut off the last
// step.
double Toward(double value, double target, double rate, double dt) {
    const double step = rate * dt;
    return value < target ? std::fmin(value + step, target) : std::fmax(value - step, target);
}

// First-order lag towards the target, its speed limited to the rates.
double Lag(double value, double target, double seconds, double up_rate, double down_rate, double dt) {
    // With a gap of 10, a time constant of 2 s and a step of 0.1 s the change is 0.5, unless a
    // rate limit allows less. Both rates are given as positive magnitudes.
    const double change = Clamp((target - value) * dt / seconds, -down_rate * dt, up_rate * dt);
    return value + change;
}

double ThrustPosition(double n1) { return Clamp((n1 - kIdleN1) / (kMaximumN1 - kIdleN1), 0, 1); }

// Must stay the exact inverse of the upper branch of N1OfN2, or the engine would settle at another
// N1 than the lever asks for.
double N2OfN1(double n1) { return kIdleN2 + (n1 - kIdleN1) * (kMaximumN2 - kIdleN2) / (kMaximumN1 - kIdleN1); }

// The fan follows the core: above idle in proportion, below idle as the square of the core's speed.
double N1OfN2(double n2) {
    // Both branches give kIdleN1 at idle, so N1 does not jump there. At half of idle N2 the fan
    // turns at a quarter of idle N1.
    if (n2 >= kIdleN2) return kIdleN1 + (n2 - kIdleN2) * (kMaximumN1 - kIdleN1) / (kMaximumN2 - kIdleN2);
    const double ratio = n2 / kIdleN2;
    return kIdleN1 * ratio * ratio;
}

bool Reversed(double lever, bool on_ground) { return on_ground && lever <= kReverseDeployed; }

double Ambient(const atmosphere::Air& air) { return air.temperature_k - 273.15; }

// Thrust, N1-dependent quantities from the spool's state.
void Settle(Engine& engine, const EngineControls& controls, const atmosphere::Air& air, double mach, double dt) {
    engine.n1_pct = N1OfN2(engine.n2_pct);
    const double x = ThrustPosition(engine.n1_pct);
    const double maximum = MaximumThrust(air, mach);
    double thrust = 0;
    if (engine.n1_pct >= kIdleN1) {
        // Grows with the square of the position: halfway gives the idle fraction plus a quarter of
        // what remains. LeverForThrust inverts this line, so the two must change together.
        thrust = maximum * (kIdleThrustFraction + (1 - kIdleThrustFraction) * x * x);
    } else {
        const double ratio = engine.n1_pct / kIdleN1;
        thrust = maximum * kIdleThrustFraction * ratio * ratio;
    }
    if (!engine.burning) thrust *= 0.2;  // a windmilling or motoring fan
    if (Reversed(controls.lever, controls.on_ground)) thrust = -kReverseEfficiency * thrust;
    engine.thrust_n = thrust;
    // EPR rises from 1.00 at rest and idle to 1.37 at take-off thrust.
    engine.epr = 1.0 + 0.37 * x * x * (engine.burning ? 1.0 : 0.0);
    const double delta = air.pressure_pa / atmosphere::kSeaLevelPressurePa;
    if (engine.burning) {
        const double tsfc = kTsfcStatic + kTsfcPerMach * mach;
        // Takes the reverse factor back out, so that fuel flow follows the thrust the engine makes
        // before it is turned round.
        const double forward = thrust < 0 ? -thrust / kReverseEfficiency : thrust;
        engine.fuel_flow_pph = tsfc * forward / kNewtonsPerPoundForce + kCoreFlowPph * delta;
    } else {
        engine.fuel_flow_pph = 0;
    }
    // EGT: the start's peak while the core accelerates to self-sustaining speed, then by thrust.
    double egt_target = Ambient(air);
    if (engine.burning) {
        egt_target += kEgtIdleRise + kEgtFullRise * x;
        if (engine.n2_pct < kSelfSustainingN2) {
            // The extra is full at light-off speed and fades to nothing at self-sustaining speed.
            egt_target += kEgtStartPeak * Clamp((kSelfSustainingN2 - engine.n2_pct) / (kSelfSustainingN2 - kLightOffN2), 0, 1);
        }
    }
    // A dt of 0 leaves both temperatures untouched, which RunningEngine relies on.
    engine.egt_c += (egt_target - engine.egt_c) * dt / (engine.burning ? kEgtSeconds : kEgtCoolingSeconds);
    const double oil_target = engine.running ? kOilIdleC + (kOilFullC - kOilIdleC) * x : Ambient(air);
    engine.oil_c += (oil_target - engine.oil_c) * dt / (engine.running ? kOilWarmingSeconds : kOilCoolingSeconds);
    engine.oil_quarts = kOilQuarts - kOilInEngineQuarts * Clamp(engine.n2_pct / kIdleN2, 0, 1);
    engine.vibration = engine.n2_pct > 1 ? 0.10 + 0.25 * engine.n1_pct / kMaximumN1 : 0;
}
}  // namespace

// At sea-level density and Mach 0.8 this is 72 percent of the static thrust; at half that density,
// about 31 percent.
double MaximumThrust(const atmosphere::Air& air, double mach) {
    const double sigma = air.density / atmosphere::kSeaLevelDensity;
    return kStaticThrustN * Pow(sigma, 1.2) * (1.0 - 0.35 * Clamp(mach, 0, 1));
}

double N1ForLever(double lever, bool on_ground) {
    if (Reversed(lever, on_ground)) {
        const double reverse = Clamp((-lever + kReverseDeployed) / (kLeverFull + kReverseDeployed), 0, 1);
        return kIdleN1 + reverse * (kMaximumReverseN1 - kIdleN1);
    }
    return kIdleN1 + Clamp(lever / kLeverFull, 0, 1) * (kMaximumN1 - kIdleN1);
}

// For one engine, burning and settled. The lever's share of full travel equals the thrust
// position, so the root of the thrust fraction above idle gives it directly. Demands below idle
// thrust return 0, never reverse, and those above the maximum return full lever.
double LeverForThrust(double thrust_n, const atmosphere::Air& air, double mach) {
    const double fraction = thrust_n / MaximumThrust(air, mach);
    const double x = flight_math::Sqrt(Clamp((fraction - kIdleThrustFraction) / (1 - kIdleThrustFraction), 0, 1));
    return x * kLeverFull;
}

Engine RunningEngine(const atmosphere::Air& air, double mach, double lever) {
    Engine engine;
    engine.burning = true;
    engine.running = true;
    // Passing false for the ground means a lever in the reverse range gives idle.
    engine.n2_pct = N2OfN1(N1ForLever(lever, false));
    EngineControls controls;
    controls.lever = lever;
    controls.fuel_on = true;
    controls.on_ground = false;
    const double x = ThrustPosition(N1OfN2(engine.n2_pct));
    engine.egt_c = Ambient(air) + kEgtIdleRise + kEgtFullRise * x;
    engine.oil_c = kOilIdleC + (kOilFullC - kOilIdleC) * x;
    Settle(engine, controls, air, mach, 0);
    return engine;
}

void StepEngine(Engine& engine, const EngineControls& controls, const atmosphere::Air& air, double mach, double dt) {
    const bool fuel = controls.fuel_on && controls.fuel_available;
    if (!fuel) engine.burning = false;
    // Needs only fuel and enough N2, not the starter, so fuel restored while the core is still
    // running down fast enough relights it. It comes before the branches below so that the same
    // step already accelerates.
    if (fuel && !engine.burning && engine.n2_pct >= kLightOffN2) engine.burning = true;
    const bool turning = controls.starter && controls.bleed_air;
    // The lever has no effect until the core sustains itself; before that N2 climbs towards idle
    // at a fixed rate.
    if (engine.burning && engine.n2_pct >= kSelfSustainingN2) {
        const double target = N2OfN1(N1ForLever(controls.lever, controls.on_ground));
        engine.n2_pct = Lag(engine.n2_pct, target, kSpoolSeconds, kSpoolUpRate, kSpoolDownRate, dt);
    } else if (engine.burning) {
        // Light-off: the core accelerates towards idle, helped or not by the starter.
        engine.n2_pct = Toward(engine.n2_pct, kIdleN2, kLightOffRate, dt);
    } else if (turning) {
        // A core turning faster than the starter can drive it runs down to the starter's speed and
        // is held there.
        engine.n2_pct = engine.n2_pct < kStarterN2 ? Toward(engine.n2_pct, kStarterN2, kStarterRate, dt)
                                                   : Toward(engine.n2_pct, kStarterN2, kRunDownRate, dt);
    } else {
        engine.n2_pct = Toward(engine.n2_pct, 0, kRunDownRate, dt);
    }
    // Set after N2 has moved and before Settle, which picks the oil temperature's target and time
    // constant by it.
    engine.running = engine.burning && engine.n2_pct >= kSelfSustainingN2;
    Settle(engine, controls, air, mach, dt);
}

}  // namespace torvik_host::engines
