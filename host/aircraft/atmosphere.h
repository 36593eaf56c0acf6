// The International Standard Atmosphere (ICAO Doc 7488, ISO 2533) up to 20 km: the troposphere's
// lapse of 6.5 K per km from 288.15 K and 101325 Pa at sea level, isothermal at 216.65 K above
// 11 km; a day's temperature deviation shifts the temperature at every height and leaves the pressure
// as it is, and a day's sea-level pressure (QNH) shifts the pressure levels. From it the airspeeds
// (calibrated, true, Mach, by the compressible pitot relation), the total air temperature and the
// altimeter's reading for a setting.
#pragma once

namespace torvik_host::atmosphere {

inline constexpr double kSeaLevelTemperatureK = 288.15;
inline constexpr double kSeaLevelPressurePa = 101325.0;
inline constexpr double kSeaLevelDensity = 1.225;  // kg/m^3
inline constexpr double kLapseRateKPerM = 0.0065;
inline constexpr double kTropopauseM = 11000.0;
inline constexpr double kTropopauseTemperatureK = 216.65;
inline constexpr double kGasConstant = 287.05287;  // J/(kg K), dry air
inline constexpr double kGravity = 9.80665;        // m/s^2
inline constexpr double kGamma = 1.4;
inline constexpr double kSeaLevelSpeedOfSound = 340.294;  // m/s
inline constexpr double kPressureExponent = kGravity / (kGasConstant * kLapseRateKPerM);  // 5.25588
inline constexpr double kStandardInches = 29.92;  // the altimeter's standard setting, inHg
inline constexpr double kPascalsPerInch = 3386.389;

inline constexpr double kFeetPerMetre = 3.280839895;
inline constexpr double kMetresPerSecondPerKnot = 0.514444444;

struct Air {
    double temperature_k = kSeaLevelTemperatureK;  // static air temperature
    double pressure_pa = kSeaLevelPressurePa;
    double density = kSeaLevelDensity;
    double speed_of_sound = kSeaLevelSpeedOfSound;  // m/s
};

// The air at a geometric altitude (m) on a day with the given sea-level pressure (Pa) and
// temperature deviation from the standard (K).
Air AirAt(double altitude_m, double sea_level_pressure_pa = kSeaLevelPressurePa, double deviation_k = 0);

// The standard atmosphere's pressure at a height (m), and the height at which it has a pressure.
double StandardPressure(double altitude_m);
double StandardHeight(double pressure_pa);

// What a barometric altimeter set to `setting_pa` reads (m) in air of `pressure_pa`.
double AltimeterReading(double pressure_pa, double setting_pa);

double MachOf(double true_airspeed, const Air& air);
// Calibrated airspeed (which the airspeed indicator shows) from true airspeed, and back; m/s.
double CalibratedFromTrue(double true_airspeed, const Air& air);
double TrueFromCalibrated(double calibrated_airspeed, const Air& air);
double TrueFromMach(double mach, const Air& air);
// Total (ram) air temperature from the static temperature and the Mach number, recovery factor 1.
double TotalTemperature(double static_temperature_k, double mach);

}  // namespace torvik_host::atmosphere
