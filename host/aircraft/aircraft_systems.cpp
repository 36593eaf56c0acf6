// The aircraft's systems, a frame at a time:
// - electrical: the buses are powered from the battery (its switch on), an engine's generator (its
//   control switch on and the engine running), the APU's (its switch on and the APU at speed) or the
//   stand's ground power (plugged in while parked, on the ground, standing still with both engines
//   stopped, as the panel's EXT PWR ON lights have it; this panel has no EXT PWR switch, so the
//   battery switch, which brings the electrical system up, is what puts it on the buses);
//   the battery shows 28 V, and 5 A of discharge while nothing charges it;
// - the APU: spools to 100 % in eight seconds once started with the buses powered, runs down at
//   10 % a second once stopped; at 95 % it gives bleed air and its generator;
// - hydraulic: the left and right systems from their engine-driven pumps (2900 psi while the engine
//   runs) and their electric pumps (3200 psi, switched on by the simulator's hydraulic switch with
//   the buses powered), the centre system from its electric pumps; pressure rises at 800 psi/s and
//   falls at 600 psi/s;
// - engines: each from its lever, fuel control and starter (bleed air from the APU or the other
//   running engine);
// - fuel: each engine burns from the centre tank while it holds fuel and that side's pumps run with
//   power, else from its own main tank, else (crossfeed open) from the other; an engine with nothing
//   to burn flames out; the aircraft gets lighter by what it burns;
// - flaps travel a detent in five seconds towards their lever; the spoilers follow the speedbrake
//   lever in the air (up from 6000) and deploy fully on the ground when armed (2000 to 6000) with the
//   thrust levers at idle, or with the lever up.
#include <cmath>
#include <string>

#include "host/aircraft/aircraft_inputs.h"
#include "host/aircraft/aircraft_variables.h"
#include "host/aircraft/airframe.h"
#include "host/aircraft/flight_math.h"
#include "host/simulator/simulator.h"

namespace torvik_host {

namespace {
using namespace aircraft_variables;
using namespace flight_math;

constexpr double kApuSpoolUp = 12.5, kApuRunDown = 10, kApuOnSpeed = 95;
constexpr double kEngineDrivenPsi = 2900, kElectricPsi = 3200, kPressureRise = 800, kPressureFall = 600;
constexpr double kBatteryVoltage = 28, kBatteryDischargeAmps = 5;
constexpr double kFuelPumpPressure = 1000;
constexpr double kFlapDetentsPerSecond = 0.2;
constexpr double kSpoilerRate = 1.0;  // of full travel per second
constexpr double kCrossfeedLb = 1;    // below this a tank counts as empty
constexpr double kKilogramsPerPound = 0.45359237;

void Put(Simulator& simulator, uint32_t id, double value) {
    if (!simulator.VariableHeld(id)) simulator.SetVariable(id, value);
}

double Toward(double value, double target, double rate, double dt) {
    const double step = rate * dt;
    return value < target ? std::fmin(value + step, target) : std::fmax(value - step, target);
}
}  // namespace

void FlyingAircraft::StepSystems(Simulator& simulator, const Inputs& in, double dt) {
    // Electrical, from last frame's engines and APU.
    bool generator[2];
    for (int side = 0; side < 2; ++side) generator[side] = in.generator_control[side] && engines_[side].running;
    const bool apu_generator = in.apu_generator && apu_rpm_ >= kApuOnSpeed;
    const bool parked = state_.on_ground && ground_roll_ == 0 && !engines_[0].running && !engines_[1].running;
    external_power_ = setup_.HasGroundPower() && parked && in.battery;
    const bool charging = generator[0] || generator[1] || apu_generator || external_power_;
    powered_ = in.battery || charging;
    Put(simulator, kElectricalPower, powered_ ? 1 : 0);
    Put(simulator, kLightingPower, powered_ ? 1 : 0);
    Put(simulator, kBatteryVolts, in.battery ? kBatteryVoltage : 0);
    Put(simulator, kBatteryAmps, in.battery && !charging ? kBatteryDischargeAmps : 0);
    for (int side = 0; side < 2; ++side) Put(simulator, kGeneratorOnLine[side], generator[side] ? 1 : 0);

    // APU.
    apu_rpm_ = in.apu_switch && powered_ ? Toward(apu_rpm_, 100, kApuSpoolUp, dt) : Toward(apu_rpm_, 0, kApuRunDown, dt);
    expressions_.Write(simulator, AircraftExpression::kApuRpm, apu_rpm_);

    // Fuel: where each engine draws from.
    const bool crossfeed = in.crossfeed;
    double* mains[2] = {&fuel_.left_lb, &fuel_.right_lb};
    double* source[2];
    for (int side = 0; side < 2; ++side) {
        const bool pumping = in.fuel_pumps[side] && powered_;
        if (pumping && fuel_.centre_lb > kCrossfeedLb) {
            source[side] = &fuel_.centre_lb;
        } else if (*mains[side] > kCrossfeedLb) {
            source[side] = mains[side];
        } else if (crossfeed && *mains[1 - side] > kCrossfeedLb) {
            source[side] = mains[1 - side];
        } else {
            source[side] = nullptr;
        }
        Put(simulator, kFuelPressure[side], pumping ? kFuelPumpPressure : 0);
    }

    // Engines.
    for (int side = 0; side < 2; ++side) {
        engines::EngineControls controls;
        controls.lever = in.lever[side];
        controls.fuel_on = in.fuel_control[side];
        controls.fuel_available = source[side] != nullptr;
        controls.starter = in.starter[side];
        controls.bleed_air = apu_rpm_ >= kApuOnSpeed || engines_[1 - side].running;
        controls.on_ground = state_.on_ground;
        engines::StepEngine(engines_[side], controls, air_, state_.mach, dt);
        if (source[side] != nullptr) {
            const double burnt = std::fmin(engines_[side].fuel_flow_pph / 3600 * dt, *source[side]);
            *source[side] -= burnt;
            state_.mass_kg -= burnt * kKilogramsPerPound;
        }
    }

    // Hydraulics.
    for (int system = 0; system < 3; ++system) {
        double target = 0;
        if (system < 2 && engines_[system].running) target = kEngineDrivenPsi;
        if (in.hydraulic_switch[system] && powered_) target = std::fmax(target, kElectricPsi);
        hydraulic_psi_[system] = hydraulic_psi_[system] < target ? Toward(hydraulic_psi_[system], target, kPressureRise, dt)
                                                                  : Toward(hydraulic_psi_[system], target, kPressureFall, dt);
        Put(simulator, kHydraulicPressure[system], hydraulic_psi_[system] * 16384 / 144);
    }

    // Flaps, gear, spoilers.
    state_.flap_position = Toward(state_.flap_position, in.flap_lever_detent, kFlapDetentsPerSecond, dt);
    gear_fraction_ = Clamp(in.gear_extension / 16383, 0, 1);
    const double lever = in.speedbrake_lever;
    double spoilers = 0;
    if (lever > 6000) spoilers = state_.on_ground ? 1 : Clamp((lever - 6000) / (16384 - 6000), 0, 1);
    if (state_.on_ground && lever > 2000 && lever <= 6000 && in.lever[0] < 1000 && in.lever[1] < 1000 &&
        ground_roll_ > 30) {
        spoilers = 1;
    }
    if (state_.on_ground && lever > 2000 && spoilers_deployed_ && ground_roll_ > 5) spoilers = 1;
    spoilers_deployed_ = spoilers > 0.5 && state_.on_ground;
    state_.spoilers = Toward(state_.spoilers, spoilers, kSpoilerRate, dt);
}

}  // namespace torvik_host
