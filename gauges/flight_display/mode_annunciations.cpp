/*
 * Chooses the pitch, roll and autothrottle modes to annunciate and the picture number that goes
 * with each. For every query FactsOf turns the shared autopilot words and the host's variables
 * into one ModeFacts, and FirstMatching walks the table of that annunciation from the top. The
 * result depends on the arguments alone, as nothing is kept between calls. Many conditions
 * overlap, so the order of the rows is part of the logic and a new row has to be placed with care.
 */
#include "gauges/flight_display/mode_annunciations.h"

#include <cstddef>

namespace {
bool Set(double value) { return value != 0; }

// What the tables ask, worked out once per annunciation.
struct ModeFacts {
    bool altitude_hold, approach, toga, flight_director, on_ground, autoland, heading, nav;
    bool vnav, flch, hdg_sel, hdg_hold, speed_hold, autothrottle_armed;
    double vs;  // the selected vertical speed: > 0 climb, 0 level, < 0 descent
    double airspeed_kt, flap_position;
    AutolandStage stage;
    LnavMode lnav;
};

ModeFacts FactsOf(const AnnunciationWords& words, const AnnunciationInputs& in) {
    ModeFacts f{};
    f.altitude_hold = Set(in.altitude_hold);
    f.approach = Set(in.approach_mode);
    f.toga = Set(in.takeoff_go_around);
    f.flight_director = Set(in.flight_director_switch);
    f.on_ground = Set(in.on_ground);
    f.autoland = words.autoland_active != 0;
    f.heading = Set(in.heading_mode);
    f.nav = Set(in.nav_mode);
    f.vnav = words.vnav_engaged != 0;
    f.flch = words.flch_engaged != 0;
    f.hdg_sel = words.hdg_sel_engaged != 0;
    f.hdg_hold = words.hdg_hold_engaged != 0;
    // Either hold counts, so the autothrottle table cannot tell an airspeed hold from a Mach hold.
    f.speed_hold = Set(in.airspeed_hold) || Set(in.mach_hold);
    f.autothrottle_armed = Set(in.autothrottle_armed);
    f.vs = in.selected_vertical_speed;
    f.airspeed_kt = in.airspeed_kt;
    f.flap_position = in.flap_position;
    // The stage is a plain cast of a shared word, and the tables compare it with <, so they rely
    // on the order in which AutolandStage numbers its stages.
    f.stage = words.Stage();
    f.lnav = words.Lnav();
    return f;
}

bool Flaring(AutolandStage stage) {
    return stage == AutolandStage::kFirstFlareTrim || stage == AutolandStage::kSecondFlareTrim;
}
bool RollingOut(AutolandStage stage) {
    return stage == AutolandStage::kThirdFlareTrim || stage == AutolandStage::kRollout;
}
// The second flare trim counts both as flaring and as retarded, so the pitch table can show FLARE
// while the autothrottle table shows IDLE.
bool Retarded(AutolandStage stage) { return stage == AutolandStage::kSecondFlareTrim || RollingOut(stage); }

// One row of a table: the mode shows when its condition holds and no row above it matched.
template <typename Mode>
struct ModeRow {
    // A plain function pointer lets the tables be constexpr, but it also means a condition cannot
    // capture anything: whatever it asks must be a field of ModeFacts.
    bool (*holds)(const ModeFacts&);
    Mode mode;
};

// With altitude hold set, a selected vertical speed of 500 and both VNAV and FLCH engaged, the V/S
// and ALT rows fail and VNAV SPD wins before the FLCH SPD row is reached. When no row holds, the
// result is kNone.
template <typename Mode, size_t N>
Mode FirstMatching(const ModeRow<Mode> (&rows)[N], const ModeFacts& facts) {
    for (const ModeRow<Mode>& row : rows) {
        if (row.holds(facts)) return row.mode;
    }
    return Mode::kNone;
}

using F = const ModeFacts&;
// clang-format off
constexpr ModeRow<PitchMode> kPitchModes[] = {
    {[](F f) { return f.altitude_hold && f.vs != 0 && !f.flch && !f.vnav; },              PitchMode::kVs},
    {[](F f) { return f.altitude_hold && f.vs == 0 && !f.vnav; },                          PitchMode::kAlt},
    {[](F f) { return f.altitude_hold && f.vs > 0 && f.vnav; },                            PitchMode::kVnavSpd},
    {[](F f) { return f.altitude_hold && f.vs == 0 && f.vnav; },                           PitchMode::kVnavAlt},
    {[](F f) { return f.altitude_hold && f.vs < 0 && f.vnav; },                            PitchMode::kVnavPth},
    {[](F f) { return f.altitude_hold && f.vs != 0 && f.flch; },                           PitchMode::kFlchSpd},
    {[](F f) { return f.altitude_hold; },                                                  PitchMode::kNone},
    {[](F f) { return f.toga; },                                                           PitchMode::kToga},
    {[](F f) { return f.flight_director && f.on_ground && !f.autoland && !f.approach && f.vs == 0; },
                                                                                           PitchMode::kToga},
    {[](F f) { return f.approach && f.stage < AutolandStage::kFirstFlareTrim; },           PitchMode::kGs},
    {[](F f) { return f.approach && Flaring(f.stage); },                                   PitchMode::kFlare},
};

// While the heading mode is set, one of the three heading rows matches, so LOC and the NAV rows
// below are not reached; with both buttons engaged HDG SEL wins. From the third flare trim on the
// LOC row fails, which lets ROLL OUT show if autoland is active and no row above matches.
constexpr ModeRow<RollMode> kRollModes[] = {
    {[](F f) { return f.toga; },                                                           RollMode::kToga},
    {[](F f) { return f.flight_director && f.on_ground && !f.autoland && !f.approach && !f.heading && !f.nav; },
                                                                                           RollMode::kToga},
    {[](F f) { return f.hdg_sel && f.heading; },                                           RollMode::kHdgSel},
    {[](F f) { return f.hdg_hold && f.heading; },                                          RollMode::kHdgHold},
    // The simulator's heading mode engaged without either button: shown as HDG SEL.
    {[](F f) { return !f.hdg_sel && !f.hdg_hold && f.heading; },                           RollMode::kHdgSel},
    {[](F f) { return f.approach && f.stage < AutolandStage::kThirdFlareTrim; },           RollMode::kLoc},
    {[](F f) { return f.nav && f.lnav == LnavMode::kNav; },                                RollMode::kNav},
    {[](F f) { return f.nav && f.lnav == LnavMode::kLnav; },                               RollMode::kLnav},
    {[](F f) { return f.autoland && RollingOut(f.stage); },                                RollMode::kRollOut},
};

// The three TOGA rows depend on their order. At 70 kt the first gives THR REF; at 100 kt with flap
// position 5000 the second gives HOLD; at 100 kt with 12000 in the air the third gives THR.
constexpr ModeRow<AutothrottleMode> kAutothrottleModes[] = {
    {[](F f) { return !f.autothrottle_armed; },                                            AutothrottleMode::kNone},
    {[](F f) { return f.speed_hold && (f.flch || f.vnav) && f.vs < 0; },                   AutothrottleMode::kHold},
    {[](F f) { return f.speed_hold && !f.flch && !f.vnav && f.stage < AutolandStage::kSecondFlareTrim; },
                                                                                           AutothrottleMode::kSpd},
    {[](F f) { return !f.speed_hold && f.toga && f.airspeed_kt <= 80; },                   AutothrottleMode::kThrRef},
    {[](F f) { return !f.speed_hold && f.toga && f.flap_position <= 10241; },              AutothrottleMode::kHold},
    {[](F f) { return !f.speed_hold && f.toga && !f.on_ground; },                          AutothrottleMode::kThr},
    {[](F f) { return f.speed_hold && f.vnav && f.vs > 0; },                               AutothrottleMode::kThrRef},
    {[](F f) { return f.speed_hold && f.vnav && f.vs == 0; },                              AutothrottleMode::kSpd},
    {[](F f) { return f.speed_hold && f.flch && f.vs >= 0; },                              AutothrottleMode::kThr},
    {[](F f) { return f.speed_hold && Retarded(f.stage); },                                AutothrottleMode::kIdle},
};
// clang-format on
}  // namespace

PitchMode PitchModeFor(const AnnunciationWords& words, const AnnunciationInputs& in) {
    return FirstMatching(kPitchModes, FactsOf(words, in));
}

RollMode RollModeFor(const AnnunciationWords& words, const AnnunciationInputs& in) {
    return FirstMatching(kRollModes, FactsOf(words, in));
}

AutothrottleMode AutothrottleModeFor(const AnnunciationWords& words, const AnnunciationInputs& in) {
    return FirstMatching(kAutothrottleModes, FactsOf(words, in));
}

int32_t BoxedPicture(PitchMode mode) {
    // The pitch pictures stand ALT first, then V/S; the other modes in the order of their numbers.
    switch (mode) {
        case PitchMode::kAlt: return 0;
        case PitchMode::kVs: return 2;
        // Modes take two pictures each, boxed then plain: kGs is 3 and gives 4, kFlare is 9 and
        // gives 16. kNone gives -2, which is no picture, so it has to be dealt with before the
        // number is used.
        default: return 2 * (static_cast<int32_t>(mode) - 1);
    }
}

int32_t BoxedPicture(RollMode mode) { return 2 * (static_cast<int32_t>(mode) - 1); }

// kIdle is 5 and gives 8, with its plain picture at 9, which fills the ten pictures of the
// display's autothrottle icon. A new mode needs two more there.
int32_t BoxedPicture(AutothrottleMode mode) { return 2 * (static_cast<int32_t>(mode) - 1); }
