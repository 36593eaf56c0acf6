// The aircraft that flies, as the simulator flies it around the panel: a point-mass flight model of
// the twin over a flat earth near its runway, flown by the simulator's own autopilot from the mode
// variables the panel sets, or by the crew's inputs (pitch, bank, brakes, steering, the thrust
// levers) with the autopilot off; its engines, fuel, electrical, hydraulic and APU systems, gear and
// flaps; and what its instruments and receivers read. Each frame it reads the simulator's variables
// (switches, levers, modes) and writes back what it computed. A variable or expression the scenario
// holds ([[set]], [[ramp]], until a [[release]]) keeps the scenario's value: the model does not
// write it. docs/scenarios.md gives every variable it writes.
//
// It runs in simulated time only: a fixed step of one frame, doubles, the functions of
// flight_math.h, no clock and no randomness, so that every host prints the same flight.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/aircraft/aircraft_expressions.h"
#include "host/aircraft/aircraft_model.h"
#include "host/aircraft/aircraft_setup.h"
#include "host/aircraft/atmosphere.h"
#include "host/aircraft/engines.h"
#include "host/aircraft/runway.h"

namespace torvik_host {

class Simulator;

// The crew's hands when the autopilot does not fly, as expressions a scenario sets or ramps.
inline constexpr const char* kCrewPitch = "(L:CREW PITCH, degrees)";  // pitch attitude, nose up
inline constexpr const char* kCrewBank = "(L:CREW BANK, degrees)";    // right wing down positive
inline constexpr const char* kCrewBrakes = "(L:CREW BRAKES, percent)";
inline constexpr const char* kCrewSteering = "(L:CREW STEERING, degrees per second)";  // on the ground, right positive
// Non-zero: the crew flies the flight director's commands by hand.
inline constexpr const char* kCrewFollowsDirector = "(L:CREW FOLLOWS FLIGHT DIRECTOR, bool)";
// Non-zero: the crew presses TO/GA (the autothrottle's take-off and go-around thrust).
inline constexpr const char* kCrewToga = "(L:CREW TOGA, bool)";

// Where the aircraft is and what it does, in the model's own units and senses.
struct FlightState {
    double east_m = 0, north_m = 0;  // from the runway threshold
    double altitude_m = 0;           // geometric, of the reference point
    double true_airspeed = 0;        // m/s
    double flight_path_rad = 0;      // climb positive
    double heading_deg = 0;          // true
    double bank_deg = 0;             // right wing down positive
    double pitch_deg = 0;            // nose up positive
    double alpha_deg = 0;
    bool on_ground = true;
    double mass_kg = 0;
    double flap_position = 0;        // 0 (up) to 6 (30), between detents while the flaps travel
    double spoilers = 0;             // 0 down to 1 fully up
    // Derived each frame.
    double ground_speed = 0;         // m/s
    double track_deg = 0;
    double vertical_speed = 0;       // m/s
    double calibrated_airspeed = 0;  // m/s
    double mach = 0;
    double indicated_altitude_ft = 0;
    double radio_altitude_ft = 0;
    double load_factor = 1;
    double touchdown_vertical_speed = 0;  // m/s, at the last touchdown
};

// The simulator's autopilot and autothrottle, as far as the panel's modes leave them to it.
struct AutoflightState {
    bool glideslope_armed = true;    // APP (not LOC) asked for
    bool localizer_captured = false;
    bool glideslope_captured = false;
    bool altitude_captured = false;
    double captured_altitude_ft = 0;
    bool flare = false;
    bool toga = false;
    double held_flight_path_rad = 0;  // the path held without a pitch mode
    bool holding_path = false;
    // What it commands this frame (for the flight director and the surfaces).
    double bank_command_deg = 0;
    double pitch_command_deg = 0;
};

struct FuelTanks {
    double left_lb = 0, centre_lb = 0, right_lb = 0;
    double Total() const { return left_lb + centre_lb + right_lb; }
};

class FlyingAircraft {
public:
    explicit FlyingAircraft(const AircraftSetup& setup);

    // The switches, levers and tuning that go with the starting state (battery, generators and fuel
    // controls on with the engines running, the gear lever down, the flap lever, the ILS tuned, the
    // altimeter at 29.92): written once before the scenario's own [variables], which may change them.
    void SetUpSimulator(Simulator& simulator) const;

    // One frame, after the frame's events took effect and before the panel runs.
    void Step(Simulator& simulator, const std::vector<AppliedEffect>& events);

    const FlightState& State() const { return state_; }
    const AutoflightState& Autoflight() const { return autoflight_; }
    const engines::Engine& Engine(int side) const { return engines_[side]; }
    const FuelTanks& Fuel() const { return fuel_; }
    const Runway& Field() const { return runway_; }
    const atmosphere::Air& AirNow() const { return air_; }
    bool OnExternalPower() const { return external_power_; }

    static constexpr double kStepSeconds = 1.0 / 18;

private:
    struct Inputs;
    Inputs Read(const Simulator& simulator) const;
    void NoteEvents(const std::vector<AppliedEffect>& events);
    void Derive(const Simulator& simulator, const Inputs& in);
    // The simulator's autopilot and autothrottle: the bank and the vertical speed (or, flown by hand,
    // the pitch attitude) to fly this frame; the modes it changes itself (captures) and the thrust
    // levers it moves are written to the simulator and to `in`.
    void Fly(Simulator& simulator, Inputs& in, double& bank_command, double& vertical_command, bool& vertical_is_speed);
    // TO/GA pressed in the air: the approach and the speed holds end for the go-around's pitch and thrust.
    void GoAround(Simulator& simulator, Inputs& in);
    // The aircraft's drag (N) as it flies now, and its lift coefficient for a load factor.
    double Drag(double lift_coefficient) const;
    void Move(const Inputs& in, double bank_command, double vertical_command, bool vertical_is_speed, double dt);
    void StepSystems(Simulator& simulator, const Inputs& in, double dt);
    void Write(Simulator& simulator, const Inputs& in);

    AircraftSetup setup_;
    Runway runway_;
    FlightState state_;
    AutoflightState autoflight_;
    engines::Engine engines_[2];
    FuelTanks fuel_;
    atmosphere::Air air_;
    double sea_level_pressure_pa_;
    double deviation_k_;
    double wind_east_ = 0, wind_north_ = 0;  // m/s, the way the air moves
    double apu_rpm_ = 0;
    double hydraulic_psi_[3] = {0, 0, 0};
    bool powered_ = false;
    bool external_power_ = false;  // the stand's ground power on the buses
    bool autobrake_active_ = false;
    bool started_ = false;
    double roll_rate_ = 0;   // degrees per second, right positive
    double pitch_rate_ = 0;  // degrees per second, nose up positive
    double initial_lever_ = 0;
    AircraftExpressions expressions_;
    double gear_fraction_ = 1;  // the gear's extension, 0 to 1
    double rollout_steering_ = 0;  // degrees per second, the rollout guidance's turn on the ground
    double ground_roll_ = 0;       // m/s along the heading, on the ground
    bool spoilers_deployed_ = false;
    bool rollout_ = false;  // the rollout guidance steers on the runway after an approach
    double since_touchdown_ = 1e9;  // seconds on the ground since the last touchdown
    bool toga_pressed_ = false;     // the crew's TO/GA as it was last frame
    double smoothed_alpha_ = 0;     // the angle of attack over the last second, degrees
};

}  // namespace torvik_host
