// The module variables and expressions the flying aircraft reads and writes, by what they hold.
// docs/scenarios.md gives the same list with units and what drives each.
#pragma once

#include <cstdint>

namespace torvik_host::aircraft_variables {

// Flight: position, attitude, speeds.
inline constexpr uint32_t kGroundAltitude = 0x2;       // terrain under the aircraft, 1/256 m
inline constexpr uint32_t kAltitudeM = 0x49;
inline constexpr uint32_t kIndicatedAltitudeFt = 0x4a;
inline constexpr uint32_t kAirspeedKt = 0x3d;          // indicated
inline constexpr uint32_t kGroundSpeedMs = 0x340;
inline constexpr uint32_t kOnGround = 0x3c;
// 1000 ft/min is 5.08 m/s, which is held as about 1300.
inline constexpr uint32_t kVerticalSpeed = 0x41;       // 1/256 m/s
// One Mach is 20480 here, so Mach 0.8 is held as 16384.
inline constexpr uint32_t kMachRaw = 0x40;             // Mach x 65536 / 3.2
inline constexpr uint32_t kHeadingDeg = 0x54;
// A right bank of 10 degrees is 350 here and -10 in kBankDeg.
inline constexpr uint32_t kBankDeg360 = 0x4f;          // left wing down positive, 0 to 360
inline constexpr uint32_t kBankDeg = 0x50;             // left wing down positive
// A climb attitude is negative: 5 degrees nose up is held as -5.
inline constexpr uint32_t kPitchDeg = 0x4e;            // nose down positive
inline constexpr uint32_t kSideslip = 0x45;
inline constexpr uint32_t kDirectorPitch = 0x319;      // the commanded pitch, nose down positive
inline constexpr uint32_t kDirectorRoll = 0x31a;       // the commanded bank, left wing down positive
// 360 knots is held as 46080.
inline constexpr uint32_t kMaximumSpeed = 0x3f;        // knots x 128
inline constexpr uint32_t kOverspeed = 0x44;
inline constexpr uint32_t kAirspeedLow = 0x43;
inline constexpr uint32_t kTotalAirTemperature = 0x15e;  // degrees C / 256
// The scenario gives its weight in pounds, so it has to be converted: 220000 lb is about 99790 kg.
inline constexpr uint32_t kWeight = 0x317;             // kg
// Receivers.
inline constexpr uint32_t kLocalizerDeviation = 0x28;
inline constexpr uint32_t kGlideslopeDeviation = 0x29;
inline constexpr uint32_t kGlideslopeReceived = 0x2c;
inline constexpr uint32_t kNavFlags = 0x2e;
inline constexpr uint32_t kStationIdentifier = 0x2f;
inline constexpr uint32_t kDmeNm = 0x1f;
inline constexpr uint32_t kMarker = 0x162;
inline constexpr uint32_t kCourseRad = 0x342;
inline constexpr uint32_t kCourseDeg = 0x2d;
inline constexpr uint32_t kBaroInches = 0x4c;
// The same setting as kBaroInches in the other unit: 29.92 inches is about 1013.2 hPa.
inline constexpr uint32_t kBaroHectopascals = 0x4b;
// Autopilot.
inline constexpr uint32_t kAutopilot = 0x67;
inline constexpr uint32_t kNavHold = 0x69;
inline constexpr uint32_t kHeadingHold = 0x6a;
inline constexpr uint32_t kSelectedHeading = 0x6b;
inline constexpr uint32_t kAltitudeHold = 0x6c;
inline constexpr uint32_t kTargetAltitude = 0x6d;
inline constexpr uint32_t kApproachHold = 0x70;
inline constexpr uint32_t kAirspeedHold = 0x73;
inline constexpr uint32_t kTargetAirspeed = 0x74;
inline constexpr uint32_t kMachHold = 0x75;
inline constexpr uint32_t kTargetMach = 0x76;
inline constexpr uint32_t kVerticalSpeedTarget = 0x78;
inline constexpr uint32_t kAutothrottleArm = 0x7b;
inline constexpr uint32_t kToga = 0x7c;
inline constexpr uint32_t kDirectorSwitch = 0x318;
// Controls and surfaces.
inline constexpr uint32_t kLeftThrustLever = 0x80, kRightThrustLever = 0xa3;
inline constexpr uint32_t kLeftFuelControl = 0x82, kRightFuelControl = 0xa5;
inline constexpr uint32_t kFlapLever = 0x148;
inline constexpr uint32_t kFlapPosition = 0x149;      // surface travel, 0 to 16383
// Not the same measure as kFlapPosition, though both end at 16383: at the 5 degree detent the
// travel is 6140 but the degrees come to about 2730, and at the first detent out only the slats
// move, so the travel is 2046 and the degrees 0.
inline constexpr uint32_t kFlapDegrees = 0x14a;       // trailing edge degrees x 16383 / 30
inline constexpr uint32_t kGearLever = 0x14b;
inline constexpr uint32_t kNoseGear = 0x14c, kLeftGear = 0x14d, kGearExtension = 0x14e;
// StepSystems reads a lever above 2000 and up to 6000 as armed. Above 6000 it gives full spoilers
// on the ground and a share in the air: 11192 is (11192 - 6000) / 10384, or half.
inline constexpr uint32_t kSpeedbrakeLever = 0x145;
inline constexpr uint32_t kLeftSpoiler = 0x146, kRightSpoiler = 0x147;
inline constexpr uint32_t kParkingBrake = 0x143;
inline constexpr uint32_t kAutobrakeSwitch = 0x2e7;
// Engines, left then right.
inline constexpr uint32_t kEngineRunning[] = {0x83, 0xa6};
inline constexpr uint32_t kN1[] = {0x270, 0x283};
inline constexpr uint32_t kN2[] = {0x271, 0x284};
inline constexpr uint32_t kEpr[] = {0x276, 0x289};
// Degrees Rankine count from absolute zero: 500 degrees C is (500 + 273.15) x 1.8, about 1392.
inline constexpr uint32_t kEgtRankine[] = {0x237, 0x241};
inline constexpr uint32_t kFuelFlowPph[] = {0x27e, 0x291};
inline constexpr uint32_t kOilTemperatureRankine[] = {0x231, 0x23b};
// 16 quarts is held as 16384.
inline constexpr uint32_t kOilQuantity[] = {0x95, 0xb8};  // quarts x 1024
inline constexpr uint32_t kVibration[] = {0x282, 0x295};
// The same numbers as kLeftThrustLever and kRightThrustLever, in a form a loop over the sides can
// index. A change to one has to be made in both, and likewise for the fuel controls below.
inline constexpr uint32_t kThrustLever[] = {0x80, 0xa3};
inline constexpr uint32_t kFuelControl[] = {0x82, 0xa5};
inline constexpr uint32_t kGeneratorControl[] = {0x235, 0x23f};
// What StepSystems works out, as against the switch in kGeneratorControl: 1 only while the switch
// is on and that engine runs.
inline constexpr uint32_t kGeneratorOnLine[] = {0x236, 0x240};
inline constexpr uint32_t kFuelPumps[] = {0x37b, 0x37c};
// StepSystems puts 1000 here while that side's pumps are on and the buses powered, else 0.
inline constexpr uint32_t kFuelPressure[] = {0x383, 0x384};
// Fuel, US gallons.
inline constexpr uint32_t kLeftTank = 0x130, kRightTank = 0x12f, kCentreTank = 0x131, kTotalFuel = 0x182;
// Electrical and hydraulic.
inline constexpr uint32_t kBattery = 0x16c;
inline constexpr uint32_t kElectricalPower = 0x2f2;
inline constexpr uint32_t kLightingPower = 0x2ee;
// The volts follow the battery switch alone, 28 or 0; the amps are 5 only while the battery is on
// and no generator or ground power charges it.
inline constexpr uint32_t kBatteryVolts = 0x2f7, kBatteryAmps = 0x2f8;
inline constexpr uint32_t kApuGenerator = 0x3d2;
// 2900 psi is held as about 329956. The order matches kHydraulicSwitch, since StepSystems uses one
// index for a system's switch and its pressure.
inline constexpr uint32_t kHydraulicPressure[] = {0x2dc, 0x2de, 0x2e0};  // left, right, centre; psi x 16384 / 144

// Expressions.
inline constexpr const char* kMaxBank = "(A:AUTOPILOT MAX BANK,degrees)";
// These texts are the keys handed to the simulator as they stand, so their uneven spacing and
// capitals are part of the key and should not be tidied.
inline constexpr const char* kNav1Frequency = "(A:Nav active frequency:1,Megahertz)";
// The APU gives bleed air and its generator from 95, which it reaches 7.6 seconds after a start
// from rest at 12.5 a second.
inline constexpr const char* kApuRpm = "(A:APU PCT RPM, percent)";
inline constexpr const char* kApuSwitch = "(A:APU SWITCH, bool)";
// The texts count engines from 1 and the array from 0: kStarter[0] is engine 1, the left.
inline constexpr const char* kStarter[] = {"(A:GENERAL ENG STARTER:1, bool)", "(A:GENERAL ENG STARTER:2, bool)"};
inline constexpr const char* kHydraulicSwitch[] = {"(A:Hydraulic Switch:1, bool)", "(A:Hydraulic Switch:2, bool)",
                                                  "(A:Hydraulic Switch:3, bool)"};
inline constexpr const char* kLeadingEdgeFlaps = "(A:LEADING EDGE FLAPS LEFT PERCENT,Percent)";
inline constexpr const char* kLeftAileron = "(A:AILERON LEFT DEFLECTION PCT, percent)";
inline constexpr const char* kRightAileron = "(A:AILERON RIGHT DEFLECTION PCT, percent)";
inline constexpr const char* kElevator = "(A:ELEVATOR DEFLECTION PCT, percent)";
inline constexpr const char* kAirspeedSelect = "(A:Airspeed select indicated or true,knots)";

}  // namespace torvik_host::aircraft_variables
