// The flap and gear indicator of the EICAS primary page: the magenta lever label, the green
// position label and the position bar, the gear picture, and their blanking: with the flaps (or
// the gear) up the indication stays for 100 ticks of engine_display_tick, then goes blank.
#pragma once

#include <cstdint>

inline constexpr double kIndicatorBlankingTicks = 100;

enum class IndicatorBlanking : int32_t {
    kTiming = 0,   // up: shown until more than 100 ticks have passed since the start tick
    kShowing = 1,  // out (flaps extended, gear not up)
    kBlanked = 2,
};

// A start tick of zero counts as long ago: an indicator that starts up blanks as soon as the tick
// counter passes 100.
struct IndicatorBlankingHold {
    IndicatorBlanking state = IndicatorBlanking::kTiming;
    double start_tick = 0;
};

struct FlapGearState {
    IndicatorBlankingHold flap_display_hold;
    IndicatorBlankingHold gear_display_hold;
    double flap_position_value = 0;  // p, as the position label's latest drawing left it
};

// Steps a blanking hold; true while the indication shows.
bool IndicatorBlankingStep(IndicatorBlankingHold& hold, bool extended, double now_tick);

// The lever setting in whole degrees from the lever source (0 to 16384), and the flap position or
// gear value in the same units from its source (0 to 16383).
int32_t FlapLeverDegrees(double lever_source);
int32_t IndicatorDegrees(double position_source);

// Frames 0 to 6 (UP, 1, 5, 15, 20, 25, 30), or -1 for a setting the label has no frame for.
int32_t FlapLeverFrame(int32_t lever_deg);
// The green label shows only where the flaps agree with the lever.
int32_t FlapPositionFrame(int32_t position_deg, double le_flaps_pct, int32_t lever_deg);

// The labels as drawn: the lever label stores the lever setting in the shared word flap_setting_deg,
// the position label reads it and leaves p for the blanking; each returns its frame or -1. The
// blanking counts the shared word engine_display_tick.
double FlapLeverLabelPicture(double& flap_setting_deg, double engine_display_tick, FlapGearState& state,
                             double lever_source, double le_flaps_pct);
double FlapPositionLabelPicture(double flap_setting_deg, double engine_display_tick, FlapGearState& state,
                                double position_source, double le_flaps_pct);
// The bar's position on its 0 to 16382 range, from its source q (the trailing-edge flap position).
double FlapPositionBarPosition(double bar_source, double le_flaps_pct);
// Frame 0 UP, 1 in transit, 2 DOWN, or -1 once blanked.
double GearIndicatorPicture(double engine_display_tick, FlapGearState& state, double gear_source);
