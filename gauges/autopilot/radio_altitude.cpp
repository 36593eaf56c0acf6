#include "gauges/autopilot/radio_altitude.h"

#include "module/simulator_units.h"

namespace {
constexpr double kFeetPerMetre = 3.2804;
// The aircraft's reference point sits this far above its wheels.
constexpr double kGearHeightFt = 19;
}  // namespace

double RadioAltitudeFt(const RadioAltitudeInputs& inputs) {
    return (inputs.aircraft_altitude_m - inputs.ground_altitude * kMetresPerGroundUnit) * kFeetPerMetre - kGearHeightFt;
}
