// How the aircraft moves: a point mass with lift, drag, thrust and weight.
// - In the air the lift is what the commanded vertical speed (or pitch) needs, turned towards it at
//   0.6 per second and limited to +-0.3 g and to the wing's maximum lift; the bank follows its
//   command at up to 3 degrees per second (5 by hand); the heading turns at the rate the bank gives,
//   g tan(bank) / V; the angle of attack is what the lift coefficient needs, and the pitch is the
//   flight path plus the angle of attack. The wind carries the aircraft.
// - On the ground it rolls along its heading (steered by the crew or by the rollout guidance,
//   turning no tighter than a 25 m radius) against rolling friction, the brakes (the crew's, the
//   parking brake, the autobrake's deceleration) and reverse thrust; the crew's pitch rotates it at
//   3 degrees per second and it lifts off when the wing carries its weight; it touches down when its
//   wheels meet the terrain, stays down for three seconds whatever the lift, and after an approach the
//   rollout lowers the nose.
#include <cmath>

#include "host/aircraft/aircraft_inputs.h"
#include "host/aircraft/airframe.h"
#include "host/aircraft/flight_math.h"

namespace torvik_host {

namespace {
using namespace flight_math;
constexpr double kPathGain = 1.0;          // 1/s
constexpr double kLoadFactorMargin = 0.3;  // g either side of level flight
constexpr double kAutomaticRollRate = 3, kCrewRollRate = 5;  // degrees per second
constexpr double kRotationRate = 3;        // degrees per second
constexpr double kMinimumTurnRadius = 25;  // m, on the ground
// Autobrake settings 1 to 4 and MAX: deceleration, m/s^2.
constexpr double kAutobrakeDeceleration[] = {1.22, 1.52, 1.83, 2.29, 3.35};
constexpr double kRejectedTakeOffSpeed = 85 * 0.514444444;
constexpr double kSettleSeconds = 3;
constexpr double kAlphaSeconds = 1;
}  // namespace

void FlyingAircraft::Move(const Inputs& in, double bank_command, double vertical_command, bool vertical_is_speed,
                          double dt) {
    FlightState& s = state_;
    const double g = atmosphere::kGravity;
    const double weight = s.mass_kg * g;
    const airframe::FlapState flaps = airframe::FlapsAt(s.flap_position);
    const double thrust = engines_[0].thrust_n + engines_[1].thrust_n;
    const double terrain = runway_.TerrainElevationM(s.east_m, s.north_m);
    const double previous_pitch = s.pitch_deg;
    const double wind_along = wind_east_ * Sin(s.heading_deg / kDegrees) + wind_north_ * Cos(s.heading_deg / kDegrees);

    if (!s.on_ground) {
        const double speed = std::fmax(s.true_airspeed, 20);
        const double q = 0.5 * air_.density * speed * speed;
        const bool by_hand = !(in.autopilot || (in.director && in.crew_follows_director));
        const double roll_rate = by_hand ? kCrewRollRate : kAutomaticRollRate;
        const double bank_change = Clamp(Clamp(bank_command, -35, 35) - s.bank_deg, -roll_rate * dt, roll_rate * dt);
        s.bank_deg += bank_change;
        roll_rate_ = bank_change / dt;
        double path_command;
        if (vertical_is_speed) {
            const double climb = Clamp(vertical_command, -0.95 * speed, 0.95 * speed);
            path_command = Atan2(climb, Sqrt(speed * speed - climb * climb));
        } else {
            // The attitude is the path plus the angle of attack, which follows the lift the path
            // needs: the angle of attack taken for it is smoothed over a second, or the two would
            // chase each other from frame to frame.
            path_command = (vertical_command - smoothed_alpha_) / kDegrees;
        }
        const double cos_bank = std::fmax(Cos(s.bank_deg / kDegrees), 0.5);
        const double cos_path = Cos(s.flight_path_rad);
        const double load = cos_path + Clamp(kPathGain * (path_command - s.flight_path_rad) * speed / g,
                                             -kLoadFactorMargin, kLoadFactorMargin);
        double lift = load * weight / cos_bank;
        const double maximum_lift = (flaps.maximum_lift - s.spoilers * airframe::kSpoilerLiftLoss) * q * airframe::kWingAreaM2;
        lift = Clamp(lift, 0, maximum_lift);
        const double coefficient = lift / (q * airframe::kWingAreaM2);
        s.alpha_deg = (coefficient - flaps.lift_at_zero_alpha + s.spoilers * airframe::kSpoilerLiftLoss) /
                      airframe::kLiftSlopePerRad * kDegrees;
        const double drag = Drag(coefficient);
        const double acceleration = (thrust - drag) / s.mass_kg - g * Sin(s.flight_path_rad);
        s.load_factor = lift * cos_bank / weight;
        s.flight_path_rad += g / speed * (lift * cos_bank / weight - cos_path) * dt;
        s.flight_path_rad = Clamp(s.flight_path_rad, -0.5, 0.5);
        s.heading_deg = Wrap360(s.heading_deg + lift * Sin(s.bank_deg / kDegrees) / (s.mass_kg * speed) * kDegrees * dt);
        s.true_airspeed = std::fmax(s.true_airspeed + acceleration * dt, 20);
        const double horizontal = s.true_airspeed * Cos(s.flight_path_rad);
        s.east_m += (horizontal * Sin(s.heading_deg / kDegrees) + wind_east_) * dt;
        s.north_m += (horizontal * Cos(s.heading_deg / kDegrees) + wind_north_) * dt;
        s.altitude_m += s.true_airspeed * Sin(s.flight_path_rad) * dt;
        smoothed_alpha_ += (s.alpha_deg - smoothed_alpha_) * dt / kAlphaSeconds;
        s.pitch_deg = s.flight_path_rad * kDegrees + s.alpha_deg;
        pitch_rate_ = (s.pitch_deg - previous_pitch) / dt;
        const double ground = runway_.TerrainElevationM(s.east_m, s.north_m) + airframe::kGearHeightM;
        if (s.altitude_m <= ground) {
            s.on_ground = true;
            s.touchdown_vertical_speed = s.true_airspeed * Sin(s.flight_path_rad);
            s.altitude_m = ground;
            // The wheels take the aircraft along its track: what crab it had is gone on the runway.
            const double east = horizontal * Sin(s.heading_deg / kDegrees) + wind_east_;
            const double north = horizontal * Cos(s.heading_deg / kDegrees) + wind_north_;
            ground_roll_ = Sqrt(east * east + north * north);
            s.heading_deg = Wrap360(Atan2(east, north) * kDegrees);
            s.flight_path_rad = 0;
            s.bank_deg = 0;
            rollout_ = autoflight_.localizer_captured;
            since_touchdown_ = 0;
            autobrake_active_ = in.autobrake >= 2;
        }
        return;
    }

    // On the ground.
    roll_rate_ = 0;
    s.bank_deg = 0;
    s.flight_path_rad = 0;
    s.altitude_m = terrain + airframe::kGearHeightM;
    // The nose comes down after a touchdown: the rollout's own derotation, or the crew's pitch.
    const double pitch_target = rollout_ || !in.crew_pitch_given ? 0 : Clamp(in.crew_pitch_deg, 0, 15);
    since_touchdown_ += dt;
    s.pitch_deg += Clamp(pitch_target - s.pitch_deg, -kRotationRate * dt, kRotationRate * dt);
    pitch_rate_ = (s.pitch_deg - previous_pitch) / dt;
    s.alpha_deg = s.pitch_deg;
    smoothed_alpha_ = s.alpha_deg;
    s.true_airspeed = std::fmax(ground_roll_ - wind_along, 0);
    const double q = 0.5 * air_.density * s.true_airspeed * s.true_airspeed;
    const double coefficient = std::fmax(
        flaps.lift_at_zero_alpha + airframe::kLiftSlopePerRad * s.pitch_deg / kDegrees - s.spoilers * airframe::kSpoilerLiftLoss, 0);
    const double lift = std::fmin(coefficient, flaps.maximum_lift) * q * airframe::kWingAreaM2;
    const double drag = Drag(coefficient);
    const double normal = std::fmax(weight - lift, 0);
    s.load_factor = 1;

    // Brakes: the crew's pedals, the parking brake, the autobrake (from touchdown until the crew
    // brakes, advances the levers or the switch goes to OFF) and the rejected take-off.
    if (in.autobrake < 2 || in.crew_brakes > 0.5 || in.lever[0] > 4000 || in.lever[1] > 4000) autobrake_active_ = false;
    const bool levers_idle = in.lever[0] < 1000 && in.lever[1] < 1000;
    const bool rejected = in.autobrake == 0 && ground_roll_ > kRejectedTakeOffSpeed && levers_idle;
    double braking = std::fmax(in.crew_brakes, in.parking_brake ? 1.0 : 0.0);
    if (rejected) braking = 1;
    const double rolling = airframe::kRollingFriction * normal;
    double brake_force = braking * airframe::kMaximumBrakingFriction * normal;
    if (autobrake_active_) {
        const double wanted = kAutobrakeDeceleration[in.autobrake - 2] * s.mass_kg - (drag + rolling - thrust);
        brake_force = std::fmax(brake_force, Clamp(wanted, 0, airframe::kMaximumBrakingFriction * normal));
    }
    const double force = thrust - drag - rolling - brake_force;
    if (ground_roll_ <= 0 && force <= 0) {
        ground_roll_ = 0;  // standing: the brakes and friction hold it
    } else {
        ground_roll_ = std::fmax(ground_roll_ + force / s.mass_kg * dt, 0);
    }
    // Steering: no turn tighter than the minimum radius.
    const double turn_limit = ground_roll_ / kMinimumTurnRadius * kDegrees;
    const double turn = Clamp(in.crew_steering + rollout_steering_, -turn_limit, turn_limit);
    s.heading_deg = Wrap360(s.heading_deg + turn * dt);
    s.east_m += ground_roll_ * Sin(s.heading_deg / kDegrees) * dt;
    s.north_m += ground_roll_ * Cos(s.heading_deg / kDegrees) * dt;
    s.true_airspeed = std::fmax(ground_roll_ - wind_along, 0);
    // The wheels stay on the runway for a moment after a touchdown (the spoilers and the nose coming
    // down take the lift away); a crew that keeps the nose up then lifts off again.
    if (lift > weight && s.pitch_deg > 0 && since_touchdown_ > kSettleSeconds) {
        s.on_ground = false;
        s.flight_path_rad = 0;
        s.altitude_m += 0.01;
    }
}

}  // namespace torvik_host
