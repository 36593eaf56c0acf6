// The flying aircraft on its own, against a bare simulator: the standard atmosphere's published
// values, the deterministic functions against the C library's, and the model's responses (turns at
// the bank limit in the time the turn rate gives, selected vertical speeds flown, altitudes captured,
// engine spool and start times, fuel burnt at the fuel flow shown, a go-around from the approach).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "host/aircraft/aircraft_variables.h"
#include "host/aircraft/atmosphere.h"
#include "host/aircraft/flight_math.h"
#include "host/aircraft/flying_aircraft.h"
#include "host/simulator/simulator.h"

namespace torvik_host {
namespace {

namespace av = aircraft_variables;
using namespace atmosphere;

constexpr double kKnot = 0.514444444;
constexpr double kFoot = 0.3048;

// ICAO standard atmosphere (Doc 7488) at geometric heights close enough to geopotential ones for
// these tolerances: temperature K, pressure Pa, density kg/m^3, speed of sound m/s.
TEST(StandardAtmosphere, MatchesThePublishedTable) {
    struct Row {
        double height_m, temperature_k, pressure_pa, density, speed_of_sound;
    };
    const Row rows[] = {
        {0, 288.15, 101325, 1.2250, 340.29},    {1000, 281.65, 89875, 1.1116, 336.43},
        {3000, 268.65, 70108, 0.9091, 328.58},  {5000, 255.65, 54020, 0.7361, 320.53},
        {8000, 236.15, 35600, 0.5252, 308.06},  {11000, 216.65, 22632, 0.3639, 295.07},
        {15000, 216.65, 12045, 0.1937, 295.07}, {20000, 216.65, 5475, 0.0880, 295.07},
    };
    for (const Row& row : rows) {
        const Air air = AirAt(row.height_m);
        EXPECT_NEAR(air.temperature_k, row.temperature_k, 0.01) << row.height_m;
        EXPECT_NEAR(air.pressure_pa / row.pressure_pa, 1, 0.003) << row.height_m;
        EXPECT_NEAR(air.density / row.density, 1, 0.003) << row.height_m;
        EXPECT_NEAR(air.speed_of_sound, row.speed_of_sound, 0.05) << row.height_m;
    }
}

TEST(StandardAtmosphere, TotalTemperatureRisesWithTheSquareOfMach) {
    // TAT = SAT (1 + 0.2 M^2): the figures a flight crew reads at these levels on a standard day.
    struct Row {
        double height_ft, mach, static_c, total_c;
    };
    const Row rows[] = {
        {0, 0, 15.0, 15.0},           {0, 0.3, 15.0, 20.19},      {10000, 0.5, -4.81, 8.53},
        {35000, 0.8, -54.27, -26.25}, {39000, 0.85, -56.5, -25.2},
    };
    for (const Row& row : rows) {
        const Air air = AirAt(row.height_ft * kFoot);
        EXPECT_NEAR(air.temperature_k - 273.15, row.static_c, 0.1) << row.height_ft;
        EXPECT_NEAR(TotalTemperature(air.temperature_k, row.mach) - 273.15, row.total_c, 0.15) << row.height_ft;
    }
}

TEST(StandardAtmosphere, AirspeedsConvertAsTheFlightComputerDoes) {
    // Calibrated airspeed, height and Mach: true airspeed and calibrated airspeed from the standard
    // relations (the E6B's and the manuals' tables), knots.
    struct Row {
        double height_ft, calibrated_kt, true_kt;
    };
    const Row rows[] = {{0, 150, 150}, {10000, 250, 288.5}, {20000, 300, 399}, {35000, 272, 461.3}};
    for (const Row& row : rows) {
        const Air air = AirAt(row.height_ft * kFoot);
        EXPECT_NEAR(TrueFromCalibrated(row.calibrated_kt * kKnot, air) / kKnot, row.true_kt, 1.5) << row.height_ft;
        EXPECT_NEAR(CalibratedFromTrue(row.true_kt * kKnot, air) / kKnot, row.calibrated_kt, 1.5) << row.height_ft;
    }
    // Mach 0.8 at FL350 is 461 kt true and about 272 kt calibrated.
    const Air cruise = AirAt(35000 * kFoot);
    EXPECT_NEAR(TrueFromMach(0.8, cruise) / kKnot, 461.6, 0.5);
}

TEST(StandardAtmosphere, TheAltimeterReadsTheHeightAtItsSettingAndAbout930FeetPerInch) {
    const double standard = kStandardInches * kPascalsPerInch;
    for (double height_m : {0.0, 300.0, 1500.0, 6000.0, 10000.0, 12000.0}) {
        EXPECT_NEAR(AltimeterReading(AirAt(height_m).pressure_pa, kSeaLevelPressurePa), height_m, 0.01) << height_m;
    }
    // Setting one inch more than the day's pressure reads about 930 ft high near the ground; on a low
    // pressure day (29.42) the aircraft at 3000 ft true, set to 29.42, reads 3000 ft.
    const double high = AltimeterReading(AirAt(0).pressure_pa, standard + kPascalsPerInch) / kFoot;
    EXPECT_GT(high, 900);
    EXPECT_LT(high, 960);
    const double low_day = 29.42 * kPascalsPerInch;
    EXPECT_NEAR(AltimeterReading(AirAt(3000 * kFoot, low_day).pressure_pa, low_day) / kFoot, 3000, 0.5);
}

TEST(FlightMath, AgreesWithTheCLibraryToTheLastFewBits) {
    using namespace flight_math;
    const double angles[] = {-400.0, -3.2, -1.0, -0.3, 0.0, 1e-9, 0.2, 0.7853981, 1.2, 1.5707963, 2.9, 3.14159, 6.5, 100};
    for (double x : angles) {
        EXPECT_NEAR(Sin(x), std::sin(x), 1e-15) << x;
        EXPECT_NEAR(Cos(x), std::cos(x), 1e-15) << x;
        EXPECT_NEAR(Atan(x), std::atan(x), 1e-15) << x;
    }
    const double points[][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}, {0, -1}, {3, 0}, {-3, 0}, {0.001, 500}, {500, 0.001}};
    for (const auto& point : points) {
        EXPECT_NEAR(Atan2(point[0], point[1]), std::atan2(point[0], point[1]), 2e-15) << point[0] << "," << point[1];
    }
    for (double x : {-50.0, -1.0, -1e-6, 0.0, 0.5, 1.0, 7.0, 100.0}) {
        EXPECT_NEAR(Exp(x) / std::exp(x), 1, 2e-15) << x;
    }
    for (double x : {1e-5, 0.22336, 0.5, 0.9999, 1.0, 2.0, 1013.25, 1e7}) EXPECT_NEAR(Log(x), std::log(x), 2e-15) << x;
    const double powers[][2] = {{0.75, 5.25588}, {0.22, 0.190263}, {1.128, 3.5}, {2, 0.2857142857}, {0.5, 1.2}};
    for (const auto& power : powers) {
        EXPECT_NEAR(Pow(power[0], power[1]) / std::pow(power[0], power[1]), 1, 1e-14) << power[0] << "^" << power[1];
    }
    EXPECT_EQ(Wrap360(-10), 350);
    EXPECT_EQ(Wrap360(725), 5);
    EXPECT_EQ(AngleDifference(10, 350), 20);
    EXPECT_EQ(AngleDifference(350, 10), -20);
}

// A bare simulator around the flying aircraft: no module, the mode variables set by hand.
class Flight {
public:
    explicit Flight(const AircraftSetup& setup) : aircraft(setup) { aircraft.SetUpSimulator(simulator); }

    void Run(double seconds, const std::function<void()>& each = nullptr) {
        const int frames = static_cast<int>(std::lround(seconds * 18));
        for (int i = 0; i < frames; ++i) {
            aircraft.Step(simulator, {});
            time += FlyingAircraft::kStepSeconds;
            if (each) each();
        }
    }
    // Runs until `done` holds (or the limit passes); returns the time it took, or -1.
    double Until(const std::function<bool()>& done, double limit) {
        const double start = time;
        while (time - start < limit) {
            Run(FlyingAircraft::kStepSeconds);
            if (done()) return time - start;
        }
        return -1;
    }
    double V(uint32_t id) const { return simulator.Variable(id); }

    Simulator simulator;
    FlyingAircraft aircraft;
    double time = 0;
};

AircraftSetup InCruise(double altitude_ft, double airspeed_kt) {
    AircraftSetup setup;
    setup.on_ground = false;
    setup.distance_nm = 60;
    setup.altitude_ft = altitude_ft;
    setup.airspeed_kt = airspeed_kt;
    setup.gear_down = false;
    setup.flaps_deg = 0;
    setup.engines_running = true;
    setup.weight_lb = 250000;
    setup.fuel_lb = 30000;
    return setup;
}

// Autopilot on, the autothrottle holding the airspeed, the altitude held (after the first frame).
void Engage(Flight& flight, double airspeed_kt) {
    flight.Run(FlyingAircraft::kStepSeconds);
    Simulator& s = flight.simulator;
    s.SetVariable(av::kAutopilot, 1);
    s.SetVariable(av::kAutothrottleArm, 1);
    s.SetVariable(av::kAirspeedHold, 1);
    s.SetVariable(av::kTargetAirspeed, airspeed_kt);
    s.SetVariable(av::kAltitudeHold, 1);
    s.SetVariable(av::kTargetAltitude, flight.V(av::kIndicatedAltitudeFt));
}

TEST(FlyingAircraft, StartsInSteadyFlightAsSetUp) {
    Flight flight(InCruise(10000, 250));
    flight.Run(1);
    EXPECT_NEAR(flight.V(av::kIndicatedAltitudeFt), 10000, 5);
    EXPECT_NEAR(flight.V(av::kAirspeedKt), 250, 1);
    EXPECT_NEAR(flight.V(av::kHeadingDeg), 90, 0.01);
    EXPECT_EQ(flight.V(av::kOnGround), 0);
    EXPECT_EQ(flight.V(av::kEngineRunning[0]), 1);
    // A level aircraft at 250 kt pitches a little nose up (the simulator's pitch counts nose down
    // positive); its engines run at climb-to-cruise N1.
    EXPECT_LT(flight.V(av::kPitchDeg), 0);
    EXPECT_GT(flight.V(av::kPitchDeg), -6);
    EXPECT_GT(flight.V(av::kN1[0]), 40);
    EXPECT_LT(flight.V(av::kN1[0]), 90);
    // The radio altitude the panel computes from 0x49 and 0x2 reads the height above the terrain.
    const double radio = (flight.V(av::kAltitudeM) - flight.V(av::kGroundAltitude) / 256) * 3.2804 - 19;
    EXPECT_NEAR(radio, 10000, 30);
}

TEST(FlyingAircraft, TurnsAtTheBankLimitInTheTimeTheTurnRateGives) {
    struct Case {
        double bank_limit, change;
    };
    const Case cases[] = {{25, 90}, {25, -120}, {15, 60}, {10, 45}, {5, -30}};
    for (const Case& c : cases) {
        Flight flight(InCruise(10000, 250));
        Engage(flight, 250);
        flight.simulator.SetExpression(av::kMaxBank, c.bank_limit);
        flight.simulator.SetVariable(av::kHeadingHold, 1);
        flight.simulator.SetVariable(av::kSelectedHeading, 90 + c.change);
        flight.Run(0.1);
        const double true_airspeed = flight.aircraft.State().true_airspeed;
        const double rate_deg = 9.80665 * std::tan(c.bank_limit * M_PI / 180) / true_airspeed * 180 / M_PI;
        const double at_full_bank = std::fabs(c.change) / rate_deg;
        const double roll_seconds = c.bank_limit / 3;  // the autopilot rolls at 3 degrees a second
        double highest_bank = 0;
        const double took = flight.Until(
            [&] {
                highest_bank = std::fmax(highest_bank, std::fabs(flight.aircraft.State().bank_deg));
                return std::fabs(flight_math::AngleDifference(90 + c.change, flight.V(av::kHeadingDeg))) < 0.5;
            },
            600);
        EXPECT_NEAR(highest_bank, c.bank_limit, 0.05) << c.bank_limit << " " << c.change;
        EXPECT_GT(took, at_full_bank) << c.bank_limit << " " << c.change;
        EXPECT_LT(took, at_full_bank + 2.5 * roll_seconds + 2) << c.bank_limit << " " << c.change;
        // It stays on the new heading, wings level.
        flight.Run(20);
        EXPECT_NEAR(flight_math::AngleDifference(90 + c.change, flight.V(av::kHeadingDeg)), 0, 0.5) << c.change;
        EXPECT_NEAR(flight.aircraft.State().bank_deg, 0, 0.5) << c.change;
        EXPECT_NEAR(flight.V(av::kIndicatedAltitudeFt), 10000, 60) << c.change;
    }
}

TEST(FlyingAircraft, FliesTheSelectedVerticalSpeedAndCapturesTheAltitude) {
    // A vertical speed of 0 with a new target: the simulator's default 1800 ft/min toward it, shown in
    // 0x78; a 0 the scenario holds there keeps the altitude.
    struct Case {
        double from_ft, to_ft, vertical_speed_fpm, airspeed_kt, flown_fpm;
        bool held = false;
    };
    const Case cases[] = {{10000, 20000, 2500, 280, 2500}, {10000, 14000, 1000, 250, 1000},
                          {24000, 12000, -2000, 290, -2000}, {8000, 6000, -800, 220, -800},
                          {10000, 13000, 0, 250, 1800},      {17000, 9000, 0, 300, -1800},
                          {10000, 13000, 0, 250, 0, true}};
    for (const Case& c : cases) {
        Flight flight(InCruise(c.from_ft, c.airspeed_kt));
        Engage(flight, c.airspeed_kt);
        flight.simulator.SetVariable(av::kTargetAltitude, c.to_ft);
        flight.simulator.SetVariable(av::kVerticalSpeedTarget, c.vertical_speed_fpm);
        if (c.held) flight.simulator.Hold(av::kVerticalSpeedTarget);
        flight.Run(20);  // settled on the new vertical speed
        double lowest = 1e9, highest = -1e9;
        EXPECT_EQ(flight.V(av::kVerticalSpeedTarget), c.flown_fpm) << c.to_ft;
        if (c.flown_fpm == 0) {
            flight.Run(60);
            EXPECT_NEAR(flight.V(av::kIndicatedAltitudeFt), c.from_ft, 20);
            EXPECT_EQ(flight.V(av::kVerticalSpeedTarget), 0);
            continue;
        }
        const double margin_ft = std::fabs(c.flown_fpm) * 0.25;  // a quarter of a minute short
        flight.Until(
            [&] {
                const double fpm = flight.V(av::kVerticalSpeed) / 256 / kFoot * 60;
                lowest = std::fmin(lowest, fpm);
                highest = std::fmax(highest, fpm);
                return std::fabs(c.to_ft - flight.V(av::kIndicatedAltitudeFt)) < margin_ft;
            },
            1200);
        EXPECT_NEAR(lowest, c.flown_fpm, 50) << c.to_ft;
        EXPECT_NEAR(highest, c.flown_fpm, 50) << c.to_ft;
        // The capture: the simulator's vertical speed goes to 0, the altitude is held.
        const double took = flight.Until([&] { return flight.V(av::kVerticalSpeedTarget) == 0; }, 120);
        EXPECT_GE(took, 0) << c.to_ft;
        flight.Run(40);
        EXPECT_NEAR(flight.V(av::kIndicatedAltitudeFt), c.to_ft, 20) << c.to_ft;
        EXPECT_NEAR(flight.V(av::kAirspeedKt), c.airspeed_kt, 3) << c.to_ft;
    }
}

TEST(FlyingAircraft, TheAutothrottleHoldsTheAirspeedOrTheMach) {
    struct Case {
        double altitude_ft, from_kt, to_kt;
        bool mach;
        double target;
    };
    const Case cases[] = {{10000, 250, 0, false, 280}, {10000, 250, 0, false, 220}, {35000, 260, 0, true, 0.80}};
    for (const Case& c : cases) {
        Flight flight(InCruise(c.altitude_ft, c.from_kt));
        Engage(flight, c.mach ? 0 : c.target);
        if (c.mach) {
            flight.simulator.SetVariable(av::kAirspeedHold, 0);
            flight.simulator.SetVariable(av::kMachHold, 1);
            flight.simulator.SetVariable(av::kTargetMach, c.target);
        }
        flight.Run(120);
        if (c.mach) {
            EXPECT_NEAR(flight.V(av::kMachRaw) * 3.2 / 65536, c.target, 0.005);
        } else {
            EXPECT_NEAR(flight.V(av::kAirspeedKt), c.target, 2) << c.target;
        }
        EXPECT_NEAR(flight.V(av::kIndicatedAltitudeFt), c.altitude_ft, 40) << c.target;
    }
}

// On the ground with the engines at idle, the brakes on.
AircraftSetup OnTheRunway(bool running) {
    AircraftSetup setup;
    setup.engines_running = running;
    return setup;
}

double ThrustFraction(const Flight& flight) {
    return flight.aircraft.Engine(0).thrust_n / engines::MaximumThrust(flight.aircraft.AirNow(), 0);
}

TEST(FlyingAircraft, EnginesSpoolUpAndDownInTypicalTimes) {
    Flight flight(OnTheRunway(true));
    flight.simulator.SetVariable(av::kParkingBrake, 1);
    flight.Run(5);
    EXPECT_NEAR(flight.V(av::kN2[0]), 62, 0.5);
    EXPECT_NEAR(flight.V(av::kN1[0]), 22, 0.5);
    EXPECT_NEAR(flight.V(av::kEpr[0]), 1.0, 0.01);
    // Idle to take-off thrust: a high-bypass engine reaches 95 % of its thrust from ground idle in
    // five to eight seconds (certification asks five from flight idle).
    flight.simulator.SetVariable(av::kLeftThrustLever, 16384);
    flight.simulator.SetVariable(av::kRightThrustLever, 16384);
    const double up = flight.Until([&] { return ThrustFraction(flight) >= 0.95; }, 30);
    EXPECT_GE(up, 4.0);
    EXPECT_LE(up, 8.0);
    flight.Run(10);
    EXPECT_NEAR(flight.V(av::kN1[0]), 100, 0.5);
    EXPECT_GT(flight.V(av::kEpr[0]), 1.3);
    EXPECT_LT(flight.V(av::kEpr[0]), 1.4);  // below the EPR dial's amber limit at full thrust
    const double egt_c = flight.V(av::kEgtRankine[0]) / 1.8 - 273.15;
    EXPECT_GT(egt_c, 500);
    EXPECT_LT(egt_c, 606);  // below the amber band on a standard day
    EXPECT_GT(flight.V(av::kFuelFlowPph[0]), 10000);
    // Back to idle: most of the thrust gone within four seconds, idle N1 within ten.
    flight.simulator.SetVariable(av::kLeftThrustLever, 0);
    flight.simulator.SetVariable(av::kRightThrustLever, 0);
    const double down = flight.Until([&] { return ThrustFraction(flight) <= 0.10; }, 30);
    EXPECT_GT(down, 1.0);
    EXPECT_LT(down, 4.0);
    const double idle = flight.Until([&] { return flight.V(av::kN1[0]) < 22.5; }, 30);
    EXPECT_LT(down + idle, 10.0);
}

TEST(FlyingAircraft, AnEngineStartsOnItsStarterWithBleedAirAndStopsAtCutoff) {
    Flight flight(OnTheRunway(false));
    Simulator& s = flight.simulator;
    s.SetVariable(av::kBattery, 1);
    s.SetVariable(av::kParkingBrake, 1);
    flight.Run(1);
    EXPECT_EQ(flight.V(av::kN2[0]), 0);
    EXPECT_EQ(flight.V(av::kFuelFlowPph[0]), 0);
    // Without bleed air the starter turns nothing.
    s.SetExpression(av::kStarter[0], 1);
    s.SetVariable(av::kLeftFuelControl, 16384);
    flight.Run(10);
    EXPECT_EQ(flight.V(av::kN2[0]), 0);
    // The APU's air: the APU at speed within ten seconds of its start.
    s.SetExpression(av::kApuSwitch, 1);
    const double apu = flight.Until([&] { return s.Expression(av::kApuRpm) >= 95; }, 30);
    EXPECT_GT(apu, 5);
    EXPECT_LT(apu, 10);
    // A start of twenty to sixty seconds to self-sustaining speed (the running flag), then idle.
    const double start = flight.Until([&] { return flight.V(av::kEngineRunning[0]) != 0; }, 120);
    EXPECT_GT(start, 20);
    EXPECT_LT(start, 60);
    s.SetExpression(av::kStarter[0], 0);
    flight.Run(20);
    EXPECT_NEAR(flight.V(av::kN2[0]), 62, 0.5);
    EXPECT_GT(flight.V(av::kFuelFlowPph[0]), 600);
    EXPECT_LT(flight.V(av::kFuelFlowPph[0]), 1500);
    // The generator comes on line with the engine once its switch is on.
    s.SetVariable(av::kGeneratorControl[0], 1);
    flight.Run(0.2);
    EXPECT_EQ(flight.V(av::kGeneratorOnLine[0]), 1);
    EXPECT_EQ(flight.V(av::kGeneratorOnLine[1]), 0);
    // The fuel control at CUTOFF: no fuel flow at once, the engine not running, N2 running down.
    s.SetVariable(av::kLeftFuelControl, 0);
    flight.Run(0.2);
    EXPECT_EQ(flight.V(av::kFuelFlowPph[0]), 0);
    EXPECT_EQ(flight.V(av::kEngineRunning[0]), 0);
    EXPECT_EQ(flight.V(av::kGeneratorOnLine[0]), 0);
    const double run_down = flight.Until([&] { return flight.V(av::kN2[0]) < 10; }, 60);
    EXPECT_GT(run_down, 10);
    EXPECT_LT(run_down, 30);
}

TEST(FlyingAircraft, BurnsTheFuelItsFuelFlowShows) {
    struct Case {
        double altitude_ft, airspeed_kt;
        bool centre_pumps;
    };
    const Case cases[] = {{10000, 250, false}, {35000, 260, true}, {3000, 180, false}};
    for (const Case& c : cases) {
        AircraftSetup setup = InCruise(c.altitude_ft, c.airspeed_kt);
        setup.fuel_lb = 40000;  // 26,800 lb in the mains, the rest in the centre tank
        Flight flight(setup);
        flight.simulator.SetVariable(av::kFuelPumps[0], c.centre_pumps ? 1 : 0);
        flight.simulator.SetVariable(av::kFuelPumps[1], c.centre_pumps ? 1 : 0);
        flight.Run(1);
        const FuelTanks before = flight.aircraft.Fuel();
        const double mass_before = flight.aircraft.State().mass_kg;
        double burnt_by_flow = 0;  // lb, from the fuel flow the EICAS shows, frame by frame
        flight.Run(60, [&] {
            burnt_by_flow += (flight.V(av::kFuelFlowPph[0]) + flight.V(av::kFuelFlowPph[1])) / 3600 / 18;
        });
        const FuelTanks after = flight.aircraft.Fuel();
        const double burnt = before.Total() - after.Total();
        // Two engines of 3,000 to 6,000 lb/h each burn 100 to 200 lb a minute.
        EXPECT_GT(burnt, 90) << c.altitude_ft;
        EXPECT_LT(burnt, 220) << c.altitude_ft;
        EXPECT_NEAR(burnt, burnt_by_flow, 0.02 * burnt) << c.altitude_ft;
        EXPECT_NEAR((mass_before - flight.aircraft.State().mass_kg) / 0.45359237, burnt, 0.01) << c.altitude_ft;
        // From the centre tank while its pumps run, else from the mains.
        if (c.centre_pumps) {
            EXPECT_NEAR(before.centre_lb - after.centre_lb, burnt, 1e-6);
        } else {
            EXPECT_NEAR(before.left_lb - after.left_lb + before.right_lb - after.right_lb, burnt, 1e-6);
        }
        // The panel's total, in gallons of 6.69922 lb.
        EXPECT_NEAR(flight.V(av::kTotalFuel) * 6.69922, after.Total(), 0.01);
    }
}

TEST(FlyingAircraft, TheCrewFliesByHandWithTheAutopilotOff) {
    // A bank of 20 degrees by hand turns at g tan(20) / V; a pitch of 6 degrees climbs.
    Flight flight(InCruise(10000, 250));
    flight.simulator.SetExpression(kCrewBank, 20);
    flight.simulator.SetExpression(kCrewPitch, 6);
    flight.Run(10);  // rolled in (5 degrees a second) and pitched up
    EXPECT_NEAR(flight.aircraft.State().bank_deg, 20, 0.01);
    EXPECT_NEAR(flight.V(av::kBankDeg), -20, 0.01);  // the simulator's bank: left wing down positive
    EXPECT_NEAR(flight.V(av::kPitchDeg), -6, 0.3);  // the simulator's pitch: nose down positive
    EXPECT_GT(flight.V(av::kVerticalSpeed), 0);
    const double before = flight.aircraft.State().heading_deg;
    const double speed = flight.aircraft.State().true_airspeed;
    flight.Run(10);
    const double rate = 9.80665 * std::tan(20 * M_PI / 180) / speed * 180 / M_PI;
    EXPECT_NEAR(flight_math::AngleDifference(flight.aircraft.State().heading_deg, before), 10 * rate, 0.05 * 10 * rate);
}

TEST(FlyingAircraft, ATakeOffRollRotatesAndLiftsOffAndAReverseThrustStopStops) {
    AircraftSetup setup = OnTheRunway(true);
    setup.flaps_deg = 5;
    setup.weight_lb = 220000;
    Flight flight(setup);
    Simulator& s = flight.simulator;
    s.SetVariable(av::kLeftThrustLever, 16384);
    s.SetVariable(av::kRightThrustLever, 16384);
    // 100 tonnes on 410 kN of take-off thrust (0.42 g) less the drag and the rolling friction: an
    // average acceleration of 2.5 to 4 m/s^2 reaches 140 kt (72 m/s) in 18 to 29 s and 650 to 1050 m.
    const double roll = flight.Until([&] { return flight.V(av::kAirspeedKt) >= 140; }, 120);
    EXPECT_GT(roll, 18);
    EXPECT_LT(roll, 29);
    EXPECT_EQ(flight.V(av::kOnGround), 1);
    const double run_m = flight.aircraft.Field().Along(flight.aircraft.State().east_m, flight.aircraft.State().north_m);
    EXPECT_GT(run_m, 650);
    EXPECT_LT(run_m, 1050);
    // Rotation to 12 degrees: it lifts off within a few seconds and climbs.
    s.SetExpression(kCrewPitch, 12);
    const double lift_off = flight.Until([&] { return flight.V(av::kOnGround) == 0; }, 20);
    EXPECT_GT(lift_off, 1);
    EXPECT_LT(lift_off, 8);
    flight.Run(10);
    EXPECT_GT(flight.V(av::kVerticalSpeed) / 256 / kFoot * 60, 1500);

    // On another runway: from 120 kt (62 m/s), reverse thrust and full brakes on a dry runway (0.3 to
    // 0.55 g) stop it in 350 to 650 m.
    AircraftSetup landing = OnTheRunway(true);
    landing.airspeed_kt = 120;
    Flight stop(landing);
    stop.simulator.SetVariable(av::kLeftThrustLever, -16384);
    stop.simulator.SetVariable(av::kRightThrustLever, -16384);
    stop.simulator.SetExpression(kCrewBrakes, 100);
    stop.Run(4);
    EXPECT_LT(stop.aircraft.Engine(0).thrust_n, 0);  // the reversers deployed
    EXPECT_GT(stop.V(av::kN1[0]), 50);
    stop.Until([&] { return stop.V(av::kGroundSpeedMs) == 0; }, 120);
    const double stopped_m = stop.aircraft.Field().Along(stop.aircraft.State().east_m, stop.aircraft.State().north_m);
    EXPECT_GT(stopped_m, 350);
    EXPECT_LT(stopped_m, 650);
}

TEST(FlyingAircraft, AValueTheScenarioHoldsIsNotWrittenUntilReleased) {
    Flight flight(InCruise(10000, 250));
    flight.simulator.SetVariable(av::kAirspeedKt, 123);
    flight.simulator.Hold(av::kAirspeedKt);
    flight.simulator.SetExpression(av::kLeadingEdgeFlaps, 77);
    flight.simulator.HoldExpression(av::kLeadingEdgeFlaps);
    flight.Run(1);
    EXPECT_EQ(flight.V(av::kAirspeedKt), 123);
    EXPECT_EQ(flight.simulator.Expression(av::kLeadingEdgeFlaps), 77);
    EXPECT_NEAR(flight.V(av::kIndicatedAltitudeFt), 10000, 5);  // the rest flies on
    flight.simulator.Release(av::kAirspeedKt);
    flight.simulator.ReleaseExpression(av::kLeadingEdgeFlaps);
    flight.Run(0.1);
    EXPECT_NEAR(flight.V(av::kAirspeedKt), 250, 1);
    EXPECT_EQ(flight.simulator.Expression(av::kLeadingEdgeFlaps), 0);
}

TEST(FlyingAircraft, TheWindCarriesTheAircraftOffItsHeadingAndNavigationHoldFliesTheTrack) {
    // 40 kt from the north across a 250 kt (288 kt true at 10,000 ft) eastbound aircraft: a drift of
    // asin(40 / 288) = 8.0 degrees to the south on a heading, none on a track.
    // The ground speed: on a heading the wind adds across, sqrt(288^2 + 40^2) = 290.8 kt; on the track
    // the aircraft crabs into it, sqrt(288^2 - 40^2) = 285.2 kt.
    struct Case {
        bool nav_hold;
        double heading, track, ground_speed_kt;
    };
    const Case cases[] = {{false, 90, 98.0, 290.8}, {true, 82.0, 90, 285.2}};
    for (const Case& c : cases) {
        AircraftSetup setup = InCruise(10000, 250);
        setup.wind_from_deg = 0;
        setup.wind_speed_kt = 40;
        Flight flight(setup);
        Engage(flight, 250);
        flight.simulator.SetVariable(c.nav_hold ? av::kNavHold : av::kHeadingHold, 1);
        flight.simulator.SetVariable(av::kSelectedHeading, 90);
        flight.simulator.SetVariable(av::kCourseDeg, 90);
        flight.Run(120);
        const FlightState& state = flight.aircraft.State();
        EXPECT_NEAR(state.heading_deg, c.heading, 0.3) << c.nav_hold;
        EXPECT_NEAR(state.track_deg, c.track, 0.3) << c.nav_hold;
        EXPECT_NEAR(state.ground_speed / kKnot, c.ground_speed_kt, 2) << c.nav_hold;
    }
}

TEST(FlyingAircraft, TheSystemsFollowTheirSwitchesAndSources) {
    AircraftSetup no_ground_power = OnTheRunway(false);
    no_ground_power.ground_power = false;  // the battery alone, then the APU
    Flight flight(no_ground_power);
    Simulator& s = flight.simulator;
    auto psi = [&](int system) { return flight.V(av::kHydraulicPressure[system]) * 144 / 16384; };
    flight.Run(1);
    // Cold and dark: nothing powered, no pressure.
    EXPECT_EQ(flight.V(av::kElectricalPower), 0);
    EXPECT_EQ(flight.V(av::kLightingPower), 0);
    EXPECT_EQ(flight.V(av::kBatteryVolts), 0);
    // The battery powers the buses, showing 28 V and its discharge.
    s.SetVariable(av::kBattery, 1);
    flight.Run(0.2);
    EXPECT_EQ(flight.V(av::kElectricalPower), 1);
    EXPECT_EQ(flight.V(av::kLightingPower), 1);
    EXPECT_EQ(flight.V(av::kBatteryVolts), 28);
    EXPECT_EQ(flight.V(av::kBatteryAmps), 5);
    // The centre system's electric pumps, powered: 3200 psi after four seconds at 800 psi/s.
    s.SetExpression(av::kHydraulicSwitch[2], 1);
    flight.Run(3);
    EXPECT_NEAR(psi(2), 2400, 50);
    flight.Run(2);
    EXPECT_NEAR(psi(2), 3200, 1);
    EXPECT_EQ(psi(0), 0);
    // The APU at speed with its generator: the battery charges, no discharge.
    s.SetExpression(av::kApuSwitch, 1);
    s.SetVariable(av::kApuGenerator, 1);
    flight.Run(10);
    EXPECT_EQ(flight.V(av::kBatteryAmps), 0);
    // With the battery off the APU's generator keeps the buses up.
    s.SetVariable(av::kBattery, 0);
    flight.Run(0.2);
    EXPECT_EQ(flight.V(av::kElectricalPower), 1);
    EXPECT_EQ(flight.V(av::kBatteryVolts), 0);
    // The APU stopped: it runs down, its generator drops off, nothing powers the buses; the centre
    // pressure falls at 600 psi/s.
    s.SetExpression(av::kApuSwitch, 0);
    flight.Run(1);
    EXPECT_EQ(flight.V(av::kElectricalPower), 0);
    flight.Run(6);
    EXPECT_EQ(psi(2), 0);
    // An engine running pressurises its own system through its engine-driven pump, 2900 psi; its
    // electric pump with power adds up to 3200.
    Flight running(OnTheRunway(true));
    running.Run(5);
    EXPECT_NEAR(running.V(av::kHydraulicPressure[0]) * 144 / 16384, 2900, 1);
    EXPECT_NEAR(running.V(av::kHydraulicPressure[1]) * 144 / 16384, 2900, 1);
    running.simulator.SetExpression(av::kHydraulicSwitch[0], 1);
    running.Run(1);
    EXPECT_NEAR(running.V(av::kHydraulicPressure[0]) * 144 / 16384, 3200, 1);
    EXPECT_EQ(running.V(av::kGeneratorOnLine[0]), 1);
    EXPECT_EQ(running.V(av::kFuelPressure[0]), 1000);
}

TEST(FlyingAircraft, GroundPowerFeedsTheBusesWhileParkedWithTheBatteryOn) {
    // The stand's ground power is plugged in while the aircraft is parked (on the ground, standing
    // still, both engines stopped) and goes on the buses with the battery switch: the battery then
    // charges instead of showing its 5 A of discharge. Left unset, a stand at the gate has one.
    struct Case {
        const char* what;
        std::optional<bool> ground_power;
        bool engines_running;
        double rolling_kt;  // the aircraft moving along the runway at the start, engines or none
        bool battery;
        bool external, powered;
        double amps;
    };
    const Case cases[] = {
        {"at the gate", std::nullopt, false, 0, true, true, true, 0},
        {"at the gate, battery off", std::nullopt, false, 0, false, false, false, 0},
        {"no ground power at this stand", false, false, 0, true, false, true, 5},
        {"ground power, an engine running", true, true, 0, true, false, true, 0},  // the generators charge
        {"ground power, rolling", true, false, 15, true, false, true, 5},
    };
    for (const Case& c : cases) {
        AircraftSetup setup = OnTheRunway(c.engines_running);
        setup.ground_power = c.ground_power;
        setup.airspeed_kt = c.rolling_kt;
        Flight flight(setup);
        flight.simulator.SetVariable(av::kBattery, c.battery ? 1 : 0);
        flight.Run(0.5);
        EXPECT_EQ(flight.aircraft.OnExternalPower(), c.external) << c.what;
        EXPECT_EQ(flight.V(av::kElectricalPower), c.powered ? 1 : 0) << c.what;
        EXPECT_EQ(flight.V(av::kBatteryAmps), c.amps) << c.what;
    }
    // Rolling to a stop with the engines stopped: once it stands still the ground power is back on.
    AircraftSetup rolling = OnTheRunway(false);
    rolling.ground_power = true;
    rolling.airspeed_kt = 5;
    Flight flight(rolling);
    flight.simulator.SetVariable(av::kBattery, 1);
    const double took = flight.Until([&] { return flight.V(av::kGroundSpeedMs) == 0; }, 300);
    ASSERT_GE(took, 0);
    flight.Run(0.2);
    EXPECT_TRUE(flight.aircraft.OnExternalPower());
    EXPECT_EQ(flight.V(av::kBatteryAmps), 0);
    // An engine started on the stand takes it off the buses (its generator, with its control on, charges).
    Flight starting(OnTheRunway(false));
    Simulator& s = starting.simulator;
    s.SetVariable(av::kBattery, 1);
    s.SetExpression(av::kApuSwitch, 1);
    starting.Run(10);  // the APU at speed: bleed air for the start
    ASSERT_TRUE(starting.aircraft.OnExternalPower());
    s.SetExpression(av::kStarter[0], 1);
    s.SetVariable(av::kFuelControl[0], 16384);
    starting.Until([&] { return starting.V(av::kEngineRunning[0]) != 0; }, 60);
    starting.Run(0.2);
    EXPECT_FALSE(starting.aircraft.OnExternalPower());
    EXPECT_EQ(starting.V(av::kBatteryAmps), 5);  // neither its generator's control nor the APU generator is on
    s.SetVariable(av::kGeneratorControl[0], 1);
    starting.Run(0.2);
    EXPECT_EQ(starting.V(av::kBatteryAmps), 0);
}

TEST(FlyingAircraft, TheLocalizerCapturedEndsTheHeadingAndNavigationHolds) {
    // On the extended centreline 10 nm out, heading down the localizer, with the heading and
    // navigation holds both on: approach hold captures at once and both holds go to 0; without
    // approach hold they stay as they are.
    struct Case {
        bool approach;
        double holds_after;
    };
    for (const Case c : {Case{true, 0}, Case{false, 1}}) {
        AircraftSetup setup = InCruise(3000, 180);
        setup.distance_nm = 10;
        setup.heading_deg = 90;
        Flight flight(setup);
        Engage(flight, 180);
        Simulator& s = flight.simulator;
        s.SetVariable(av::kNavHold, 1);
        s.SetVariable(av::kHeadingHold, 1);
        s.SetVariable(av::kApproachHold, c.approach ? 1 : 0);
        flight.Run(1);
        EXPECT_EQ(flight.aircraft.Autoflight().localizer_captured, c.approach);
        EXPECT_EQ(flight.V(av::kNavHold), c.holds_after) << c.approach;
        EXPECT_EQ(flight.V(av::kHeadingHold), c.holds_after) << c.approach;
        EXPECT_EQ(flight.V(av::kApproachHold), c.approach ? 1 : 0);
    }
}

TEST(FlyingAircraft, TheAltimeterReadsItsSettingAndTheRadioAltimeterTheTerrain) {
    AircraftSetup setup = InCruise(3000, 200);
    setup.distance_nm = 10;
    setup.sea_level_pressure_inhg = 29.42;  // a low day
    setup.terrain = {{12, 500}, {10, 1000}, {8, 500}};
    Flight flight(setup);
    flight.Run(0.1);
    // At 29.92 on a 29.42 day the altimeter reads about 465 ft high.
    EXPECT_EQ(flight.V(av::kBaroInches), 29.92);
    const double at_standard = flight.V(av::kIndicatedAltitudeFt);
    EXPECT_GT(at_standard - 3000, 440);
    EXPECT_LT(at_standard - 3000, 490);
    // Set to the day's pressure it reads the height above the sea.
    flight.simulator.SetVariable(av::kBaroInches, 29.42);
    flight.Run(0.1);
    EXPECT_NEAR(flight.V(av::kIndicatedAltitudeFt), 3000, 3);
    // 1000 ft of terrain under the aircraft, 10 nm out (it has flown 20 m on, where the terrain falls
    // 250 ft a mile): the panel's radio altitude reads the 2000 ft between them, less the 19 ft between
    // the aircraft's reference point and its wheels.
    EXPECT_NEAR(flight.V(av::kGroundAltitude) / 256 / kFoot, 1000, 5);
    const double radio = (flight.V(av::kAltitudeM) - flight.V(av::kGroundAltitude) / 256) * 3.2804 - 19;
    EXPECT_NEAR(radio, 1981, 5);
}

// A ridge across the approach, given out of order: the terrain is sorted by distance, linear between
// its points and at the field's elevation beyond the first and the last. Each case starts the aircraft
// level at 3000 ft at a distance and reads, a frame later (some 6 m on), the ground under it and the
// panel's radio altitude from 0x49 and 0x2.
TEST(FlyingAircraft, TheRadioAltitudeFollowsTheGroundOverARidge) {
    AircraftSetup base = InCruise(3000, 200);
    base.field_elevation_ft = 200;
    base.terrain = {{6, 400}, {9, 1600}, {7.5, 2200}, {11, 300}};
    struct Case {
        double distance_nm;
        double ground_ft;  // worked out by hand from the points above
    };
    const Case cases[] = {
        {12, 200},    // farther out than the profile: the field
        {10.99, 308}, // just inside the profile's first point
        {10, 950},    // halfway from 300 ft at 11 nm to 1600 ft at 9 nm
        {9, 1600},
        {8.25, 1900}, // halfway up to the crest
        {7.5, 2200},  // the crest
        {6.75, 1300}, // halfway down its steep side, 1200 ft a mile
        {6.01, 408},
        {5.5, 200},   // nearer than the profile: the field again
    };
    for (const Case& c : cases) {
        AircraftSetup setup = base;
        setup.distance_nm = c.distance_nm;
        Flight flight(setup);
        flight.Run(1.0 / 18);
        const double ground_ft = flight.V(av::kGroundAltitude) / 256 / kFoot;
        // A frame on, 6 m nearer: 4 ft on the steepest side.
        EXPECT_NEAR(ground_ft, c.ground_ft, 5) << c.distance_nm;
        const double altitude_ft = flight.V(av::kAltitudeM) / kFoot;
        EXPECT_NEAR(altitude_ft, 3000, 2) << c.distance_nm;
        const double radio = (flight.V(av::kAltitudeM) - flight.V(av::kGroundAltitude) / 256) * 3.2804 - 19;
        EXPECT_NEAR(radio, 3000 - c.ground_ft - 19, 6) << c.distance_nm;
    }

    // Flown across it level from 10 nm, the radio altitude is least over the crest, 2.5 nm on.
    AircraftSetup across = base;
    across.distance_nm = 10;
    Flight flight(across);
    flight.Run(1.0 / 18);
    const double ground_speed = flight.V(av::kGroundSpeedMs);
    double lowest = 1e9, lowest_at = 0;
    flight.Run(60, [&] {
        const double radio = (flight.V(av::kAltitudeM) - flight.V(av::kGroundAltitude) / 256) * 3.2804 - 19;
        if (radio < lowest) {
            lowest = radio;
            lowest_at = flight.time;
        }
    });
    EXPECT_NEAR(lowest, 3000 - 2200 - 19, 6);
    EXPECT_NEAR(lowest_at, 2.5 * 1852 / ground_speed, 0.5);
}

// On the glideslope 3 nm out with landing flaps and the gear down, the autopilot flying APP and the
// autothrottle holding 145 kt (the glideslope captured within the first seconds).
Flight OnTheApproach(double flaps_deg) {
    AircraftSetup setup = InCruise(1000, 145);
    setup.distance_nm = 3.1;
    setup.flaps_deg = flaps_deg;
    setup.gear_down = true;
    setup.weight_lb = 176370;
    Flight flight(setup);
    Engage(flight, 145);
    flight.simulator.SetVariable(av::kApproachHold, 1);
    return flight;
}

TEST(FlyingAircraft, ToGaInTheAirGoesAroundFromTheApproach) {
    // TO/GA pressed at a height on the glide path: the approach, altitude and speed holds let go, the
    // aircraft stops sinking within a few feet, climbs away on the runway heading at go-around thrust
    // and, 1000 ft above the ground, TO/GA ends and the autopilot keeps the climb it had.
    struct Case {
        double flaps_deg, press_ft, most_lost_ft;
    };
    const Case cases[] = {{20, 45, 12}, {30, 45, 12}, {20, 200, 12}, {30, 120, 12}};
    for (const Case& c : cases) {
        Flight flight = OnTheApproach(c.flaps_deg);
        ASSERT_GE(flight.Until([&] { return flight.aircraft.Autoflight().glideslope_captured; }, 60), 0);
        ASSERT_GE(flight.Until([&] { return flight.aircraft.State().radio_altitude_ft <= c.press_ft; }, 300), 0);
        EXPECT_EQ(flight.V(av::kApproachHold), 1) << c.press_ft;
        flight.simulator.SetExpression(kCrewToga, 1);
        flight.Run(FlyingAircraft::kStepSeconds);
        EXPECT_EQ(flight.V(av::kToga), 1) << c.press_ft;
        for (uint32_t id : {av::kApproachHold, av::kAltitudeHold, av::kAirspeedHold, av::kMachHold}) {
            EXPECT_EQ(flight.V(id), 0) << std::hex << id << std::dec << " " << c.press_ft;
        }
        double lowest = 1e9;
        flight.Run(8, [&] { lowest = std::fmin(lowest, flight.aircraft.State().radio_altitude_ft); });
        EXPECT_GT(lowest, c.press_ft - c.most_lost_ft) << c.flaps_deg << " " << c.press_ft;
        EXPECT_EQ(flight.V(av::kOnGround), 0) << c.press_ft;
        EXPECT_GT(flight.V(av::kN1[0]), 85) << c.press_ft;              // go-around thrust
        EXPECT_GT(flight.V(av::kVerticalSpeed) / 256 / kFoot * 60, 1500) << c.press_ft;
        EXPECT_NEAR(-flight.V(av::kPitchDeg), 15, 3) << c.press_ft;     // the TO/GA pitch, nose up
        EXPECT_NEAR(flight.V(av::kHeadingDeg), 90, 1) << c.press_ft;
        // Held off the glide path: the glideslope is not captured again while TO/GA flies.
        EXPECT_FALSE(flight.aircraft.Autoflight().glideslope_captured) << c.press_ft;
        ASSERT_GE(flight.Until([&] { return flight.V(av::kToga) == 0; }, 60), 0) << c.press_ft;
        EXPECT_NEAR(flight.aircraft.State().radio_altitude_ft, 1000, 20) << c.press_ft;
        flight.Run(5);
        EXPECT_GT(flight.V(av::kVerticalSpeed), 0) << c.press_ft;
    }
}

TEST(FlyingAircraft, ToGaOnTheGroundOrWithoutTheAutothrottleLeavesTheApproachArmed) {
    // A take-off's TO/GA is not a go-around; and with A/T ARM off TO/GA does not engage at all.
    struct Case {
        bool on_ground, autothrottle_armed;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        Flight flight = c.on_ground ? Flight(OnTheRunway(true)) : OnTheApproach(30);
        if (c.on_ground) flight.simulator.SetVariable(av::kAutothrottleArm, 1);
        flight.simulator.SetVariable(av::kApproachHold, 1);
        flight.simulator.SetVariable(av::kAirspeedHold, 1);
        if (!c.autothrottle_armed) flight.simulator.SetVariable(av::kAutothrottleArm, 0);
        flight.Run(1);
        flight.simulator.SetExpression(kCrewToga, 1);
        flight.Run(1);
        EXPECT_EQ(flight.V(av::kToga), c.autothrottle_armed ? 1 : 0) << c.on_ground;
        EXPECT_EQ(flight.V(av::kApproachHold), 1) << c.on_ground;
        EXPECT_EQ(flight.V(av::kAirspeedHold), 1) << c.on_ground;
    }
}

TEST(FlyingAircraft, TheIlsReceiverReadsThePositionOffTheRunway) {
    // Runway 09 at the origin; the localizer's full scale is 2.5 degrees, the glideslope's 0.7.
    struct Case {
        double distance_nm, offset_nm, altitude_ft;
        double localizer_low, localizer_high;     // 0x28
        double glideslope_low, glideslope_high;   // 0x29
        bool localizer, glideslope;
    };
    // 6 nm out the glideslope antenna is 37,457 ft away (1000 ft past the threshold) and the localizer's
    // 46,456 ft (at the far end of the 10,000 ft runway).
    const Case cases[] = {
        // On the centreline and the 3-degree path: 37,457 ft x tan 3 = 1963 ft.
        {6, 0, 1963, -0.5, 0.5, -1, 1, true, true},
        // 0.1 nm (608 ft, 0.75 degrees at the localizer) left of the centreline: fly right, +38;
        // right of it: -38.
        {6, -0.1, 1963, 33, 43, -2, 2, true, true},
        {6, 0.1, 1963, -43, -33, -2, 2, true, true},
        // Far off to the left (5.4 degrees) and low (1.03 degrees): pegged right and down; 12 degrees
        // off at 2 nm to the left the glideslope's sector of 8 degrees is left behind.
        {9, -1, 1000, 127, 127, -127, -127, true, true},
        {9, -2, 1000, 127, 127, 0, 0, true, false},
        // Above the path (3.29 degrees: +52) and below it (2.75 degrees: -45).
        {6, 0, 2150, -1, 1, 45, 58, true, true},
        {6, 0, 1800, -1, 1, -52, -38, true, true},
        // Beyond the glideslope's 10 nm, within the localizer's 25.
        {15, 0, 5000, -1, 1, 0, 0, true, false},
        // Behind the localizer's antenna (past the runway's far end): nothing.
        {-3, 0, 1000, 0, 0, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        AircraftSetup setup = InCruise(c.altitude_ft, 160);
        setup.distance_nm = c.distance_nm;
        setup.offset_nm = c.offset_nm;
        Flight flight(setup);
        flight.Run(FlyingAircraft::kStepSeconds);
        EXPECT_EQ(flight.V(av::kNavFlags), c.localizer ? 0xC0 : 0) << c.distance_nm << " " << c.offset_nm;
        EXPECT_EQ(flight.V(av::kGlideslopeReceived), c.glideslope ? 1 : 0) << c.distance_nm;
        EXPECT_GE(flight.V(av::kLocalizerDeviation), c.localizer_low) << c.distance_nm << " " << c.offset_nm;
        EXPECT_LE(flight.V(av::kLocalizerDeviation), c.localizer_high) << c.distance_nm << " " << c.offset_nm;
        EXPECT_GE(flight.V(av::kGlideslopeDeviation), c.glideslope_low) << c.altitude_ft;
        EXPECT_LE(flight.V(av::kGlideslopeDeviation), c.glideslope_high) << c.altitude_ft;
    }
    // Tuned away from the ILS, NAV 1 receives nothing.
    AircraftSetup setup = InCruise(2000, 160);
    setup.distance_nm = 6;
    Flight flight(setup);
    flight.simulator.SetExpression(av::kNav1Frequency, 111.1);
    flight.Run(0.1);
    EXPECT_EQ(flight.V(av::kNavFlags), 0);
    EXPECT_EQ(flight.V(av::kGlideslopeReceived), 0);
}

TEST(FlyingAircraft, FlapsAndSlatsTravelToTheirLeverAndShowTheirDetents) {
    AircraftSetup setup = InCruise(5000, 200);
    Flight flight(setup);
    // Lever to 15 (detent 3): UP -> 1 -> 5 -> 15, five seconds a detent.
    flight.simulator.SetVariable(av::kFlapLever, std::floor(16384.0 * 3 / 6));
    flight.Run(5);
    EXPECT_NEAR(flight.simulator.Expression(av::kLeadingEdgeFlaps), 50, 1);
    EXPECT_NEAR(flight.V(av::kFlapDegrees) * 30 / 16383, 0, 0.01);
    flight.Run(5);
    EXPECT_NEAR(flight.simulator.Expression(av::kLeadingEdgeFlaps), 100, 1);
    EXPECT_EQ(std::trunc(flight.V(av::kFlapDegrees) * 0.00006103888176768602 * 30), 5);
    flight.Run(5.1);
    EXPECT_EQ(std::trunc(flight.V(av::kFlapDegrees) * 0.00006103888176768602 * 30), 15);
    EXPECT_EQ(flight.V(av::kFlapPosition), 10234);
    // The flap placard limits the maximum speed: 230 kt at flaps 15; clean with the gear down 270 kt,
    // clean and up at 5000 ft 360 kt; at 35,000 ft Mach 0.86 is the lower, 294.7 kt calibrated.
    EXPECT_EQ(flight.V(av::kMaximumSpeed) / 128, 230);
    AircraftSetup gear = InCruise(5000, 200);
    gear.gear_down = true;
    Flight with_gear(gear);
    with_gear.Run(0.1);
    EXPECT_EQ(with_gear.V(av::kMaximumSpeed) / 128, 270);
    Flight clean(InCruise(5000, 200));
    clean.Run(0.1);
    EXPECT_EQ(clean.V(av::kMaximumSpeed) / 128, 360);
    Flight high(InCruise(35000, 260));
    high.Run(0.1);
    EXPECT_NEAR(high.V(av::kMaximumSpeed) / 128, 294.7, 0.5);
    // 260 kt calibrated there is Mach 0.768; the total air temperature the EICAS shows, on a standard
    // day: 218.8 K x (1 + 0.2 M^2) = -28.3 C.
    EXPECT_NEAR(high.V(av::kMachRaw) * 3.2 / 65536, 0.768, 0.003);
    const double mach = high.V(av::kMachRaw) * 3.2 / 65536;
    EXPECT_NEAR(high.V(av::kTotalAirTemperature) * 256, 218.8 * (1 + 0.2 * mach * mach) - 273.15, 0.2);
}

}  // namespace
}  // namespace torvik_host
