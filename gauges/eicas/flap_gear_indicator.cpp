/*
 * Turns the lever, flap and gear sources into whole degrees, the degrees into picture frames, and
 * passes the frames through a blanking hold. The two flap labels depend on each other: the lever
 * label stores the setting the position label must match, and the position label stores the value
 * that both use to tell whether the flaps are out. They also share one hold, while the gear has
 * its own.
 */
#include "gauges/eicas/flap_gear_indicator.h"

#include "module/numbers.h"
#include "module/pictures.h"
#include "module/tick_hold.h"

namespace {
constexpr double kLeverScale = 0.00006103515625;           // 1/16384
constexpr double kPositionScale = 0.00006103888176768602;  // 1/16383
constexpr double kFullFlapDeg = 30;
constexpr double kBarBottom = 16382;
constexpr double kBarLeadingEdgeScale = 15;
constexpr double kBarSmallFlap = 750;
constexpr double kBarSmallFlapBottom = 15632;
constexpr int32_t kGearDownDeg = 28;

int32_t ShowUnlessBlanked(IndicatorBlankingHold& hold, bool extended, double now_tick, int32_t frame) {
    return IndicatorBlankingStep(hold, extended, now_tick) ? frame : kHiddenPicture;
}
}  // namespace

bool IndicatorBlankingStep(IndicatorBlankingHold& hold, bool extended, double now_tick) {
    // Being extended overrides each state, so a blanked indication returns in the same drawing.
    if (extended) {
        hold.state = IndicatorBlanking::kShowing;
        return true;
    }
    // The first drawing after retraction only starts the count and still shows.
    if (hold.state == IndicatorBlanking::kShowing) {
        hold.start_tick = now_tick;
        hold.state = IndicatorBlanking::kTiming;
        return true;
    }
    if (hold.state == IndicatorBlanking::kTiming &&
        TickHoldRunOut(hold.start_tick, now_tick, kIndicatorBlankingTicks)) {
        hold.state = IndicatorBlanking::kBlanked;
    }
    return hold.state != IndicatorBlanking::kBlanked;
}

// Truncates, so 8192 gives exactly 15 degrees, while 2730 gives 4.99 and therefore 4.
int32_t FlapLeverDegrees(double lever_source) { return TruncateToInt32(lever_source * kLeverScale * kFullFlapDeg); }

int32_t IndicatorDegrees(double position_source) {
    return TruncateToInt32(position_source * kPositionScale * kFullFlapDeg);
}

int32_t FlapLeverFrame(int32_t lever_deg) {
    if (lever_deg == 0) return 0;
    if (lever_deg >= 1 && lever_deg <= 5) return 1;
    if (lever_deg >= 8 && lever_deg <= 11) return 2;
    switch (lever_deg) {
        case 15: return 3;
        case 20: return 4;
        case 25: return 5;
        case 30: return 6;
        default: return kHiddenPicture;
    }
}

int32_t FlapPositionFrame(int32_t position_deg, double le_flaps_pct, int32_t lever_deg) {
    // Flaps 1 is the leading edge alone: the trailing edge still reads 0 with the slats half out.
    if (position_deg == 0 && le_flaps_pct == 0 && lever_deg == 0) return 0;
    // The slats must read exactly 50 percent; while they are still moving the label stays hidden.
    if (position_deg == 0 && le_flaps_pct == 50 && lever_deg >= 1 && lever_deg <= 5) return 1;
    // The lever reads 8 to 11 degrees where the flaps read 5, so this pair cannot pass the
    // equality test below.
    if (position_deg == 5 && lever_deg >= 8 && lever_deg <= 11) return 2;
    if (position_deg != lever_deg) return kHiddenPicture;
    switch (position_deg) {
        case 15: return 3;
        case 20: return 4;
        case 25: return 5;
        case 30: return 6;
        default: return kHiddenPicture;
    }
}

double FlapLeverLabelPicture(double& flap_setting_deg, double engine_display_tick, FlapGearState& state,
                             double lever_source, double le_flaps_pct) {
    const int32_t lever_deg = FlapLeverDegrees(lever_source);
    // Stored before the frame is checked, so the position label gets the setting even when this
    // label is hidden.
    flap_setting_deg = lever_deg;
    const int32_t frame = FlapLeverFrame(lever_deg);
    if (frame < 0) return kHiddenPicture;  // hidden at once, the blanking not stepped
    return ShowUnlessBlanked(state.flap_display_hold, le_flaps_pct + state.flap_position_value != 0,
                             engine_display_tick, frame);
}

double FlapPositionLabelPicture(double flap_setting_deg, double engine_display_tick, FlapGearState& state,
                                double position_source, double le_flaps_pct) {
    const int32_t position_deg = IndicatorDegrees(position_source);
    // Stored ahead of the blanking test, which therefore sees this drawing's position.
    state.flap_position_value = position_deg;
    const int32_t frame = FlapPositionFrame(position_deg, le_flaps_pct, TruncateToInt32(flap_setting_deg));
    if (frame < 0) return kHiddenPicture;
    return ShowUnlessBlanked(state.flap_display_hold, le_flaps_pct + state.flap_position_value != 0,
                             engine_display_tick, frame);
}

double FlapPositionBarPosition(double bar_source, double le_flaps_pct) {
    // Slats at 50 percent give 16382 - 50 * 15 = 15632, the value from which the small flap
    // positions are subtracted.
    if (le_flaps_pct > 0 && bar_source == 0) return kBarBottom - le_flaps_pct * kBarLeadingEdgeScale;
    if (bar_source <= 0) return kBarBottom;
    if (bar_source > kBarSmallFlap) return kBarBottom - bar_source;
    return kBarSmallFlapBottom - bar_source;
}

double GearIndicatorPicture(double engine_display_tick, FlapGearState& state, double gear_source) {
    const int32_t gear_deg = IndicatorDegrees(gear_source);
    // A source of 546 truncates to 0 and counts as up, 547 gives 1 and is in transit; from 15291
    // on the result is 28 and the gear shows down.
    const int32_t frame = gear_deg == 0 ? 0 : gear_deg >= kGearDownDeg ? 2 : 1;
    return ShowUnlessBlanked(state.gear_display_hold, gear_deg != 0, engine_display_tick, frame);
}
