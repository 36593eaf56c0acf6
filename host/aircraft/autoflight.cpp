// The simulator's own autopilot and autothrottle, flying the modes the panel engages:
// - heading hold turns to the selected heading, banking 2.5 degrees per degree to go, at most the
//   bank limit ("(A:AUTOPILOT MAX BANK,degrees)"); navigation hold flies the selected course as a
//   track; approach hold captures the localizer within 2 degrees of its course (the simulator's
//   heading and navigation holds then disengage) and flies the centreline with a track ten seconds ahead;
// - altitude hold climbs or descends at the selected vertical speed towards the target altitude (with
//   none selected it sets its default 1800 ft/min toward it), captures it a tenth of the climb rate (in feet) before it (at least 60 ft; the simulator's
//   vertical speed then goes to 0) and holds it; approach hold with the glideslope armed captures
//   the glideslope from below or within 0.1 degree (the simulator's altitude hold then disengages),
//   flies the glide path and flares from 50 ft above the ground to touch down at about 150 ft/min;
// - with no pitch mode the autopilot holds the flight path it had;
// - the autothrottle, armed, moves both thrust levers to hold the target airspeed or Mach, pushes
//   them to take-off thrust in TO/GA (the crew's TO/GA on the ground or in the air, ended 1000 ft
//   above the ground) and retards them to idle in the flare;
// - TO/GA pressed in the air is a go-around: the approach hold, the altitude hold and the speed holds
//   let go (the simulator's variables go to 0), the autopilot flies the TO/GA pitch with the wings
//   level and the autothrottle go-around thrust, until the crew engages other modes.
// The flight director shows the same commands whether or not the autopilot flies them.
#include <cmath>

#include "host/aircraft/aircraft_inputs.h"
#include "host/aircraft/aircraft_variables.h"
#include "host/aircraft/airframe.h"
#include "host/aircraft/flight_math.h"
#include "host/simulator/simulator.h"

namespace torvik_host {

namespace {
using namespace aircraft_variables;
using namespace flight_math;

constexpr double kMetresPerFoot = 0.3048;
constexpr double kFpm = kMetresPerFoot / 60;  // m/s per ft/min
constexpr double kBankPerDegree = 2.5;
constexpr double kLocalizerCaptureDeg = 2.0;
constexpr double kLookAheadSeconds = 10;
constexpr double kGlideslopeAntennaM = 1000 * kMetresPerFoot;
constexpr double kPathSeconds = 6;         // the glide path and a captured altitude are regained in this time
constexpr double kFlareHeightFt = 50;
constexpr double kFlareSeconds = 3.0;      // the sink rate in the flare: (height + 8 ft) per this time
constexpr double kRetardHeightFt = 25;
constexpr double kTogaPitchDeg = 15;
constexpr double kTogaEndHeightFt = 1000;
constexpr double kFullLever = 16384;
constexpr double kLeverRate = 3000;       // per second, the autothrottle's servo
constexpr double kTogaLeverRate = 8000;
constexpr double kSpeedGain = 0.3;        // 1/s: acceleration per speed error
constexpr double kDefaultVerticalSpeedFpm = 1800;  // the simulator autopilot's default climb and descent rate

void Put(Simulator& simulator, uint32_t id, double value) {
    if (!simulator.VariableHeld(id)) simulator.SetVariable(id, value);
}

double TowardLever(double lever, double target, double rate, double dt) {
    const double step = rate * dt;
    return lever < target ? std::fmin(lever + step, target) : std::fmax(lever - step, target);
}
}  // namespace

void FlyingAircraft::GoAround(Simulator& simulator, Inputs& in) {
    // A go-around leaves the approach: the localizer, the glide path and the flare are given up for
    // the go-around pitch with the wings level, and the autothrottle leaves its speed for go-around
    // thrust. The approach hold can be armed again for the next approach.
    AutoflightState& ap = autoflight_;
    ap.localizer_captured = ap.glideslope_captured = ap.flare = false;
    ap.altitude_captured = false;
    for (uint32_t id : {kApproachHold, kAltitudeHold, kAirspeedHold, kMachHold}) Put(simulator, id, 0);
    in.approach_hold = in.altitude_hold = in.airspeed_hold = in.mach_hold = false;
}

double FlyingAircraft::Drag(double lift_coefficient) const {
    const double q = 0.5 * air_.density * state_.true_airspeed * state_.true_airspeed;
    const airframe::FlapState flaps = airframe::FlapsAt(state_.flap_position);
    const double coefficient = airframe::kCleanDrag + flaps.drag + gear_fraction_ * airframe::kGearDrag +
                               state_.spoilers * airframe::kSpoilerDrag +
                               airframe::kInducedDragFactor * lift_coefficient * lift_coefficient;
    return q * airframe::kWingAreaM2 * coefficient;
}

void FlyingAircraft::Fly(Simulator& simulator, Inputs& in, double& bank_command, double& vertical_command,
                         bool& vertical_is_speed) {
    AutoflightState& ap = autoflight_;
    const double dt = kStepSeconds;
    const double height_ft = state_.radio_altitude_ft;
    IlsReading ils = runway_.Receive(state_.east_m, state_.north_m, state_.altitude_m);
    if (!in.ils_tuned) ils = IlsReading{};
    const double along = runway_.Along(state_.east_m, state_.north_m);
    const double across = runway_.Across(state_.east_m, state_.north_m);
    const double speed = std::fmax(state_.true_airspeed, 1);

    if (!in.approach_hold) ap.localizer_captured = ap.glideslope_captured = ap.flare = false;
    if (!in.altitude_hold) ap.altitude_captured = false;

    // Lateral.
    double bank = 0;
    double steering = 0;  // on the ground: the rollout's turn rate, degrees per second
    if (in.approach_hold && !ap.localizer_captured && ils.localizer_received &&
        std::fabs(ils.localizer_deg) < kLocalizerCaptureDeg) {
        // The localizer replaces the other lateral modes: the simulator's heading and navigation holds
        // disengage (the panel's LNAV light, which shows the navigation hold above 400 ft, goes out).
        ap.localizer_captured = true;
        Put(simulator, kHeadingHold, 0);
        Put(simulator, kNavHold, 0);
        in.heading_hold = false;
        in.nav_hold = false;
    }
    if (ap.localizer_captured) {
        const double look_ahead = std::fmax(kLookAheadSeconds * state_.ground_speed, 300);
        const double wanted = runway_.HeadingDeg() - Clamp(Atan2(across, look_ahead) * kDegrees, -30, 30);
        bank = Clamp(kBankPerDegree * AngleDifference(wanted, state_.track_deg), -in.max_bank_deg, in.max_bank_deg);
    } else if (in.heading_hold) {
        bank = Clamp(kBankPerDegree * AngleDifference(in.selected_heading, state_.heading_deg), -in.max_bank_deg,
                     in.max_bank_deg);
    } else if (in.nav_hold) {
        bank = Clamp(kBankPerDegree * AngleDifference(in.course_deg, state_.track_deg), -in.max_bank_deg, in.max_bank_deg);
    }

    // Vertical: a vertical speed to fly (m/s), or with no mode the path held.
    bool vertical_mode = false;
    double climb = 0;
    double pitch = state_.pitch_deg;
    bool pitch_mode = false;
    if (in.approach_hold && ap.glideslope_armed && ap.localizer_captured && ils.glideslope_received &&
        !ap.glideslope_captured && ils.glideslope_deg > -0.1 && ils.glideslope_deg < 0.35) {
        ap.glideslope_captured = true;
        ap.altitude_captured = false;
        Put(simulator, kAltitudeHold, 0);
        in.altitude_hold = false;
    }
    if (ap.glideslope_captured) {
        const double slope = Sin(setup_.glideslope_deg / kDegrees) / Cos(setup_.glideslope_deg / kDegrees);
        const double path_m = runway_.FieldElevationM() + (kGlideslopeAntennaM - along) * slope;
        climb = -state_.ground_speed * slope + (path_m - state_.altitude_m) / kPathSeconds;
        climb = Clamp(climb, -2500 * kFpm, 1000 * kFpm);
        if (height_ft < kFlareHeightFt && !state_.on_ground) ap.flare = true;
        if (ap.flare) climb = std::fmax(climb, -(std::fmax(height_ft, 0) + 8) / kFlareSeconds * kMetresPerFoot);
        vertical_mode = true;
    } else if (in.altitude_hold) {
        const double error_ft = in.target_altitude_ft - state_.indicated_altitude_ft;
        if (ap.altitude_captured && (std::fabs(in.target_altitude_ft - ap.captured_altitude_ft) > 1 || in.vertical_speed_fpm != 0)) {
            ap.altitude_captured = false;
        }
        if (!ap.altitude_captured) {
            const double selected = in.vertical_speed_fpm;
            const double lead_ft = std::fmax(60, std::fabs(state_.vertical_speed / kFpm) * 0.1);
            const bool toward = selected == 0 || (selected > 0) == (error_ft > 0);
            if (std::fabs(error_ft) <= lead_ft && toward) {
                ap.altitude_captured = true;
                ap.captured_altitude_ft = in.target_altitude_ft;
                if (selected != 0) Put(simulator, kVerticalSpeedTarget, 0);
                in.vertical_speed_fpm = 0;
            } else if (selected == 0) {
                // Engaged (or given a new target) with no vertical speed selected, the simulator's
                // altitude hold sets its default rate toward the target and shows it in 0x78, where the
                // panel's VNAV and FLCH schedules find a climb or descent under way and take it over.
                const double rate = error_ft > 0 ? kDefaultVerticalSpeedFpm : -kDefaultVerticalSpeedFpm;
                Put(simulator, kVerticalSpeedTarget, rate);
                in.vertical_speed_fpm = simulator.Variable(kVerticalSpeedTarget);  // a held 0 holds the altitude
                climb = in.vertical_speed_fpm * kFpm;
            } else {
                climb = selected * kFpm;
            }
        }
        if (ap.altitude_captured) climb = Clamp(error_ft * 10, -2000, 2000) * kFpm;
        vertical_mode = true;
    } else if (ap.toga) {
        pitch = kTogaPitchDeg;
        pitch_mode = true;
    }
    if (vertical_mode || pitch_mode || !in.autopilot) ap.holding_path = false;
    if (!vertical_mode && !pitch_mode && in.autopilot && !ap.holding_path) {
        ap.holding_path = true;
        ap.held_flight_path_rad = state_.flight_path_rad;
    }
    if (ap.holding_path) {
        climb = speed * Sin(ap.held_flight_path_rad);
        vertical_mode = true;
    }

    // The flight director's commands: the bank, and the pitch that flies the vertical speed.
    ap.bank_command_deg = bank;
    if (vertical_mode) {
        const double path = Atan2(climb, Sqrt(std::fmax(speed * speed - climb * climb, 1)));
        ap.pitch_command_deg = path * kDegrees + smoothed_alpha_;
    } else {
        ap.pitch_command_deg = pitch;
    }

    // Who flies: the autopilot in the air, or the crew following the director, or the crew's own
    // inputs (with none given: wings level on the path held).
    const bool automatic = !state_.on_ground && (in.autopilot || (in.director && in.crew_follows_director));
    if (automatic && (vertical_mode || pitch_mode)) {
        bank_command = bank;
        vertical_is_speed = vertical_mode;
        vertical_command = vertical_mode ? climb : pitch;
    } else {
        bank_command = automatic ? bank : (in.crew_bank_given ? in.crew_bank_deg : 0);
        if (in.crew_pitch_given && !automatic) {
            vertical_is_speed = false;
            vertical_command = in.crew_pitch_deg;
        } else {
            vertical_is_speed = true;
            vertical_command = state_.vertical_speed;
        }
    }
    // The rollout keeps the aircraft on the localizer from the touchdown until it has slowed to a
    // walk or the crew steers, whatever the modes do meanwhile.
    if (!state_.on_ground || state_.ground_speed < 3 || in.crew_steering != 0) rollout_ = false;
    if (rollout_) {
        const double look_ahead = std::fmax(kLookAheadSeconds * state_.ground_speed, 100);
        const double wanted = runway_.HeadingDeg() - Clamp(Atan2(across, look_ahead) * kDegrees, -30, 30);
        steering = Clamp(0.5 * AngleDifference(wanted, state_.heading_deg), -3, 3);
    }
    rollout_steering_ = rollout_ ? steering : 0;

    // TO/GA.
    // TO/GA engages as the crew presses it (its value turning non-zero), not while it stays pressed.
    if (in.autothrottle_armed && in.crew_toga && !toga_pressed_ && !ap.toga) {
        ap.toga = true;
        if (!state_.on_ground) GoAround(simulator, in);
    }
    toga_pressed_ = in.crew_toga;
    if (ap.toga && (!in.autothrottle_armed || (!state_.on_ground && height_ft > kTogaEndHeightFt))) ap.toga = false;
    Put(simulator, kToga, ap.toga ? 1 : 0);

    // The autothrottle.
    bool driving = false;
    double lever = in.lever[0];
    const bool retard = ap.flare && height_ft < kRetardHeightFt;
    if (in.autothrottle_armed && retard) {
        lever = TowardLever(in.lever[0], 0, kLeverRate, dt);
        driving = true;
    } else if (in.autothrottle_armed && (in.airspeed_hold || in.mach_hold) && !state_.on_ground) {
        const double target = in.mach_hold
                                  ? atmosphere::TrueFromMach(in.target_mach, air_)
                                  : atmosphere::TrueFromCalibrated(in.target_airspeed_kt * atmosphere::kMetresPerSecondPerKnot, air_);
        const double q = 0.5 * air_.density * speed * speed;
        const double weight = state_.mass_kg * atmosphere::kGravity;
        const double lift = weight * Cos(state_.flight_path_rad) / (q * airframe::kWingAreaM2);
        const double acceleration = Clamp((target - state_.true_airspeed) * kSpeedGain, -0.5, 0.7);
        const double thrust = Drag(lift) + weight * Sin(state_.flight_path_rad) + state_.mass_kg * acceleration;
        const double wanted = engines::LeverForThrust(thrust / 2, air_, state_.mach);
        lever = TowardLever(in.lever[0], wanted, kLeverRate, dt);
        driving = true;
    } else if (in.autothrottle_armed && ap.toga) {
        lever = TowardLever(in.lever[0], kFullLever, kTogaLeverRate, dt);
        driving = true;
    }
    if (driving) {
        for (int side = 0; side < 2; ++side) {
            if (simulator.VariableHeld(kThrustLever[side])) continue;
            simulator.SetVariable(kThrustLever[side], lever);
            in.lever[side] = lever;
        }
    }
}

}  // namespace torvik_host
