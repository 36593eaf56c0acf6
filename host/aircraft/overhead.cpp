// What the simulated aircraft does with the events of the overhead panels ("OH", "MOH"), and what those systems do
// by themselves: the battery that powers the panel, generators on line while their engines run, an APU that spools
// up and runs down, electric hydraulic pumps whose pressure rises and falls, engine starts with N2 rising to idle,
// fuel pumps, the crossfeed valve, anti-ice and the exterior lights.
#include <algorithm>

#include "host/aircraft/aircraft_groups.h"

namespace torvik_host {

namespace {
using enum EventEffect;

constexpr const char* kApuRpm = "(A:APU PCT RPM, percent)";
// The APU's master switch: on from the start request until the stop request.
constexpr const char* kApuSwitch = "(A:APU SWITCH, bool)";
constexpr const char* kHydraulicSwitches[] = {"(A:Hydraulic Switch:1, bool)", "(A:Hydraulic Switch:2, bool)",
                                              "(A:Hydraulic Switch:3, bool)"};
constexpr const char* kCrossfeed = "(A:FUEL CROSS FEED, bool)";
constexpr const char* kLeftStarter = "(A:GENERAL ENG STARTER:1, bool)";
constexpr const char* kRightStarter = "(A:GENERAL ENG STARTER:2, bool)";

constexpr uint32_t kBattery = 0x16c;
constexpr uint32_t kElectricalPower = 0x2f2;
constexpr uint32_t kLightingPower = 0x2ee;
constexpr uint32_t kBatteryVolts = 0x2f7;  // the lower display's ELEC page reads it
constexpr double kBatteryVoltage = 28;
constexpr uint32_t kHydraulicPressures[] = {0x2dc, 0x2de, 0x2e0};  // raw: psi x 16384 / 144

// How the systems move, per second of simulated time.
constexpr double kApuSpoolUpPctPerS = 12.5;  // running speed (50 %) four seconds after the start
constexpr double kApuRunDownPctPerS = 10;
constexpr double kPumpPressurePsi = 3200;
constexpr double kPressureRisePsiPerS = 800;
constexpr double kPressureFallPsiPerS = 600;
constexpr double kN2IdlePct = 62;
constexpr double kN2LightOffPct = 50;  // the engine runs by itself from here
constexpr double kN2StarterPctPerS = 5;
constexpr double kN2RunDownPctPerS = 4;
constexpr double kFuelPumpPressure = 1000;  // well above the PRESS lights' limits

struct Engine {
    const char* starter;
    uint32_t running;
    uint32_t n2_pct;
    uint32_t generator_control;
    uint32_t generator;  // on line (non-zero) while its control switch is on and the engine runs
};
constexpr Engine kLeftEngine{kLeftStarter, 0x83, 0x271, 0x235, 0x236};
constexpr Engine kRightEngine{kRightStarter, 0xa6, 0x284, 0x23f, 0x240};

double Toward(double value, double target, double rate_per_s) {
    const double step = rate_per_s / kFramesPerSecond;
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

double Toggled(double value) { return value != 0 ? 0 : 1; }

void UpdateGenerator(Simulator& simulator, const Engine& engine) {
    const bool on_line = simulator.Variable(engine.generator_control) != 0 && simulator.Variable(engine.running) != 0;
    simulator.SetVariable(engine.generator, on_line ? 1 : 0);
}

// The battery switch is the panel's master: its buses and the lighting are powered while it is on,
// and the battery's 28 volts show on its bus.
double BatterySwitch(Simulator& simulator, uint32_t) {
    const double on = Toggled(simulator.Variable(kBattery));
    simulator.SetVariable(kBattery, on);
    simulator.SetVariable(kElectricalPower, on);
    simulator.SetVariable(kLightingPower, on);
    simulator.SetVariable(kBatteryVolts, on * kBatteryVoltage);
    return on;
}

double GeneratorControl(Simulator& simulator, const Engine& engine) {
    const double on = Toggled(simulator.Variable(engine.generator_control));
    simulator.SetVariable(engine.generator_control, on);
    UpdateGenerator(simulator, engine);
    return on;
}
double LeftGeneratorControl(Simulator& simulator, uint32_t) { return GeneratorControl(simulator, kLeftEngine); }
double RightGeneratorControl(Simulator& simulator, uint32_t) { return GeneratorControl(simulator, kRightEngine); }

// A side's fuel pumps switch together; their pressure is there at once while they have power.
double FuelPumps(Simulator& simulator, uint32_t pumps, uint32_t pressure) {
    const double on = Toggled(simulator.Variable(pumps));
    simulator.SetVariable(pumps, on);
    simulator.SetVariable(pressure, on != 0 && simulator.Variable(kElectricalPower) > 0 ? kFuelPumpPressure : 0);
    return on;
}
double LeftFuelPumps(Simulator& simulator, uint32_t) { return FuelPumps(simulator, 0x37b, 0x383); }
double RightFuelPumps(Simulator& simulator, uint32_t) { return FuelPumps(simulator, 0x37c, 0x384); }

// The pump switch flip names its system: 1 left, 2 right, 3 centre.
const char* HydraulicSwitchFor(uint32_t system) {
    return system >= 1 && system <= 3 ? kHydraulicSwitches[system - 1] : nullptr;
}

// clang-format off
// One row per event: event, what the simulator calls it, effect, variable or expression, amount,
// limits of a step; then the custom effect or the expression named by the value.
constexpr EventRule kOverheadEventRules[] = {
    // Electrical.
    {0x102c1, "battery switch (powers the panel)",   kCustom,     kBattery, nullptr,        0, 0, 0, BatterySwitch},
    {0x1033b, "left generator control switch",       kCustom,     0x235,    nullptr,        0, 0, 0, LeftGeneratorControl},
    {0x1033c, "right generator control switch",      kCustom,     0x23f,    nullptr,        0, 0, 0, RightGeneratorControl},
    {0x10492, "APU generator switch",                kToggle,     0x3d2,    nullptr,        0, 0, 0},
    // APU.
    {0x10490, "APU start",                           kSetTo,      0,        kApuSwitch,     1, 0, 0},
    {0x10491, "APU stop",                            kSetTo,      0,        kApuSwitch,     0, 0, 0},
    // Hydraulics: the value is the system whose pump switch flips.
    {0x10498, "flip a hydraulic pump switch",        kToggle,     0,        nullptr,        0, 0, 0, nullptr, HydraulicSwitchFor},
    // Engine start.
    {0x1018c, "left engine start (starter on)",      kSetTo,      0,        kLeftStarter,   1, 0, 0},
    {0x10192, "right engine start (starter on)",     kSetTo,      0,        kRightStarter,  1, 0, 0},
    {0x102fc, "left engine running: starter cut-out",  kSetTo,    0,        kLeftStarter,   0, 0, 0},
    {0x102fd, "right engine running: starter cut-out", kSetTo,    0,        kRightStarter,  0, 0, 0},
    {0x10187, "left start ended (starter off)",      kSetTo,      0,        kLeftStarter,   0, 0, 0},
    {0x1018d, "right start ended (starter off)",     kSetTo,      0,        kRightStarter,  0, 0, 0},
    // Fuel.
    {0x10324, "left fuel pumps",                     kCustom,     0x37b,    nullptr,        0, 0, 0, LeftFuelPumps},
    {0x10325, "right fuel pumps",                    kCustom,     0x37c,    nullptr,        0, 0, 0, RightFuelPumps},
    {0x10424, "crossfeed valve",                     kToggle,     0,        kCrossfeed,     0, 0, 0},
    // Anti-ice.
    {0x10219, "wing anti-ice off",                   kSetTo,      0xd,      nullptr,        0, 0, 0},
    {0x10218, "wing anti-ice automatic",             kSetTo,      0xd,      nullptr,        1, 0, 0},
    {0x10321, "wing anti-ice valve",                 kToggle,     0x389,    nullptr,        0, 0, 0},
    {0x103b4, "left engine anti-ice",                kToggle,     0x373,    nullptr,        0, 0, 0},
    {0x103b5, "right engine anti-ice",               kToggle,     0x374,    nullptr,        0, 0, 0},
    // Exterior lights.
    {0x102bf, "beacon light switch",                 kToggle,     0x170,    nullptr,        0, 0, 0},
    {0x1034b, "navigation lights switch",            kToggle,     0x26b,    nullptr,        0, 0, 0},
    {0x10348, "logo lights switch",                  kToggle,     0x26c,    nullptr,        0, 0, 0},
    {0x1034a, "wing lights switch",                  kToggle,     0x26d,    nullptr,        0, 0, 0},
    {0x100d7, "landing lights switches",             kToggle,     0xe,      nullptr,        0, 0, 0},
    {0x10017, "runway turnoff lights switches",      kToggle,     0xf,      nullptr,        0, 0, 0},
    {0x102c0, "taxi light switch",                   kToggle,     0x171,    nullptr,        0, 0, 0},
    {0x10018, "strobe lights switch",                kToggle,     0xb,      nullptr,        0, 0, 0},
};
// clang-format on

// Each system moves only once the simulator models it, that is once its switch is known (a start
// request, a pump flip, or the scenario itself names it); until then its variables stay as the
// scenario set them.
void StepApu(Simulator& simulator) {
    if (!simulator.HasExpression(kApuSwitch)) return;
    const bool on = simulator.Expression(kApuSwitch) != 0;
    const double rpm = simulator.Expression(kApuRpm);
    simulator.SetExpression(kApuRpm, on ? Toward(rpm, 100, kApuSpoolUpPctPerS) : Toward(rpm, 0, kApuRunDownPctPerS));
}

void StepHydraulics(Simulator& simulator) {
    const bool powered = simulator.Variable(kElectricalPower) > 0;
    for (size_t system = 0; system < std::size(kHydraulicSwitches); ++system) {
        if (!simulator.HasExpression(kHydraulicSwitches[system])) continue;
        const bool pumping = powered && simulator.Expression(kHydraulicSwitches[system]) != 0;
        const double psi = simulator.Variable(kHydraulicPressures[system]) * 144 / 16384;
        const double next = pumping ? Toward(psi, kPumpPressurePsi, kPressureRisePsiPerS)
                                    : Toward(psi, 0, kPressureFallPsiPerS);
        simulator.SetVariable(kHydraulicPressures[system], next * 16384 / 144);
    }
}

void StepEngine(Simulator& simulator, const Engine& engine) {
    if (!simulator.HasExpression(engine.starter)) return;
    const bool starter = simulator.Expression(engine.starter) != 0;
    const bool was_running = simulator.Variable(engine.running) != 0;
    double n2 = simulator.Variable(engine.n2_pct);
    if (starter || was_running) {
        n2 = Toward(n2, kN2IdlePct, kN2StarterPctPerS);
    } else {
        n2 = Toward(n2, 0, kN2RunDownPctPerS);
    }
    simulator.SetVariable(engine.n2_pct, n2);
    // Self-sustaining from light-off speed; nothing on this panel shuts an engine down again.
    const bool running = was_running || n2 >= kN2LightOffPct;
    if (running != was_running) {
        simulator.SetVariable(engine.running, running ? 1 : 0);
        UpdateGenerator(simulator, engine);
    }
}
}  // namespace

std::span<const EventRule> OverheadEventRules() { return kOverheadEventRules; }

void StepOverheadSystems(Simulator& simulator) {
    StepApu(simulator);
    StepHydraulics(simulator);
    StepEngine(simulator, kLeftEngine);
    StepEngine(simulator, kRightEngine);
}

}  // namespace torvik_host
