#include "gauges/ground_proximity/gpws_envelopes.h"
#include "module/simulator_units.h"

namespace {
// The envelopes' own factor from 1/256 m/s to ft/min; the callouts use a slightly different one.

// The gear counts as down beyond this extension, as up below it; exactly this much is neither.
constexpr double kGearDownExtension = 16380;
// Flap positions below this are short of a landing setting.
constexpr double kLandingFlapPosition = 11701;

bool PullUp(double ra, double vs) {
    if (1650 < ra && ra <= 2450) return vs < -9800 || vs < 3365 - 5.375 * ra;
    if (1219 < ra && ra <= 1650) return vs < -5500 || vs < 3365 - 5.375 * ra;
    if (30 < ra && ra <= 1219) return vs < -3300 || vs < -1968 - 1.093 * ra;
    return false;
}

bool TooLowTerrain(double ra, double vs, double ias) {
    // At 245 ft the upper band's sloping rule applies, so a slow aircraft gets no alert there.
    if (245 <= ra && ra <= 1000) return vs < 0 && (ias > 250 || ra < 245 + 8.4 * (ias - 160));
    if (30 <= ra && ra < 245) return vs < 0 && ias >= 160;
    return false;
}

bool TooLowFlaps(double ra, double vs, const GpwsInputs& inputs) {
    return 30 <= ra && ra < 245 && vs < 0 && inputs.airspeed_kt < 160 && inputs.flap_position < kLandingFlapPosition &&
           inputs.gear_extension > kGearDownExtension;
}

bool TooLowGear(double ra, double vs, const GpwsInputs& inputs) {
    return 50 <= ra && ra < 500 && vs < 0 && inputs.airspeed_kt <= 190 && inputs.gear_extension < kGearDownExtension;
}

bool SinkRate(double ra, double vs) { return 50 <= ra && ra <= 2450 && (vs < -5100 || vs < -915 - 1.708 * ra); }

bool Glideslope(double ra, const GpwsInputs& inputs) {
    if (150 < ra && ra < 1000) return inputs.glideslope_received != 0 && inputs.glideslope_deviation < -100;
    // Close to the ground the limit slopes down to -190 at 50 ft, and a lost signal does not silence it.
    if (50 <= ra && ra <= 150) return inputs.glideslope_deviation < -100 - 0.9 * (150 - ra);
    return false;
}
}  // namespace

double GpwsVerticalSpeedFpm(double vertical_speed) { return vertical_speed * kFeetPerMinutePerVerticalSpeedUnit; }

GpwsConditions EvaluateGpwsConditions(double radio_altitude_ft, const GpwsInputs& inputs) {
    const double ra = radio_altitude_ft;
    const double vs = GpwsVerticalSpeedFpm(inputs.vertical_speed);
    GpwsConditions conditions;
    conditions.pull_up = PullUp(ra, vs);
    conditions.too_low_terrain = TooLowTerrain(ra, vs, inputs.airspeed_kt);
    conditions.too_low_gear = TooLowGear(ra, vs, inputs);
    conditions.too_low_flaps = TooLowFlaps(ra, vs, inputs);
    conditions.sink_rate = SinkRate(ra, vs);
    conditions.glideslope = Glideslope(ra, inputs);
    return conditions;
}
