// The two turbofans: a high-bypass engine of about 50,000 lbf (220 kN) at sea level, in the class of
// the CF6-80 and PW4000 that power the type. Each engine's core speed N2 follows its thrust lever with
// the spool's lag; the fan speed N1, EPR, EGT, fuel flow and thrust follow N2. An engine starts with
// its starter (which needs bleed air: the APU or the other engine) turning N2 to 25 %, fuel on its
// fuel control lights it from 20 %, it runs by itself from 50 % (where the starter cuts out) and
// settles at ground idle, 62 % N2; its fuel control at CUTOFF, or its tanks empty, shuts it down and
// it runs down. Thrust grows with the square of N1's travel above idle (idle thrust 3 % of full),
// which puts N1 near 55 % on an approach, 85 % in the climb and 90 % in the cruise.
#pragma once

#include "host/aircraft/atmosphere.h"

namespace torvik_host::engines {

inline constexpr double kStaticThrustN = 220000;   // per engine, sea level, standard day
inline constexpr double kIdleThrustFraction = 0.03;
inline constexpr double kReverseEfficiency = 0.45;  // reverse thrust per forward thrust at the same N1
inline constexpr double kIdleN1 = 22, kMaximumN1 = 100, kMaximumReverseN1 = 75;
inline constexpr double kIdleN2 = 62, kMaximumN2 = 101;
inline constexpr double kStarterN2 = 25, kLightOffN2 = 20, kSelfSustainingN2 = 50;
// How fast N2 moves, %/s: the starter; light-off to idle; a running spool (with a lag of
// kSpoolSeconds, limited to these rates); the run-down without fuel.
inline constexpr double kStarterRate = 2.5, kLightOffRate = 2.0;
inline constexpr double kSpoolSeconds = 1.2, kSpoolUpRate = 8.0, kSpoolDownRate = 9.0;
inline constexpr double kRunDownRate = 3.0;
// The thrust lever: 16384 is full forward (take-off thrust); below 0 the reverse range, the
// reversers deployed from -3000 and full reverse at -16384.
inline constexpr double kLeverFull = 16384, kReverseDeployed = -3000;
// Fuel: thrust specific fuel consumption (lb of fuel per lbf of thrust per hour) rising with Mach,
// and the core's flow at idle (lb/h), less with altitude.
inline constexpr double kTsfcStatic = 0.28, kTsfcPerMach = 0.30, kCoreFlowPph = 500;
inline constexpr double kNewtonsPerPoundForce = 4.448222;
// EGT above the static air temperature, degrees C: at idle, and more at full thrust; the start's
// peak; time constants, s.
inline constexpr double kEgtIdleRise = 380, kEgtFullRise = 200, kEgtStartPeak = 170;
inline constexpr double kEgtSeconds = 3, kEgtCoolingSeconds = 40;
// Oil: temperature (degrees C) running at idle and at full thrust; quantity (US quarts) at rest and
// drawn into the engine while it runs.
inline constexpr double kOilIdleC = 75, kOilFullC = 100, kOilWarmingSeconds = 120, kOilCoolingSeconds = 600;
inline constexpr double kOilQuarts = 18, kOilInEngineQuarts = 3;

struct Engine {
    double n2_pct = 0;
    double n1_pct = 0;
    double epr = 1;
    double egt_c = 15;
    double oil_c = 15;
    double oil_quarts = kOilQuarts;
    double vibration = 0;
    double fuel_flow_pph = 0;
    double thrust_n = 0;  // along the flight path, negative in reverse
    bool burning = false;  // fuel lit
    bool running = false;  // burning and self-sustaining
};

struct EngineControls {
    double lever = 0;            // the thrust lever, -16384 to 16384
    bool fuel_on = false;        // the fuel control at RUN
    bool fuel_available = true;  // its tanks hold fuel
    bool starter = false;
    bool bleed_air = false;      // air to turn the starter
    bool on_ground = true;       // the reversers deploy only on the ground
};

// A running engine at its settled state for the air and the lever (for a run that starts in flight).
Engine RunningEngine(const atmosphere::Air& air, double mach, double lever);
void StepEngine(Engine& engine, const EngineControls& controls, const atmosphere::Air& air, double mach, double dt);

// Full forward thrust of one engine in this air at this Mach, N.
double MaximumThrust(const atmosphere::Air& air, double mach);
// The lever (0 to 16384) whose settled thrust is `thrust_n` per engine; limited to the lever's range.
double LeverForThrust(double thrust_n, const atmosphere::Air& air, double mach);
// The settled N1 for a lever position.
double N1ForLever(double lever, bool on_ground);

}  // namespace torvik_host::engines
