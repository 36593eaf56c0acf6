// The three mode tables, row by row, with the pictures each mode shows.
#include <gtest/gtest.h>

#include "gauges/flight_display/mode_annunciations.h"

namespace {

// The words and variables a row reads, as a case writes them.
struct Situation {
    // Everything defaults to 0, so a row names only what matters to it. The rows use designated
    // initialisers, which C++ requires in declaration order; moving a field here can stop rows
    // from compiling.
    double alt = 0, vs = 0, app = 0, toga = 0, gnd = 0, fd = 0, hdg = 0, nav = 0, spd_hold = 0, mach_hold = 0,
           ata = 0, ias = 0, flap = 0;
    // The integer fields go to the panel words through WordsOf, the doubles above to the simulator
    // variables through InputsOf.
    int32_t vnav = 0, flch = 0, lnav = 0, hdg_sel = 0, hdg_hold = 0, autoland = 0, stage = 0;
};

// Copies field by field, so a new field in Situation has no effect on a case until it is also
// assigned here or in InputsOf.
AnnunciationWords WordsOf(const Situation& s) {
    AnnunciationWords words;
    words.vnav_engaged = s.vnav;
    words.flch_engaged = s.flch;
    words.lnav_mode = s.lnav;
    words.hdg_sel_engaged = s.hdg_sel;
    words.hdg_hold_engaged = s.hdg_hold;
    words.autoland_active = s.autoland;
    words.autoland_stage = s.stage;
    return words;
}

AnnunciationInputs InputsOf(const Situation& s) {
    AnnunciationInputs in;
    in.altitude_hold = s.alt;
    in.selected_vertical_speed = s.vs;
    in.approach_mode = s.app;
    in.takeoff_go_around = s.toga;
    in.on_ground = s.gnd;
    in.flight_director_switch = s.fd;
    in.heading_mode = s.hdg;
    in.nav_mode = s.nav;
    in.airspeed_hold = s.spd_hold;
    in.mach_hold = s.mach_hold;
    in.autothrottle_armed = s.ata;
    in.airspeed_kt = s.ias;
    in.flap_position = s.flap;
    return in;
}

// One case type serves the three tables; the mode enum is the parameter, so a pitch row cannot
// name a roll mode.
template <typename Mode>
struct Case {
    // The label starts with the table row it exercises. Labels with "not" are near misses, where
    // one added condition hands the result to another row.
    const char* row;
    Situation situation;
    Mode mode;
};

TEST(ModeAnnunciations, PitchTable) {
    using enum PitchMode;
    // With altitude hold and VNAV on, the sign of the selected vertical speed picks the mode: 2000
    // gives VNAV SPD, 0 VNAV ALT and -1000 VNAV PTH. FLCH gives FLCH SPD for either sign but falls
    // back to ALT at 0. In approach mode the autoland stage decides: GS at 4, FLARE at 5 and 6,
    // nothing at 7.
    const Case<PitchMode> cases[] = {
        {"1 V/S", {.alt = 1, .vs = 1500}, kVs},
        {"1 V/S descending", {.alt = 1, .vs = -800}, kVs},
        {"2 ALT", {.alt = 1}, kAlt},
        {"2 ALT with FLCH at level-off", {.alt = 1, .flch = 1}, kAlt},
        {"3 VNAV SPD", {.alt = 1, .vs = 2000, .vnav = 1}, kVnavSpd},
        {"4 VNAV ALT", {.alt = 1, .vnav = 1}, kVnavAlt},
        {"5 VNAV PTH", {.alt = 1, .vs = -1000, .vnav = 1}, kVnavPth},
        {"6 FLCH SPD", {.alt = 1, .vs = 1200, .flch = 1}, kFlchSpd},
        {"6 FLCH SPD descending", {.alt = 1, .vs = -1200, .flch = 1}, kFlchSpd},
        {"7 TO/GA", {.app = 1, .toga = 1}, kToga},
        {"7 not with ALT", {.alt = 1, .vs = 500, .toga = 1}, kVs},
        {"8 TO/GA on the ground", {.gnd = 1, .fd = 1}, kToga},
        {"8 not while climbing", {.vs = 10, .gnd = 1, .fd = 1}, kNone},
        {"8 not during autoland", {.gnd = 1, .fd = 1, .autoland = 1}, kNone},
        {"8 not with APP: GS", {.app = 1, .gnd = 1, .fd = 1}, kGs},
        {"9 GS", {.app = 1, .stage = 4}, kGs},
        {"10 FLARE at stage 5", {.app = 1, .stage = 5}, kFlare},
        {"10 FLARE at stage 6", {.app = 1, .stage = 6}, kFlare},
        {"11 nothing at stage 7", {.app = 1, .stage = 7}, kNone},
        {"11 nothing", {}, kNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // Both structures come from the same situation, so a row describes one consistent moment.
        EXPECT_EQ(PitchModeFor(WordsOf(c.situation), InputsOf(c.situation)), c.mode);
    }
}

TEST(ModeAnnunciations, RollTable) {
    using enum RollMode;
    // Overlapping conditions test the precedence. TO/GA wins over a selected heading, but the
    // TO/GA shown on the ground with the flight director on gives way to the heading or NAV mode.
    // LOC at stage 6 gives way to ROLL OUT at stage 7, although approach mode is still on. The
    // lnav word tells LNAV (1) from NAV (2); at 0 the NAV mode shows nothing.
    const Case<RollMode> cases[] = {
        {"1 TO/GA", {.toga = 1, .hdg = 1, .hdg_sel = 1}, kToga},
        {"2 TO/GA on the ground", {.gnd = 1, .fd = 1}, kToga},
        {"2 not with the heading mode", {.gnd = 1, .fd = 1, .hdg = 1}, kHdgSel},
        {"2 not with NAV", {.gnd = 1, .fd = 1, .nav = 1, .lnav = 1}, kLnav},
        {"3 HDG SEL", {.hdg = 1, .hdg_sel = 1}, kHdgSel},
        {"4 HDG HOLD", {.hdg = 1, .hdg_hold = 1}, kHdgHold},
        {"5 heading mode without either button: HDG SEL", {.hdg = 1}, kHdgSel},
        {"HDG HOLD flag without the heading mode: on to LOC", {.app = 1, .hdg_hold = 1}, kLoc},
        {"6 LOC", {.app = 1, .stage = 6}, kLoc},
        {"7 NAV", {.nav = 1, .lnav = 2}, kNav},
        {"8 LNAV", {.nav = 1, .lnav = 1}, kLnav},
        {"NAV without LNAV: nothing", {.nav = 1}, kNone},
        {"9 ROLL OUT at stage 7", {.app = 1, .autoland = 1, .stage = 7}, kRollOut},
        {"9 ROLL OUT at stage 8", {.autoland = 1, .stage = 8}, kRollOut},
        {"10 nothing at stage 9", {.autoland = 1, .stage = 9}, kNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(RollModeFor(WordsOf(c.situation), InputsOf(c.situation)), c.mode);
    }
}

TEST(ModeAnnunciations, AutothrottleTable) {
    using enum AutothrottleMode;
    // Arming comes first: without it a TO/GA or speed hold shows nothing. With speed hold and VNAV
    // on, a climb gives THR REF, level flight SPD and a descent HOLD; FLCH gives THR for both
    // climb and level. Speed hold alone gives SPD up to stage 5, IDLE at stages 6 to 8 and nothing
    // at 9.
    const Case<AutothrottleMode> cases[] = {
        {"1 not armed", {.toga = 1, .spd_hold = 1}, kNone},
        {"2 HOLD descending in VNAV", {.vs = -1000, .spd_hold = 1, .ata = 1, .vnav = 1}, kHold},
        {"2 HOLD descending in FLCH", {.vs = -1000, .mach_hold = 1, .ata = 1, .flch = 1}, kHold},
        {"3 SPD", {.spd_hold = 1, .ata = 1, .stage = 5}, kSpd},
        {"3 SPD in Mach", {.mach_hold = 1, .ata = 1}, kSpd},
        {"4 THR REF at 60 kt", {.toga = 1, .ata = 1, .ias = 60, .flap = 12000}, kThrRef},
        {"4 THR REF at 80 kt", {.toga = 1, .ata = 1, .ias = 80}, kThrRef},
        {"5 HOLD at 100 kt flaps 10241", {.toga = 1, .ata = 1, .ias = 100, .flap = 10241}, kHold},
        {"6 THR at 100 kt flaps 12000 airborne", {.toga = 1, .ata = 1, .ias = 100, .flap = 12000}, kThr},
        {"on the ground at 100 kt flaps 12000: nothing",
         {.toga = 1, .gnd = 1, .ata = 1, .ias = 100, .flap = 12000}, kNone},
        {"7 THR REF climbing in VNAV", {.vs = 2000, .spd_hold = 1, .ata = 1, .vnav = 1}, kThrRef},
        {"8 SPD level in VNAV", {.spd_hold = 1, .ata = 1, .vnav = 1}, kSpd},
        {"9 THR climbing in FLCH", {.vs = 1500, .spd_hold = 1, .ata = 1, .flch = 1}, kThr},
        {"9 THR level in FLCH", {.spd_hold = 1, .ata = 1, .flch = 1}, kThr},
        {"10 IDLE at stage 6", {.spd_hold = 1, .ata = 1, .stage = 6}, kIdle},
        {"10 IDLE at stage 8", {.spd_hold = 1, .ata = 1, .stage = 8}, kIdle},
        {"11 nothing at stage 9", {.spd_hold = 1, .ata = 1, .stage = 9}, kNone},
        {"11 armed, nothing else", {.ata = 1}, kNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // The labels 4 to 6 under TO/GA depend on airspeed and flaps together: at 100 kt flap
        // position 10241 gives HOLD and 12000 gives THR, the latter only while airborne.
        EXPECT_EQ(AutothrottleModeFor(WordsOf(c.situation), InputsOf(c.situation)), c.mode);
    }
}

// Each mode owns two neighbouring pictures, so the boxed index is even and the plain one follows
// it: VNAV PTH has 12 and 13. A new mode has to take a whole pair, or the modes after it show the
// wrong picture.
TEST(ModeAnnunciations, EachModeHasItsBoxedPictureThenItsPlainOne) {
    // Pitch pictures: 0/1 ALT, 2/3 V/S, 4/5 GS, 6/7 TO/GA, 8/9 VNAV SPD, 10/11 VNAV ALT, 12/13 VNAV PTH,
    // 14/15 FLCH SPD, 16/17 FLARE.
    using P = PitchMode;
    EXPECT_EQ(BoxedPicture(P::kAlt), 0);
    EXPECT_EQ(BoxedPicture(P::kVs), 2);
    EXPECT_EQ(BoxedPicture(P::kGs), 4);
    EXPECT_EQ(BoxedPicture(P::kToga), 6);
    EXPECT_EQ(BoxedPicture(P::kVnavSpd), 8);
    EXPECT_EQ(BoxedPicture(P::kVnavAlt), 10);
    EXPECT_EQ(BoxedPicture(P::kVnavPth), 12);
    EXPECT_EQ(BoxedPicture(P::kFlchSpd), 14);
    EXPECT_EQ(BoxedPicture(P::kFlare), 16);
    // Roll: 0/1 HDG SEL, 2/3 HDG HOLD, 4/5 LOC, 6/7 NAV, 8/9 TO/GA, 10/11 LNAV, 12/13 ROLL OUT.
    using R = RollMode;
    // The numbering is separate for each display, with the enum type choosing the overload: TO/GA
    // is picture 6 in pitch but 8 in roll.
    EXPECT_EQ(BoxedPicture(R::kHdgSel), 0);
    EXPECT_EQ(BoxedPicture(R::kHdgHold), 2);
    EXPECT_EQ(BoxedPicture(R::kLoc), 4);
    EXPECT_EQ(BoxedPicture(R::kNav), 6);
    EXPECT_EQ(BoxedPicture(R::kToga), 8);
    EXPECT_EQ(BoxedPicture(R::kLnav), 10);
    EXPECT_EQ(BoxedPicture(R::kRollOut), 12);
    // Autothrottle: 0/1 HOLD, 2/3 SPD, 4/5 THR REF, 6/7 THR, 8/9 IDLE.
    using A = AutothrottleMode;
    // Five modes make ten pictures, the count the definition test expects for the autothrottle
    // icon; seven roll modes make 14 and nine pitch modes 18.
    EXPECT_EQ(BoxedPicture(A::kHold), 0);
    EXPECT_EQ(BoxedPicture(A::kSpd), 2);
    EXPECT_EQ(BoxedPicture(A::kThrRef), 4);
    EXPECT_EQ(BoxedPicture(A::kThr), 6);
    EXPECT_EQ(BoxedPicture(A::kIdle), 8);
}

}  // namespace
