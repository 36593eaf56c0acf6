#include "host/aircraft/airframe.h"

#include <algorithm>
#include <cmath>

#include "host/aircraft/atmosphere.h"
#include "host/aircraft/flight_math.h"

namespace torvik_host::airframe {

namespace {
// clang-format off
// By detent: trailing edge degrees, slats percent, surface travel (the panel's scale: 1/8, 3/8, 5/8,
// 6/8, 7/8 and all of 16383), CL at zero alpha, CL max, CD0 added, placard speed.
constexpr FlapState kDetents[kFlapDetents] = {
    { 0,   0,     0, 0.20, 1.35, 0.000, 360},
    { 0,  50,  2046, 0.32, 1.60, 0.004, 250},
    { 5, 100,  6140, 0.45, 1.85, 0.010, 240},
    {15, 100, 10234, 0.60, 2.05, 0.020, 230},
    {20, 100, 12281, 0.70, 2.15, 0.030, 215},
    {25, 100, 14335, 0.78, 2.25, 0.045, 200},
    {30, 100, 16383, 0.86, 2.35, 0.060, 180},
};
// clang-format on

double Between(double a, double b, double fraction) { return a + (b - a) * fraction; }
}  // namespace

FlapState FlapsAt(double position) {
    const double clamped = flight_math::Clamp(position, 0, kFlapDetents - 1);
    const int low = std::min(static_cast<int>(clamped), kFlapDetents - 2);
    const double f = clamped - low;
    const FlapState& a = kDetents[low];
    const FlapState& b = kDetents[low + 1];
    FlapState state;
    state.trailing_edge_deg = Between(a.trailing_edge_deg, b.trailing_edge_deg, f);
    state.leading_edge_pct = Between(a.leading_edge_pct, b.leading_edge_pct, f);
    state.travel = Between(a.travel, b.travel, f);
    state.lift_at_zero_alpha = Between(a.lift_at_zero_alpha, b.lift_at_zero_alpha, f);
    state.maximum_lift = Between(a.maximum_lift, b.maximum_lift, f);
    state.drag = Between(a.drag, b.drag, f);
    // A flap between detents is limited by the lower of the two placards.
    state.placard_kt = f > 0 ? b.placard_kt : a.placard_kt;
    return state;
}

int DetentOfDegrees(double degrees) {
    int best = 0;
    for (int detent = 1; detent < kFlapDetents; ++detent) {
        if (std::fabs(kFlapDetentDegrees[detent] - degrees) < std::fabs(kFlapDetentDegrees[best] - degrees)) best = detent;
    }
    return best;
}

double StallSpeed(double mass_kg, double flap_position) {
    const double lift = FlapsAt(flap_position).maximum_lift;
    return flight_math::Sqrt(2.0 * mass_kg * atmosphere::kGravity / (atmosphere::kSeaLevelDensity * kWingAreaM2 * lift));
}

}  // namespace torvik_host::airframe
