// The airframe of the simulated twin: a 767-200-sized airliner (wing area 283.3 m^2, two engines of
// about 50,000 lbf), its lift and drag by flap setting, gear and spoilers, its stall speeds and its
// speed limits. The figures are typical of the type in published data (Jane's, the manufacturer's
// airport planning documents), rounded; what matters to the panel is that speeds, attitudes, climb
// rates and fuel flows come out where an airliner's do.
#pragma once

namespace torvik_host::airframe {

inline constexpr double kWingAreaM2 = 283.3;
inline constexpr double kLiftSlopePerRad = 5.0;   // dCL/dalpha
inline constexpr double kInducedDragFactor = 0.042;  // k in CD = CD0 + k CL^2 (aspect ratio 8, e 0.9)
inline constexpr double kCleanDrag = 0.018;
inline constexpr double kGearDrag = 0.020;
inline constexpr double kSpoilerDrag = 0.060;      // all spoilers up
inline constexpr double kSpoilerLiftLoss = 0.35;   // CL lost with all spoilers up
// The reference point's height above the wheels on the ground (the radio altimeter reads 0 there:
// 19 ft in the panel's radio-altitude rule).
inline constexpr double kGearHeightM = 19.0 / 3.2804;
inline constexpr double kRollingFriction = 0.015;
inline constexpr double kMaximumBrakingFriction = 0.40;  // dry runway with anti-skid

// Limits, knots (calibrated) and Mach.
inline constexpr double kMaximumOperatingSpeedKt = 360;
inline constexpr double kMaximumOperatingMach = 0.86;
inline constexpr double kGearExtendedSpeedKt = 270;

// The flap lever's seven detents, in the order of the lever: UP, 1, 5, 15, 20, 25, 30.
inline constexpr int kFlapDetents = 7;
inline constexpr double kFlapDetentDegrees[kFlapDetents] = {0, 1, 5, 15, 20, 25, 30};

// The flaps' travel, as a position between detents (0 = up, 6 = 30): what each quantity is there.
struct FlapState {
    double trailing_edge_deg;  // 0 at UP and 1 (slats only), then 5 to 30
    double leading_edge_pct;   // the slats: half out at 1, fully out from 5
    double travel;             // the flap surface's travel, 0 to 16383 (the panel's flap position)
    double lift_at_zero_alpha;
    double maximum_lift;
    double drag;
    double placard_kt;         // the flap limit speed
};
FlapState FlapsAt(double position);

// The lever detent (0 to 6) nearest a flap setting in degrees.
int DetentOfDegrees(double degrees);

// Stall speed, m/s calibrated (equivalent at low speed), of a mass with the flaps at a position.
double StallSpeed(double mass_kg, double flap_position);

}  // namespace torvik_host::airframe
