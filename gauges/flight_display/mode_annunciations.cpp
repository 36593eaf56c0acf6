/*
 * Chooses the annunciated modes from the host's autopilot variables and the panel's own engagement
 * flags. Each function is a priority list that returns at its first match, so moving a row can
 * change the result even when its condition stays the same. The chosen mode then goes to
 * BoxedPicture, which gives an even picture number, with the plain version one higher.
 */
#include "gauges/flight_display/mode_annunciations.h"

#include "state/panel_state.h"

namespace {
bool Set(double value) { return value != 0; }
bool SpeedHold(const AnnunciationInputs& in) { return Set(in.airspeed_hold) || Set(in.mach_hold); }
}  // namespace

PitchMode PitchModeFor(const PanelState& panel, const AnnunciationInputs& in) {
    const bool vnav = panel.vnav_engaged != 0;
    const bool flch = panel.flch_engaged != 0;
    const double vs = in.selected_vertical_speed;
    // Altitude hold outranks everything else here, including TOGA: this block always returns, so
    // the approach rows are reached only without it.
    if (Set(in.altitude_hold)) {
        if (vs != 0 && !flch && !vnav) return PitchMode::kVs;
        // FLCH is not tested, so a zero vertical speed shows ALT even while FLCH is engaged.
        if (vs == 0 && !vnav) return PitchMode::kAlt;
        if (vs > 0 && vnav) return PitchMode::kVnavSpd;
        if (vs == 0 && vnav) return PitchMode::kVnavAlt;
        if (vs < 0 && vnav) return PitchMode::kVnavPth;
        if (vs != 0 && flch) return PitchMode::kFlchSpd;
        // The rows above cover every numeric vertical speed; only a NaN with VNAV engaged and FLCH
        // off gets here.
        return PitchMode::kNone;
    }
    if (Set(in.takeoff_go_around)) return PitchMode::kToga;
    if (Set(in.flight_director_switch) && Set(in.on_ground) && panel.autoland_active == 0 && !Set(in.approach_mode) &&
        vs == 0) {
        return PitchMode::kToga;
    }
    if (Set(in.approach_mode) && panel.autoland_stage < 5) return PitchMode::kGs;
    // From stage 7 on, an approach has no pitch mode.
    if (Set(in.approach_mode) && (panel.autoland_stage == 5 || panel.autoland_stage == 6)) return PitchMode::kFlare;
    return PitchMode::kNone;
}

RollMode RollModeFor(const PanelState& panel, const AnnunciationInputs& in) {
    const bool hdg = Set(in.heading_mode);
    if (Set(in.takeoff_go_around)) return RollMode::kToga;
    if (Set(in.flight_director_switch) && Set(in.on_ground) && panel.autoland_active == 0 && !Set(in.approach_mode) &&
        !hdg && !Set(in.nav_mode)) {
        return RollMode::kToga;
    }
    if (panel.hdg_sel_engaged != 0 && hdg) return RollMode::kHdgSel;
    if (panel.hdg_hold_engaged != 0 && hdg) return RollMode::kHdgHold;
    // The simulator's heading mode engaged without either button: shown as HDG SEL.
    if (panel.hdg_sel_engaged == 0 && panel.hdg_hold_engaged == 0 && hdg) return RollMode::kHdgSel;
    // LOC covers stages up to 6, and the roll-out row takes over at 7 and 8 unless a NAV row
    // matches first.
    if (Set(in.approach_mode) && panel.autoland_stage < 7) return RollMode::kLoc;
    if (Set(in.nav_mode) && panel.lnav_mode == 2) return RollMode::kNav;
    if (Set(in.nav_mode) && panel.lnav_mode == 1) return RollMode::kLnav;
    if (panel.autoland_active != 0 && (panel.autoland_stage == 7 || panel.autoland_stage == 8)) return RollMode::kRollOut;
    return RollMode::kNone;
}

AutothrottleMode AutothrottleModeFor(const PanelState& panel, const AnnunciationInputs& in) {
    const bool vnav = panel.vnav_engaged != 0;
    const bool flch = panel.flch_engaged != 0;
    const bool speed_hold = SpeedHold(in);
    const double vs = in.selected_vertical_speed;
    const int32_t stage = panel.autoland_stage;
    if (!Set(in.autothrottle_armed)) return AutothrottleMode::kNone;
    if (speed_hold && (flch || vnav) && vs < 0) return AutothrottleMode::kHold;
    if (speed_hold && !flch && !vnav && stage < 6) return AutothrottleMode::kSpd;
    // Without a speed hold, go-around shows THR REF at 80 kt or less, then HOLD up to flap
    // position 10241. With more flap it shows THR in the air; on the ground it falls through to
    // kNone, since the later rows all need a speed hold.
    if (!speed_hold && Set(in.takeoff_go_around)) {
        if (in.airspeed_kt <= 80) return AutothrottleMode::kThrRef;
        if (in.flap_position <= 10241) return AutothrottleMode::kHold;
        if (!Set(in.on_ground)) return AutothrottleMode::kThr;
    }
    if (speed_hold && vnav && vs > 0) return AutothrottleMode::kThrRef;
    if (speed_hold && vnav && vs == 0) return AutothrottleMode::kSpd;
    if (speed_hold && flch && vs >= 0) return AutothrottleMode::kThr;
    // For a numeric vertical speed this is reached only with FLCH and VNAV both off, because the
    // rows above take the other cases.
    if (speed_hold && (stage == 6 || stage == 7 || stage == 8)) return AutothrottleMode::kIdle;
    return AutothrottleMode::kNone;
}

int32_t BoxedPicture(PitchMode mode) {
    // The pitch pictures stand ALT first, then V/S; the other modes in the order of their numbers.
    switch (mode) {
        case PitchMode::kAlt: return 0;
        case PitchMode::kVs: return 2;
        // kGs is 3 and gives 4; kFlare is 9 and gives 16. kNone gives -2, which is no picture
        // number.
        default: return 2 * (static_cast<int32_t>(mode) - 1);
    }
}

// kRollOut is 7, giving boxed picture 12 and plain picture 13, the last of the 14 roll pictures.
int32_t BoxedPicture(RollMode mode) { return 2 * (static_cast<int32_t>(mode) - 1); }

int32_t BoxedPicture(AutothrottleMode mode) { return 2 * (static_cast<int32_t>(mode) - 1); }
