/*
 * Converts between height, pressure, temperature and airspeed by closed formulas in SI units, with
 * no iteration. Heights and pressures pass through one inverse pair, PressureRatio and
 * HeightOfRatio, whose two branches meet at the tropopause. Airspeeds go by way of the impact
 * pressure: one static pressure turns a speed into it, and another turns it back into a Mach
 * number.
 */
#include "host/aircraft/atmosphere.h"

#include "host/aircraft/flight_math.h"

namespace torvik_host::atmosphere {

namespace {
using flight_math::Exp;
using flight_math::Log;
using flight_math::Pow;
using flight_math::Sqrt;

// The pressure ratio at the tropopause, (216.65 / 288.15) ^ 5.25588.
double TropopauseRatio() {
    static const double ratio = Pow(kTropopauseTemperatureK / kSeaLevelTemperatureK, kPressureExponent);
    return ratio;
}

// Pressure ratio to the sea-level pressure at a geometric height, standard lapse.
double PressureRatio(double altitude_m) {
    if (altitude_m <= kTropopauseM) {
        return Pow(1.0 - kLapseRateKPerM * altitude_m / kSeaLevelTemperatureK, kPressureExponent);
    }
    return TropopauseRatio() * Exp(-kGravity * (altitude_m - kTropopauseM) / (kGasConstant * kTropopauseTemperatureK));
}

// The height (m) at which the pressure ratio has a value.
double HeightOfRatio(double ratio) {
    // Written as a negated test so that NaN lands here as well as zero and negative ratios, none
    // of which may reach Log; the answer is then 80,000 m.
    if (!(ratio > 0)) return 20000.0 * 4;
    if (ratio >= TropopauseRatio()) {
        return kSeaLevelTemperatureK / kLapseRateKPerM * (1.0 - Pow(ratio, 1.0 / kPressureExponent));
    }
    return kTropopauseM - kGasConstant * kTropopauseTemperatureK / kGravity * Log(ratio / TropopauseRatio());
}

// Impact pressure of a flow at Mach m in air of pressure p (subsonic).
double ImpactPressure(double mach, double pressure_pa) {
    return pressure_pa * (Pow(1.0 + 0.2 * mach * mach, 3.5) - 1.0);
}

// Inverse of ImpactPressure: the power 2/7 undoes 3.5, so both must change together.
double MachFromImpact(double impact_pa, double pressure_pa) {
    return Sqrt(5.0 * (Pow(impact_pa / pressure_pa + 1.0, 2.0 / 7.0) - 1.0));
}
}  // namespace

double StandardPressure(double altitude_m) { return kSeaLevelPressurePa * PressureRatio(altitude_m); }

double StandardHeight(double pressure_pa) { return HeightOfRatio(pressure_pa / kSeaLevelPressurePa); }

Air AirAt(double altitude_m, double sea_level_pressure_pa, double deviation_k) {
    Air air;
    const double standard_temperature = altitude_m <= kTropopauseM
                                            ? kSeaLevelTemperatureK - kLapseRateKPerM * altitude_m
                                            : kTropopauseTemperatureK;
    air.temperature_k = standard_temperature + deviation_k;
    air.pressure_pa = sea_level_pressure_pa * PressureRatio(altitude_m);
    air.density = air.pressure_pa / (kGasConstant * air.temperature_k);
    air.speed_of_sound = Sqrt(kGamma * kGasConstant * air.temperature_k);
    return air;
}

// AirAt multiplies by the sea-level pressure that this divides out, so the right setting gives
// back the altitude whatever the temperature deviation. At sea level with 100,000 Pa, a setting of
// 101,325 Pa reads about 111 m.
double AltimeterReading(double pressure_pa, double setting_pa) { return HeightOfRatio(pressure_pa / setting_pa); }

double MachOf(double true_airspeed, const Air& air) { return true_airspeed / air.speed_of_sound; }

// At 11,000 m on a standard day, Mach 0.8 is about 236 m/s true and comes out near 136 m/s
// calibrated.
double CalibratedFromTrue(double true_airspeed, const Air& air) {
    const double impact = ImpactPressure(MachOf(true_airspeed, air), air.pressure_pa);
    return kSeaLevelSpeedOfSound * MachFromImpact(impact, kSeaLevelPressurePa);
}

double TrueFromCalibrated(double calibrated_airspeed, const Air& air) {
    const double impact = ImpactPressure(calibrated_airspeed / kSeaLevelSpeedOfSound, kSeaLevelPressurePa);
    return MachFromImpact(impact, air.pressure_pa) * air.speed_of_sound;
}

double TrueFromMach(double mach, const Air& air) { return mach * air.speed_of_sound; }

double TotalTemperature(double static_temperature_k, double mach) { return static_temperature_k * (1.0 + 0.2 * mach * mach); }

}  // namespace torvik_host::atmosphere
