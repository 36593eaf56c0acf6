// The autopilot status annunciation and the armed roll and pitch captions.
#include <gtest/gtest.h>

#include "gauges/flight_display/armed_modes.h"
#include "gauges/flight_display/autopilot_status.h"

namespace {

// Holds what lasts from frame to frame, so that a test changes a word or an input and then asks
// for the picture at a chosen time. The times given must rise within a test, because each box is
// measured from the time at which it started.
struct Status {
    AnnunciationWords words;  // of which the status reads the autoland's two
    AnnunciationState state;
    AnnunciationInputs inputs;
    // One frame: the three status timers, then the picture.
    double Frame(uint32_t now_ms) {
        // The timers come before the picture so that a box whose time has run out is already plain
        // in the same frame. A box started by the picture is first measured in the next frame.
        StatusBoxTimerStep(state.ap_status, now_ms);
        StatusBoxTimerStep(state.fd_status, now_ms);
        StatusBoxTimerStep(state.land3_status, now_ms);
        return AutopilotStatusPicture(words.autoland_active, words.Stage(), state, inputs, now_ms);
    }
};

// The pictures come in pairs, the boxed one even and its plain one next after it. -1 stands for no
// picture.
constexpr double kApBoxed = 0, kAp = 1, kFltDirBoxed = 2, kFltDir = 3, kLand3Boxed = 4, kLand3 = 5;

TEST(AutopilotStatus, FlightDirectorThenAutopilotThenFlightDirectorAgain) {
    Status status;
    EXPECT_EQ(status.Frame(0), -1);
    status.inputs.flight_director_switch = 1;
    // The box starts at 1000, so at 6001 it is 5001 ms old and has gone plain.
    EXPECT_EQ(status.Frame(1000), kFltDirBoxed);
    EXPECT_EQ(status.Frame(6001), kFltDir);
    status.inputs.autopilot_engaged = 1;
    // The flight director switch is still on here, so the autopilot takes precedence over it. Its
    // own box starts at 7000: 12000 is exactly 5000 ms later and still boxed, 12001 is not.
    EXPECT_EQ(status.Frame(7000), kApBoxed);
    EXPECT_EQ(status.Frame(12000), kApBoxed);
    EXPECT_EQ(status.Frame(12001), kAp);
    // Disengaged again: FLT DIR boxed for a little over 5 s.
    status.inputs.autopilot_engaged = 0;
    // FLT DIR had already gone plain at 6001. It is boxed anew here because its box does not
    // outlast the autopilot's turn, and the new 5 s run from 20000.
    EXPECT_EQ(status.Frame(20000), kFltDirBoxed);
    EXPECT_EQ(status.Frame(25000), kFltDirBoxed);
    EXPECT_EQ(status.Frame(25001), kFltDir);
    status.inputs.flight_director_switch = 0;
    EXPECT_EQ(status.Frame(26000), -1);
}

TEST(AutopilotStatus, Land3DuringTheAutoland) {
    Status status;
    status.inputs.autopilot_engaged = 1;
    EXPECT_EQ(status.Frame(0), kApBoxed);
    status.words.autoland_active = 1;
    status.words.autoland_stage = 1;
    // LAND 3 replaces the autopilot's picture although the autopilot is still engaged, and gets a
    // box of its own from 1000.
    EXPECT_EQ(status.Frame(1000), kLand3Boxed);
    EXPECT_EQ(status.Frame(6001), kLand3);
    // Past the touchdown the box is kept while the autoland runs, then reset.
    status.words.autoland_stage = 9;
    status.inputs.autopilot_engaged = 0;
    // The autopilot is off by now, so LAND 3 rests on the autoland word alone. The stage of 9 does
    // not bring the box back while that word is set.
    EXPECT_EQ(status.Frame(7000), kLand3);
    status.words.autoland_active = 0;
    status.words.autoland_stage = 0;
    EXPECT_EQ(status.Frame(8000), -1);
    EXPECT_EQ(status.state.land3_status.box, StatusBox::kPlain);  // stage 0: not reset
}

// The LAND 3 box is reset only when the autoland is found inactive with a late enough stage. Stage
// 0 leaves it plain and stage 8 resets it, so the order in which the two words are cleared decides
// whether the next LAND 3 is boxed.
TEST(AutopilotStatus, AnAutolandThatEndsBeforeTouchdownLeavesTheNextLand3Plain) {
    Status status;
    status.inputs.autopilot_engaged = 1;
    status.words.autoland_active = 1;
    status.words.autoland_stage = 2;
    status.Frame(0);
    status.Frame(5001);
    status.words.autoland_active = 0;
    status.words.autoland_stage = 0;
    status.Frame(6000);
    status.words.autoland_active = 1;
    // The box went plain at 5001 and was not reset at 6000, so no new one starts here, even after
    // 44 s without the autoland.
    EXPECT_EQ(status.Frame(50000), kLand3);
    // One that reached the touchdown resets it.
    status.words.autoland_active = 0;
    status.words.autoland_stage = 8;
    status.Frame(51000);
    EXPECT_EQ(status.state.land3_status.box, StatusBox::kNone);
}

TEST(ArmedModes, RollCaptions) {
    struct Case {
        const char* what;
        double hdg, app, toga, fd, gnd, nav;
        int32_t lnav, autoland, stage;
        double picture;
    };
    // Picture 0 is LOC, 1 is LNAV, 2 is ROLL OUT and -1 is none. Neighbouring rows often differ in
    // one input: the heading mode alone turns the LNAV row on the ground into nothing. The last
    // row shows that LNAV by itself, without TO/GA or the ground conditions, draws no caption.
    const Case cases[] = {
        {"heading mode with APP armed: LOC", 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},
        {"LNAV during TO/GA", 0, 0, 1, 0, 0, 0, 1, 0, 0, 1},
        {"LNAV armed on the ground", 0, 0, 0, 1, 1, 0, 1, 0, 0, 1},
        {"on the ground with the heading mode: nothing", 1, 0, 0, 1, 1, 0, 1, 0, 0, -1},
        {"on the ground without LNAV: nothing", 0, 0, 0, 1, 1, 0, 0, 0, 0, -1},
        {"ROLL OUT during the autoland", 0, 1, 0, 0, 0, 0, 0, 1, 6, 2},
        {"ROLL OUT gone at stage 7", 0, 1, 0, 0, 0, 0, 0, 1, 7, -1},
        {"nothing", 0, 0, 0, 0, 0, 0, 1, 0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Words and inputs are built anew for each case, so a row's result cannot depend on the
        // rows before it.
        AnnunciationWords words;
        words.lnav_mode = c.lnav;
        words.autoland_active = c.autoland;
        words.autoland_stage = c.stage;
        AnnunciationInputs in;
        in.heading_mode = c.hdg;
        in.approach_mode = c.app;
        in.takeoff_go_around = c.toga;
        in.flight_director_switch = c.fd;
        in.on_ground = c.gnd;
        in.nav_mode = c.nav;
        EXPECT_EQ(ArmedRollPicture(words, in), c.picture);
    }
}

TEST(ArmedModes, PitchCaptions) {
    struct Case {
        const char* what;
        double alt, app, toga, fd, gnd, vs;
        int32_t loc, vnav, autoland, stage;
        double picture;
    };
    // Picture 0 is GS, 1 is VNAV, 2 is the flare and -1 is none. On the ground a selected vertical
    // speed of 500 is all that separates the hidden row from the VNAV row above it. The flare
    // caption goes at stage 5, while ROLL OUT in the roll table is still drawn at 6.
    const Case cases[] = {
        {"ALT with APP armed: GS", 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"ALT with LOC engaged: no GS", 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, -1},
        {"VNAV during TO/GA", 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 1},
        {"VNAV armed on the ground", 0, 0, 0, 1, 1, 0, 0, 1, 0, 0, 1},
        {"on the ground with a V/S: nothing", 0, 0, 0, 1, 1, 500, 0, 1, 0, 0, -1},
        {"on the ground without VNAV: nothing", 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, -1},
        {"flare armed during the autoland", 0, 1, 0, 0, 0, 0, 0, 0, 1, 4, 2},
        {"flare gone at stage 5", 0, 1, 0, 0, 0, 0, 0, 0, 1, 5, -1},
        {"nothing", 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AnnunciationWords words;
        words.loc_engaged = c.loc;
        words.vnav_engaged = c.vnav;
        words.autoland_active = c.autoland;
        words.autoland_stage = c.stage;
        AnnunciationInputs in;
        in.altitude_hold = c.alt;
        in.approach_mode = c.app;
        in.takeoff_go_around = c.toga;
        in.flight_director_switch = c.fd;
        in.on_ground = c.gnd;
        in.selected_vertical_speed = c.vs;
        EXPECT_EQ(ArmedPitchPicture(words, in), c.picture);
    }
}

}  // namespace
