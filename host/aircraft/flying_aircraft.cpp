/*
 * Builds an aircraft from a scenario's setup, then advances it frame by frame, reading its
 * controls from the simulator and writing its state back. The constructor works out a consistent
 * starting state, and SetUpSimulator places the levers and switches that go with it. Step then
 * runs one cycle: refresh and read the inputs, derive the air data, choose commands, run the
 * systems, move, derive again and write. Motion persists in state_, with the ground speed of the
 * wheels in ground_roll_, whereas the inputs are read anew each frame. The air in air_ has to be
 * recomputed whenever the altitude changes, before anything is derived from it.
 */
#include "host/aircraft/flying_aircraft.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "host/aircraft/aircraft_groups.h"
#include "host/aircraft/aircraft_inputs.h"
#include "host/aircraft/aircraft_variables.h"
#include "host/aircraft/airframe.h"
#include "host/aircraft/flight_math.h"
#include "host/simulator/simulator.h"

namespace torvik_host {

namespace {
using namespace aircraft_variables;
using namespace flight_math;

constexpr double kMetresPerNm = 1852.0;
constexpr double kMetresPerFoot = 0.3048;
constexpr double kKilogramsPerPound = 0.45359237;
constexpr double kPoundsPerGallon = 6.69922;  // jet fuel, as the fuel quantity readouts count it
// About 13,398 lb for each of the two side tanks; the constructor puts fuel beyond two of these
// into the centre tank.
constexpr double kMainTankLb = 2000 * kPoundsPerGallon;
constexpr double kHectopascalsPerInch = 33.8639;
constexpr double kFullLever = 16384;
constexpr double kGearDown = 16383;

// Leaves a held variable alone, so the model's per-frame output does not overwrite it.
// SetUpSimulator writes directly and does not make this check.
void Put(Simulator& simulator, uint32_t id, double value) {
    if (!simulator.VariableHeld(id)) simulator.SetVariable(id, value);
}

// Converts to the absolute scale used for the EGT and oil temperature variables: 15 degrees C
// becomes 288.15 * 1.8 = 518.67.
double Rankine(double celsius) { return (celsius + 273.15) * 1.8; }

// The flap lever's value at a detent, as the control stand puts it there.
double FlapLeverAt(int detent) { return std::floor(16384.0 * detent / 6); }
}  // namespace

// The order of the steps matters: position gives the terrain, terrain bounds the altitude,
// altitude gives the air, and the air is needed to turn the calibrated airspeed into a true one.
FlyingAircraft::FlyingAircraft(const AircraftSetup& setup)
    : setup_(setup),
      runway_(setup),
      sea_level_pressure_pa_(setup.sea_level_pressure_inhg * atmosphere::kPascalsPerInch),
      deviation_k_(setup.temperature_deviation_c) {
    const double wind = setup.wind_speed_kt * atmosphere::kMetresPerSecondPerKnot;
    // The setup names the direction the wind comes from, while these components say where it
    // blows, hence the minus signs: 10 kt from 270 degrees gives about +5.1 m/s east.
    wind_east_ = -wind * Sin(setup.wind_from_deg / kDegrees);
    wind_north_ = -wind * Cos(setup.wind_from_deg / kDegrees);

    // Distance counts back along the approach, so 10 NM out is -18,520 m along the runway axis.
    const double along = -setup.distance_nm * kMetresPerNm;
    const double across = setup.offset_nm * kMetresPerNm;
    state_.east_m = runway_.East(along, across);
    state_.north_m = runway_.North(along, across);
    state_.on_ground = setup.on_ground;
    // A negative heading in the setup stands for the runway's own heading.
    state_.heading_deg = Wrap360(setup.heading_deg < 0 ? setup.runway_heading_deg : setup.heading_deg);
    state_.mass_kg = setup.weight_lb * kKilogramsPerPound;
    const double terrain = runway_.TerrainElevationM(state_.east_m, state_.north_m);
    // In flight the altitude is raised if necessary to where the wheels would just touch, so the
    // aircraft cannot start below the terrain.
    state_.altitude_m = setup.on_ground ? terrain + airframe::kGearHeightM
                                        : std::fmax(setup.altitude_ft * kMetresPerFoot, terrain + airframe::kGearHeightM);
    state_.flap_position = airframe::DetentOfDegrees(setup.flaps_deg);
    air_ = atmosphere::AirAt(state_.altitude_m, sea_level_pressure_pa_, deviation_k_);
    state_.true_airspeed =
        atmosphere::TrueFromCalibrated(setup.airspeed_kt * atmosphere::kMetresPerSecondPerKnot, air_);
    if (!setup.on_ground && state_.true_airspeed > 1) {
        const double climb = setup.vertical_speed_fpm * kMetresPerFoot / 60;
        // The true airspeed is the hypotenuse and the climb its vertical side. At 70 m/s and -700
        // ft/min (-3.56 m/s) the path is about -2.9 degrees. The floor of 1 keeps the horizontal
        // side positive if the climb exceeds the airspeed.
        state_.flight_path_rad = Atan2(climb, Sqrt(std::fmax(state_.true_airspeed * state_.true_airspeed - climb * climb, 1)));
    }
    autoflight_.held_flight_path_rad = state_.flight_path_rad;
    if (setup.on_ground) {
        const double wind_along = wind_east_ * Sin(state_.heading_deg / kDegrees) + wind_north_ * Cos(state_.heading_deg / kDegrees);
        // wind_along is positive for a tailwind, so it adds to the airspeed here; Move subtracts
        // it to get the airspeed back. A standing aircraft facing a headwind would come out
        // negative, hence the floor at 0.
        ground_roll_ = std::fmax(state_.true_airspeed + wind_along, 0);
    }
    gear_fraction_ = setup.gear_down ? 1 : 0;

    // The fuel is part of the total weight and cannot exceed it.
    const double fuel = Clamp(setup.fuel_lb, 0, setup.weight_lb);
    // The side tanks fill equally first. 40,000 lb gives 13,398 lb in each and 13,203 lb in the
    // centre; 20,000 lb gives 10,000 lb in each and leaves the centre empty.
    fuel_.left_lb = fuel_.right_lb = std::fmin(fuel / 2, kMainTankLb);
    fuel_.centre_lb = fuel - fuel_.left_lb - fuel_.right_lb;

    const double mach = atmosphere::MachOf(state_.true_airspeed, air_);
    for (engines::Engine& engine : engines_) {
        // An engine that is not running starts at the temperature of the outside air. For a
        // running one the next statement replaces the whole structure.
        engine.egt_c = engine.oil_c = air_.temperature_k - 273.15;
        if (setup.engines_running) engine = engines::RunningEngine(air_, mach, 0);
    }
    if (setup.engines_running && !setup.on_ground) {
        // Thrust for a steady flight on the path given: drag and the climb's share of the weight.
        const double q = 0.5 * air_.density * state_.true_airspeed * state_.true_airspeed;
        const airframe::FlapState flaps = airframe::FlapsAt(state_.flap_position);
        const double weight = state_.mass_kg * atmosphere::kGravity;
        // Holds the lift coefficient, not a force. The test on q avoids dividing by almost nothing
        // when there is no airspeed.
        const double lift = q > 1 ? weight / (q * airframe::kWingAreaM2) : 0;
        const double drag = q * airframe::kWingAreaM2 *
                            (airframe::kCleanDrag + flaps.drag + (setup.gear_down ? airframe::kGearDrag : 0) +
                             airframe::kInducedDragFactor * lift * lift);
        // Each engine carries half. On a descent the sine is negative and the weight helps: 1,000
        // kN on a 3 degree path takes about 52 kN off the thrust needed.
        const double lever = engines::LeverForThrust((drag + weight * Sin(state_.flight_path_rad)) / 2, air_, mach);
        for (engines::Engine& engine : engines_) engine = engines::RunningEngine(air_, mach, lever);
        // Kept for SetUpSimulator, which sets both thrust levers to it; with other lever positions
        // the settled engines would begin to spool away from steady flight.
        initial_lever_ = lever;
        // Solves the linear lift relation that Move uses for the angle of attack.
        state_.alpha_deg = (lift - flaps.lift_at_zero_alpha) / airframe::kLiftSlopePerRad * kDegrees;
        // Starting the smoothed value at the same angle keeps the first pitch command in Move from
        // seeing a false difference.
        smoothed_alpha_ = state_.alpha_deg;
        state_.pitch_deg = state_.flight_path_rad * kDegrees + state_.alpha_deg;
    }
}

// Puts the controls where the constructor's state implies them, so that the first Read does not
// find levers at odds with the flaps, gear and engines.
void FlyingAircraft::SetUpSimulator(Simulator& simulator) const {
    const int detent = airframe::DetentOfDegrees(setup_.flaps_deg);
    // The value is rounded down: detent 1 is stored as 2730, and Read recovers it as 2730 * 6 /
    // 16384 = 0.9998, rounded to 1.
    simulator.SetVariable(kFlapLever, FlapLeverAt(detent));
    simulator.SetVariable(kGearLever, setup_.gear_down ? 1 : 0);
    for (uint32_t gear : {kGearExtension, kNoseGear, kLeftGear}) simulator.SetVariable(gear, setup_.gear_down ? kGearDown : 0);
    simulator.SetVariable(kBaroInches, atmosphere::kStandardInches);
    simulator.SetVariable(kBaroHectopascals, atmosphere::kStandardInches * kHectopascalsPerInch);
    simulator.SetExpression(kNav1Frequency, setup_.ils_frequency_mhz);
    simulator.SetVariable(kCourseDeg, Wrap360(setup_.runway_heading_deg));
    simulator.SetText(kStationIdentifier, setup_.ils_identifier);
    simulator.SetVariable(kSelectedHeading, std::round(state_.heading_deg));
    // 0 is a different setting: with it, Move brakes fully when the levers are at idle above 85 kt
    // on the ground.
    simulator.SetVariable(kAutobrakeSwitch, 1);  // OFF
    simulator.SetExpression(kApuSwitch, 0);
    simulator.SetExpression(kApuRpm, 0);
    for (int side = 0; side < 2; ++side) simulator.SetExpression(kStarter[side], 0);
    if (!setup_.on_ground) {
        // Rounded to the nearest hundred feet: 3,260 becomes 3,300.
        simulator.SetVariable(kTargetAltitude, std::round(setup_.altitude_ft / 100) * 100);
    }
    // With the engines off, these controls are not written here at all.
    if (setup_.engines_running) {
        simulator.SetVariable(kBattery, 1);
        for (int side = 0; side < 2; ++side) {
            simulator.SetVariable(kFuelControl[side], kFullLever);
            simulator.SetVariable(kGeneratorControl[side], 1);
            simulator.SetVariable(kFuelPumps[side], 1);
            simulator.SetVariable(kThrustLever[side], initial_lever_);
        }
    }
}

// Collects one frame's controls into a single structure, so the later stages of Step share one set
// of values. Ranges that later code relies on are enforced here.
FlyingAircraft::Inputs FlyingAircraft::Read(const Simulator& simulator) const {
    using E = AircraftExpression;
    const AircraftExpressions& x = expressions_;
    Inputs in;
    in.autopilot = simulator.Variable(kAutopilot) != 0;
    // This switch, the speed and Mach holds and the autothrottle arm count as on only at exactly
    // 1; the other holds accept any non-zero value.
    in.director = simulator.Variable(kDirectorSwitch) == 1;
    in.heading_hold = simulator.Variable(kHeadingHold) != 0;
    in.selected_heading = simulator.Variable(kSelectedHeading);
    in.nav_hold = simulator.Variable(kNavHold) != 0;
    in.course_deg = simulator.Variable(kCourseDeg);
    in.approach_hold = simulator.Variable(kApproachHold) != 0;
    in.altitude_hold = simulator.Variable(kAltitudeHold) != 0;
    in.target_altitude_ft = simulator.Variable(kTargetAltitude);
    in.vertical_speed_fpm = simulator.Variable(kVerticalSpeedTarget);
    in.airspeed_hold = simulator.Variable(kAirspeedHold) == 1;
    in.target_airspeed_kt = simulator.Variable(kTargetAirspeed);
    in.mach_hold = simulator.Variable(kMachHold) == 1;
    in.target_mach = simulator.Variable(kTargetMach);
    in.autothrottle_armed = simulator.Variable(kAutothrottleArm) == 1;
    // Without a value given, the bank limit is 25 degrees. The ceiling of 35 equals the limit Move
    // puts on its bank command.
    in.max_bank_deg = Clamp(x.Read(E::kMaxBank, 25), 0, 35);

    // The flag is separate from the value because 0 is a genuine command: level pitch is not the
    // same as no pitch given.
    in.crew_pitch_given = x.Known(E::kCrewPitch);
    in.crew_pitch_deg = x.Read(E::kCrewPitch, 0);
    in.crew_bank_given = x.Known(E::kCrewBank);
    in.crew_bank_deg = x.Read(E::kCrewBank, 0);
    // Arrives in percent and is kept as a fraction from 0 to 1, which Move multiplies into the
    // braking force.
    in.crew_brakes = Clamp(x.Read(E::kCrewBrakes, 0) / 100, 0, 1);
    in.crew_steering = x.Read(E::kCrewSteering, 0);
    in.crew_follows_director = x.Read(E::kCrewFollowsDirector, 0) != 0;
    in.crew_toga = x.Read(E::kCrewToga, 0) != 0;

    for (int side = 0; side < 2; ++side) {
        in.lever[side] = Clamp(simulator.Variable(kThrustLever[side]), -kFullLever, kFullLever);
        // From 8192, half of the full lever value, the control counts as RUN.
        in.fuel_control[side] = simulator.Variable(kFuelControl[side]) >= kFullLever / 2;
        in.starter[side] = x.Read(side == 0 ? E::kLeftStarter : E::kRightStarter, 0) != 0;
        in.generator_control[side] = simulator.Variable(kGeneratorControl[side]) != 0;
        in.fuel_pumps[side] = simulator.Variable(kFuelPumps[side]) != 0;
    }
    in.flap_lever_detent = Clamp(std::round(simulator.Variable(kFlapLever) * 6 / 16384), 0, 6);
    in.speedbrake_lever = simulator.Variable(kSpeedbrakeLever);
    in.parking_brake = simulator.Variable(kParkingBrake) > 0;
    // Move indexes its five decelerations with this value minus 2, so the upper limit of 6 keeps
    // the index at 4 or below.
    in.autobrake = static_cast<int>(Clamp(simulator.Variable(kAutobrakeSwitch), 0, 6));
    in.battery = simulator.Variable(kBattery) != 0;
    in.apu_switch = x.Read(E::kApuSwitch, 0) != 0;
    in.apu_generator = simulator.Variable(kApuGenerator) != 0;
    in.hydraulic_switch[0] = x.Read(E::kHydraulicSwitch1, 0) != 0;
    in.hydraulic_switch[1] = x.Read(E::kHydraulicSwitch2, 0) != 0;
    in.hydraulic_switch[2] = x.Read(E::kHydraulicSwitch3, 0) != 0;
    in.crossfeed = x.Read(E::kCrossfeed, 0) != 0;
    const double baro = simulator.Variable(kBaroInches);
    // A setting of 0 means none was made; standard pressure then stands in, because the altimeter
    // calculation needs a real one.
    in.baro_inches = baro > 0 ? baro : atmosphere::kStandardInches;
    in.gear_extension = simulator.Variable(kGearExtension);
    // Frequencies are compared with a tolerance, since an exact comparison of decimal fractions
    // could fail on rounding. ILS channels lie 0.05 MHz apart, ten times the tolerance.
    in.ils_tuned = std::fabs(x.Read(E::kNav1Frequency, 0) - setup_.ils_frequency_mhz) < 0.005;
    return in;
}

void FlyingAircraft::NoteEvents(const std::vector<AppliedEffect>& events) {
    // The panel's LOC and APP both engage the simulator's approach hold; only APP arms the glideslope.
    for (const AppliedEffect& effect : events) {
        // The last matching event wins: APP followed by LOC in the same frame leaves the
        // glideslope disarmed. Other events leave the flag as it was.
        switch (effect.event.event) {
            case 0x1010e: autoflight_.glideslope_armed = true; break;   // APP on
            case 0x1010d: autoflight_.glideslope_armed = false; break;  // LOC on
            default: break;
        }
    }
}

// Advances the aircraft by one fixed step of kStepSeconds. The stages depend on each other, so
// their order should be kept.
void FlyingAircraft::Step(Simulator& simulator, const std::vector<AppliedEffect>& events) {
    const double dt = kStepSeconds;
    NoteEvents(events);
    // Read takes many of its inputs from expressions_, so these are refreshed first.
    expressions_.Refresh(simulator);
    // The gear travels from its lever, as without the model; and before the first frame the lower
    // display's pages get a resting aircraft wherever neither the scenario nor the model says more.
    if (!started_) StepLowerEicasSystems(simulator);
    StepGroundProximitySystems(simulator);
    // What the aircraft reads counts as used by the scenario (no warning for it); noted on the first
    // frame, which reads everything it will ever read, and not again.
    if (!started_) {
        for (size_t i = 0; i < static_cast<size_t>(AircraftExpression::kCount); ++i) {
            simulator.HasExpression(expressions_.Text(static_cast<AircraftExpression>(i)));
        }
    } else {
        simulator.SetAircraftReading(false);
    }
    Inputs in = Read(simulator);
    // On the first frame the noting of reads lasts until here, so that it includes those made by
    // Read; on later frames it was already switched off above.
    simulator.SetAircraftReading(false);
    air_ = atmosphere::AirAt(state_.altitude_m, sea_level_pressure_pa_, deviation_k_);
    // The guidance needs speeds and altitudes that match the present position and altimeter
    // setting.
    Derive(simulator, in);
    double bank_command = 0, vertical_command = 0;
    bool vertical_is_speed = false;
    // Fills in the commands for Move. The flag tells Move how to take vertical_command: as a climb
    // rate in m/s when true, as a pitch attitude in degrees when false.
    Fly(simulator, in, bank_command, vertical_command, vertical_is_speed);
    StepSystems(simulator, in, dt);
    Move(in, bank_command, vertical_command, vertical_is_speed, dt);
    air_ = atmosphere::AirAt(state_.altitude_m, sea_level_pressure_pa_, deviation_k_);
    // Derived a second time because Move changed the position and speed; otherwise Write would
    // publish the new position with the previous frame's air data.
    Derive(simulator, in);
    Write(simulator, in);
    // Set last, because both first-frame branches above test it.
    started_ = true;
}

// Recomputes the fields of state_ that follow from position, airspeed, flight path and air. It
// integrates nothing, so calling it twice in a frame does no harm.
void FlyingAircraft::Derive(const Simulator&, const Inputs& in) {
    if (state_.on_ground) {
        state_.ground_speed = ground_roll_;
        state_.track_deg = state_.heading_deg;
    } else {
        const double horizontal = state_.true_airspeed * Cos(state_.flight_path_rad);
        const double east = horizontal * Sin(state_.heading_deg / kDegrees) + wind_east_;
        const double north = horizontal * Cos(state_.heading_deg / kDegrees) + wind_north_;
        state_.ground_speed = Sqrt(east * east + north * north);
        // Below 0.5 m/s the direction of the velocity means little, so the heading stands in.
        // Otherwise the wind shows as drift: heading north at 70 m/s with 10 m/s from the west
        // gives a track of about 8 degrees.
        state_.track_deg = state_.ground_speed > 0.5 ? Wrap360(Atan2(east, north) * kDegrees) : state_.heading_deg;
    }
    state_.vertical_speed = state_.true_airspeed * Sin(state_.flight_path_rad);
    state_.calibrated_airspeed = atmosphere::CalibratedFromTrue(state_.true_airspeed, air_);
    state_.mach = atmosphere::MachOf(state_.true_airspeed, air_);
    const double setting = in.baro_inches * atmosphere::kPascalsPerInch;
    // Uses the pressure set on the altimeter, not the one at sea level, so a wrong setting shifts
    // the reading, by roughly 1,000 ft per inch at low altitude.
    state_.indicated_altitude_ft = atmosphere::AltimeterReading(air_.pressure_pa, setting) * atmosphere::kFeetPerMetre;
    const double terrain = runway_.TerrainElevationM(state_.east_m, state_.north_m);
    // Subtracting the gear height makes this 0 when the wheels touch, although altitude_m is then
    // still above the terrain.
    state_.radio_altitude_ft = (state_.altitude_m - terrain - airframe::kGearHeightM) * atmosphere::kFeetPerMetre;
}

// Converts the state into the units, scales and signs of the simulator's variables. It expects
// Derive to have run after the last move.
void FlyingAircraft::Write(Simulator& simulator, const Inputs& in) {
    const double terrain = runway_.TerrainElevationM(state_.east_m, state_.north_m);
    Put(simulator, kGroundAltitude, terrain * 256);
    Put(simulator, kAltitudeM, state_.altitude_m);
    Put(simulator, kIndicatedAltitudeFt, state_.indicated_altitude_ft);
    const double knots = state_.calibrated_airspeed / atmosphere::kMetresPerSecondPerKnot;
    Put(simulator, kAirspeedKt, knots);
    Put(simulator, kGroundSpeedMs, state_.ground_speed);
    Put(simulator, kOnGround, state_.on_ground ? 1 : 0);
    Put(simulator, kVerticalSpeed, state_.vertical_speed * 256);
    // Mach 0.8 is written as 0.8 * 65536 / 3.2 = 16384.
    Put(simulator, kMachRaw, state_.mach * 65536 / 3.2);
    Put(simulator, kHeadingDeg, state_.heading_deg);
    // The simulator counts bank with the left wing down positive.
    Put(simulator, kBankDeg, -state_.bank_deg);
    // The same angle without a sign: a right bank of 10 degrees is -10 above and 350 here.
    Put(simulator, kBankDeg360, Wrap360(-state_.bank_deg));
    // ... and pitch with the nose down positive. The flight director's commands are attitudes in the
    // same senses: the panel's bars stand off the aircraft symbol by pitch - 0x319 and bank - 0x31a,
    // the correction to fly.
    Put(simulator, kPitchDeg, -state_.pitch_deg);
    Put(simulator, kSideslip, 0);
    Put(simulator, kDirectorPitch, -autoflight_.pitch_command_deg);
    Put(simulator, kDirectorRoll, -autoflight_.bank_command_deg);
    Put(simulator, kWeight, state_.mass_kg);

    // Speed limits: the lowest of the maximum operating speed, the speed at the maximum operating
    // Mach, the flaps' placard and, with the gear down, its limit.
    const double mmo_kt = atmosphere::CalibratedFromTrue(
                              atmosphere::TrueFromMach(airframe::kMaximumOperatingMach, air_), air_) /
                          atmosphere::kMetresPerSecondPerKnot;
    double limit = std::fmin(airframe::kMaximumOperatingSpeedKt, mmo_kt);
    limit = std::fmin(limit, airframe::FlapsAt(state_.flap_position).placard_kt);
    // The gear limit applies as soon as the gear has left its stowed position, not only when it is
    // fully down.
    if (in.gear_extension > 0) limit = std::fmin(limit, airframe::kGearExtendedSpeedKt);
    Put(simulator, kMaximumSpeed, limit * 128);
    // The 2 kt margin keeps the warning from flickering when the aircraft flies right at its
    // limit.
    Put(simulator, kOverspeed, knots > limit + 2 ? 1 : 0);
    const double stall_kt =
        airframe::StallSpeed(state_.mass_kg, state_.flap_position) / atmosphere::kMetresPerSecondPerKnot;
    // Warns below 1.1 times the stall speed, but only above 100 ft, so the flare and the moments
    // after lift-off do not set it off.
    Put(simulator, kAirspeedLow, !state_.on_ground && state_.radio_altitude_ft > 100 && knots < 1.1 * stall_kt ? 1 : 0);
    const double tat_c = atmosphere::TotalTemperature(air_.temperature_k, state_.mach) - 273.15;
    Put(simulator, kTotalAirTemperature, tat_c / 256);

    // The ILS receiver, while NAV 1 is tuned to it.
    IlsReading ils = runway_.Receive(state_.east_m, state_.north_m, state_.altitude_m);
    // Swapping in a default reading lets the writes below treat an untuned receiver like one
    // without a signal.
    if (!in.ils_tuned) ils = IlsReading{};
    Put(simulator, kNavFlags, ils.localizer_received ? 0xC0 : 0);
    // Full scale, 127, is 2.5 degrees off the centre line: 1 degree gives 50.8, and anything
    // beyond 2.5 stays at full scale.
    Put(simulator, kLocalizerDeviation, ils.localizer_received ? Clamp(ils.localizer_deg / 2.5 * 127, -127, 127) : 0);
    Put(simulator, kGlideslopeReceived, ils.glideslope_received ? 1 : 0);
    // The glideslope is more sensitive, with full scale at 0.7 degrees: 0.35 gives 63.5.
    Put(simulator, kGlideslopeDeviation, ils.glideslope_received ? Clamp(ils.glideslope_deg / 0.7 * 127, -127, 127) : 0);
    // -1 marks the absence of a distance, since 0 would be a valid one.
    Put(simulator, kDmeNm, ils.localizer_received ? ils.dme_nm : -1);
    Put(simulator, kMarker, ils.marker);
    Put(simulator, kCourseRad, runway_.HeadingDeg() / kDegrees);

    // Flaps and spoilers.
    const airframe::FlapState flaps = airframe::FlapsAt(state_.flap_position);
    Put(simulator, kFlapPosition, std::floor(flaps.travel + 0.5));
    // Rounding up keeps the angle from falling short when converted back: 25 degrees is 13652.5,
    // and 13653 returns 25.001 where 13652 would return 24.999.
    Put(simulator, kFlapDegrees, std::ceil(flaps.trailing_edge_deg * 16383 / 30));
    expressions_.Write(simulator, AircraftExpression::kLeadingEdgeFlaps, flaps.leading_edge_pct);
    Put(simulator, kLeftSpoiler, state_.spoilers * 16384);
    Put(simulator, kRightSpoiler, state_.spoilers * 16384);
    // The surfaces are shown from the motion, not the other way round. An automatic roll at 3
    // degrees per second shows 24 percent, with the other aileron opposite.
    expressions_.Write(simulator, AircraftExpression::kLeftAileron, Clamp(roll_rate_ * 8, -100, 100));
    expressions_.Write(simulator, AircraftExpression::kRightAileron, Clamp(-roll_rate_ * 8, -100, 100));
    // A nose-up rate gives a negative deflection: rotating at 3 degrees per second shows -45.
    expressions_.Write(simulator, AircraftExpression::kElevator, Clamp(-pitch_rate_ * 15, -100, 100));
    expressions_.Write(simulator, AircraftExpression::kAirspeedSelect, knots);

    // Engines.
    for (int side = 0; side < 2; ++side) {
        const engines::Engine& engine = engines_[side];
        Put(simulator, kEngineRunning[side], engine.running ? 1 : 0);
        Put(simulator, kN1[side], engine.n1_pct);
        Put(simulator, kN2[side], engine.n2_pct);
        Put(simulator, kEpr[side], engine.epr);
        Put(simulator, kEgtRankine[side], Rankine(engine.egt_c));
        Put(simulator, kFuelFlowPph[side], engine.fuel_flow_pph);
        Put(simulator, kOilTemperatureRankine[side], Rankine(engine.oil_c));
        Put(simulator, kOilQuantity[side], engine.oil_quarts * 1024);
        Put(simulator, kVibration[side], engine.vibration);
    }
    // Fuel.
    Put(simulator, kLeftTank, fuel_.left_lb / kPoundsPerGallon);
    Put(simulator, kRightTank, fuel_.right_lb / kPoundsPerGallon);
    Put(simulator, kCentreTank, fuel_.centre_lb / kPoundsPerGallon);
    // In gallons like the separate tanks: 20,000 lb is about 2,985.
    Put(simulator, kTotalFuel, fuel_.Total() / kPoundsPerGallon);
}

}  // namespace torvik_host
