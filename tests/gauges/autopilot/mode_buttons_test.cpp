/*
 * Presses the autopilot panel's buttons and checks both results of a push: the mode words it
 * leaves behind and the simulator events it sends, in order. A test sets up a PanelState, calls a
 * push function with the words that function works on, then compares the words and the recorded
 * list. Mode words persist between pushes, so the same button pressed again takes another branch.
 * The VNAV, FLCH, V/S and speed knob pushes take no event sink and change words only; lnav_pending
 * and vnav_schedule_active carry unfinished work over to ModeStep, which runs per frame.
 */
#include "gauges/autopilot/mode_buttons.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gauges/autopilot/panel_mode_words.h"
#include "state/panel_state.h"
#include "tests/support/recording_sinks.h"

namespace {

// The words the LNAV button reads, from a panel state as the gauge hands them over.
LnavPushWords LnavWords(const PanelState& panel) {
    // nav_hold_light_value is the word LnavLightPicture stores when it draws the LNAV light, so
    // the button learns the state of the nav hold from the light.
    return {panel.radio_altitude, panel.nav_hold_light_value, panel.efis_mode_sel};
}

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Event ids are written out as literals here, so a push that sends a different number fails even
// if its name still matches.
constexpr uint32_t kNavHoldOn = 0x10113;
constexpr uint32_t kNavHoldOff = 0x1011b;
// Flips the navigation source rather than setting it, so LnavPush must look at nav_source_flag
// first and send this only when the source is the wrong one.
constexpr uint32_t kNavSourceSwitch = 0x10347;
constexpr uint32_t kHeadingHoldOn = 0x1010f;
constexpr uint32_t kHeadingHoldOff = 0x10117;
constexpr uint32_t kSetHeading = 0x101fa;
constexpr uint32_t kAltitudeHoldOn = 0x10110;
constexpr uint32_t kAltitudeHoldOff = 0x10118;
constexpr uint32_t kSetAltitude = 0x1024c;
constexpr uint32_t kLocOn = 0x1010d;
constexpr uint32_t kLocOff = 0x10115;
constexpr uint32_t kAppOn = 0x1010e;
constexpr uint32_t kAppOff = 0x10116;

// GoogleTest builds a new fixture for each TEST_F, so the members start at their defaults in every
// test. Inside one test they persist, and a later push starts from the words the earlier one left.
class ModeButtons : public ::testing::Test {
protected:
    PanelState panel;
    ModeState modes;
    ModeButtonInputs inputs;
    // Collects events in the order sent until a test clears the list; without a clear, the list
    // compared covers several pushes.
    RecordedEvents events;
};

// One row of the LNAV table: the state before the push, then the words, pending flag and events
// expected after it.
struct LnavCase {
    const char* name;
    int32_t lnav_mode;
    // The boundary is 400 ft: 399 is treated as low, while exactly 400 already counts as high.
    double radio_altitude;
    // 2 is MAP, 1 is VOR and 0 is APP, as the row names tell. MAP wants nav_source_flag set, the
    // other two want it clear.
    int32_t efis_mode;
    double nav_source_flag;
    double nav_hold;
    // Switching on gives 1 from MAP and 2 from VOR or APP; switching off gives 0 from either.
    int32_t lnav_mode_after;
    // Set only when LNAV is switched on below 400 ft, where the nav hold must wait for ModeStep to
    // engage it.
    int32_t pending_after;
    std::vector<SentEvent> sent;
};

// Switching on corrects the source if it does not fit the EFIS mode, then engages the nav hold at
// 400 ft or above, or releases it below if it is on. Switching off flips the source back if the
// flag is set. The release then depends on height: below 400 ft it goes out only if the hold is
// on, at or above it goes out even with the hold word at 0, as in the last two rows.
TEST_F(ModeButtons, LnavPushFollowsItsTable) {
    const LnavCase cases[] = {
        {"on, low, MAP, flag clear", 0, 100, 2, 0, 1, 1, 1, {{kNavSourceSwitch, 1}, {kNavHoldOff, 1}}},
        {"on, low, MAP, flag set", 0, 100, 2, 1, 0, 1, 1, {}},
        {"on, low, VOR, flag set", 0, 100, 1, 1, 1, 2, 1, {{kNavSourceSwitch, 1}, {kNavHoldOff, 1}}},
        {"on, low, APP, flag clear", 0, 100, 0, 0, 0, 2, 1, {}},
        {"on, high, MAP, flag clear", 0, 400, 2, 0, 0, 1, 0, {{kNavSourceSwitch, 1}, {kNavHoldOn, 1}}},
        {"on, high, MAP, flag set", 0, 5000, 2, 1, 0, 1, 0, {{kNavHoldOn, 1}}},
        {"on, high, VOR, flag set", 0, 5000, 1, 1, 0, 2, 0, {{kNavSourceSwitch, 1}, {kNavHoldOn, 1}}},
        {"on, high, VOR, flag clear", 0, 5000, 1, 0, 0, 2, 0, {{kNavHoldOn, 1}}},
        {"off, low, flag set, hold on", 1, 399, 2, 1, 1, 0, 0, {{kNavSourceSwitch, 1}, {kNavHoldOff, 1}}},
        {"off, low, flag clear, hold off", 2, 399, 2, 0, 0, 0, 0, {}},
        {"off, high, flag set", 1, 400, 2, 1, 0, 0, 0, {{kNavSourceSwitch, 1}, {kNavHoldOff, 1}}},
        {"off, high, flag clear", 2, 8000, 1, 0, 0, 0, 0, {{kNavHoldOff, 1}}},
    };
    for (const LnavCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets its own state instead of the fixture's, so nothing carries over from the
        // row before.
        PanelState p;
        ModeState m;
        RecordedEvents sent;
        p.lnav_mode = c.lnav_mode;
        // Rows that start with LNAV on below 400 ft also start with the pending flag set, the
        // state an earlier push would have left. Their expected 0 then shows that switching off
        // cancels the wait.
        m.lnav_pending = c.lnav_mode != 0 && c.radio_altitude < 400 ? 1 : 0;
        p.radio_altitude = c.radio_altitude;
        p.efis_mode_sel = c.efis_mode;
        p.nav_hold_light_value = c.nav_hold;
        ModeButtonInputs in;
        in.nav_source_flag = c.nav_source_flag;
        LnavPush(p.lnav_mode, m, LnavWords(p), in, sent);
        EXPECT_EQ(p.lnav_mode, c.lnav_mode_after);
        EXPECT_EQ(m.lnav_pending, c.pending_after);
        // Compares the whole list, so an extra event or a swapped order fails too: the source
        // switch must come before the nav hold event.
        EXPECT_EQ(sent.sent, c.sent);
    }
}

TEST_F(ModeButtons, LnavPressedTwiceBelow400FtIsOnThenOffWithNothingPending) {
    panel.radio_altitude = 50;
    LnavPush(panel.lnav_mode, modes, LnavWords(panel), inputs, events);
    EXPECT_EQ(panel.lnav_mode, 1);
    EXPECT_EQ(modes.lnav_pending, 1);
    LnavPush(panel.lnav_mode, modes, LnavWords(panel), inputs, events);
    EXPECT_EQ(panel.lnav_mode, 0);
    EXPECT_EQ(modes.lnav_pending, 0);
}

// Exactly 400 ft is enough for the push to command the speed, although the take-over in ModeStep
// needs more than 400. Clearing vnav_schedule_active makes ModeStep run that take-over again even
// if a schedule was already flying.
TEST_F(ModeButtons, VnavPushInTheAirCommandsTheSpeedAndRestartsTheTakeOver) {
    panel.radio_altitude = 400;
    modes.vnav_schedule_active = 1;
    panel.flch_engaged = 1;
    panel.alt_hold_engaged = 1;
    panel.vs_engaged = 1;
    VnavPush(VerticalModes(panel), modes, panel.radio_altitude);
    EXPECT_EQ(panel.vnav_engaged, 1);
    EXPECT_EQ(panel.vnav_speed, 1);
    EXPECT_EQ(modes.vnav_schedule_active, 0);
    EXPECT_EQ(panel.flch_engaged, 0);
    EXPECT_EQ(panel.alt_hold_engaged, 0);
    EXPECT_EQ(panel.vs_engaged, 0);
    // The second push finds VNAV engaged and drops vnav_speed together with it, so no speed
    // command outlives the mode.
    VnavPush(VerticalModes(panel), modes, panel.radio_altitude);
    EXPECT_EQ(panel.vnav_engaged, 0);
    EXPECT_EQ(panel.vnav_speed, 0);
}

TEST_F(ModeButtons, FlchEngagesOnlyAbove1000Ft) {
    // The limit is strict: 1000 ft leaves FLCH off, 1000.5 ft lets it engage.
    panel.radio_altitude = 1000;
    FlchPush(VerticalModes(panel), panel.radio_altitude);
    EXPECT_EQ(panel.flch_engaged, 0);

    panel.radio_altitude = 1000.5;
    panel.vnav_engaged = 1;
    panel.vnav_speed = 1;
    panel.alt_hold_engaged = 1;
    panel.vs_engaged = 1;
    FlchPush(VerticalModes(panel), panel.radio_altitude);
    EXPECT_EQ(panel.flch_engaged, 1);
    EXPECT_EQ(panel.vnav_engaged, 0);
    EXPECT_EQ(panel.vnav_speed, 0);
    EXPECT_EQ(panel.alt_hold_engaged, 0);
    EXPECT_EQ(panel.vs_engaged, 0);

    FlchPush(VerticalModes(panel), panel.radio_altitude);
    EXPECT_EQ(panel.flch_engaged, 0);
}

// The height limit guards engaging only. Were it tested before the on/off state, FLCH could not be
// switched off at 900 ft.
TEST_F(ModeButtons, FlchPushedAgainAt1000FtOrLowerEndsIt) {
    panel.flch_engaged = 1;
    panel.radio_altitude = 900;
    FlchPush(VerticalModes(panel), panel.radio_altitude);
    EXPECT_EQ(panel.flch_engaged, 0);
}

// With VNAV off the push is ignored, so vnav_speed cannot become 1 without its mode.
TEST_F(ModeButtons, SpeedKnobPushTogglesVnavSpeedOnlyWithVnav) {
    SpeedKnobPush(panel.vnav_speed, panel.vnav_engaged);
    EXPECT_EQ(panel.vnav_speed, 0);
    panel.vnav_engaged = 1;
    SpeedKnobPush(panel.vnav_speed, panel.vnav_engaged);
    EXPECT_EQ(panel.vnav_speed, 1);
    SpeedKnobPush(panel.vnav_speed, panel.vnav_engaged);
    EXPECT_EQ(panel.vnav_speed, 0);
}

TEST_F(ModeButtons, VsPushActsOnlyOutOfVnavOrFlch) {
    // Neither VNAV nor FLCH is engaged, so this push has nothing to leave and changes no word.
    VsPush(VerticalModes(panel));
    EXPECT_EQ(panel.vs_engaged, 0);
    panel.flch_engaged = 1;
    panel.alt_hold_engaged = 1;
    VsPush(VerticalModes(panel));
    EXPECT_EQ(panel.vs_engaged, 1);
    EXPECT_EQ(panel.flch_engaged, 0);
    EXPECT_EQ(panel.alt_hold_engaged, 0);
}

// The simulator's heading hold flies both HDG SEL and HDG HOLD; they differ in the heading it is
// given. From neither mode the push sends the target and then the hold, from HDG SEL it releases
// the hold, and from HDG HOLD it sends only the new target because the hold is already on.
TEST_F(ModeButtons, HdgSelPushCyclesThroughItsCases) {
    panel.mcp_heading = 270;
    panel.lnav_mode = 1;
    HdgSelPush(HeadingModes(panel), panel.mcp_heading, events);
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{kSetHeading, 270}, SentEvent{kHeadingHoldOn, 1}));
    EXPECT_EQ(panel.hdg_sel_engaged, 1);
    EXPECT_EQ(panel.lnav_mode, 0);

    events.sent.clear();
    HdgSelPush(HeadingModes(panel), panel.mcp_heading, events);
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{kHeadingHoldOff, 1}));
    EXPECT_EQ(panel.hdg_sel_engaged, 0);

    // hdg_hold_engaged is set by hand to start the third case; hdg_sel_engaged is already 0 from
    // the push before.
    events.sent.clear();
    panel.hdg_hold_engaged = 1;
    HdgSelPush(HeadingModes(panel), panel.mcp_heading, events);
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{kSetHeading, 270}));
    EXPECT_EQ(panel.hdg_hold_engaged, 0);
    EXPECT_EQ(panel.hdg_sel_engaged, 1);
}

TEST_F(ModeButtons, HdgHoldPushHoldsThePresentHeading) {
    panel.mcp_heading = 270;
    inputs.present_heading_deg = 93.7;
    HdgHoldPush(HeadingModes(panel), panel.mcp_heading, inputs, events);
    // The fraction is cut off, not rounded: 93.7 degrees is sent as 93.
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{kHeadingHoldOn, 1}, SentEvent{kSetHeading, 93}));
    EXPECT_EQ(panel.hdg_hold_engaged, 1);

    events.sent.clear();
    HdgHoldPush(HeadingModes(panel), panel.mcp_heading, inputs, events);
    // Leaving the hold also sends the window's 270 back as the heading target, replacing the 93
    // that was held.
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{kHeadingHoldOff, 1}, SentEvent{kSetHeading, 270}));
    EXPECT_EQ(panel.hdg_hold_engaged, 0);

    events.sent.clear();
    panel.hdg_sel_engaged = 1;
    panel.lnav_mode = 2;
    HdgHoldPush(HeadingModes(panel), panel.mcp_heading, inputs, events);
    // Coming from HDG SEL, no hold event is needed: replacing the target 270 with 93 is the whole
    // change.
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{kSetHeading, 93}));
    EXPECT_EQ(panel.hdg_sel_engaged, 0);
    EXPECT_EQ(panel.hdg_hold_engaged, 1);
    EXPECT_EQ(panel.lnav_mode, 0);
}

// The four parts run on from one another: the first push sets vs_engaged, the second clears it,
// and the third sets it again for the VNAV case.
TEST_F(ModeButtons, AltKnobPushFollowsItsTable) {
    panel.mcp_altitude = 8000;
    AltKnobPush(VerticalModes(panel), panel.mcp_altitude, events);  // V/S off, ALT HOLD off
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{kSetAltitude, 8000}, SentEvent{kAltitudeHoldOn, 1}));
    EXPECT_EQ(panel.vs_engaged, 1);

    events.sent.clear();
    AltKnobPush(VerticalModes(panel), panel.mcp_altitude, events);  // V/S on
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{kAltitudeHoldOff, 1}));
    EXPECT_EQ(panel.vs_engaged, 0);

    events.sent.clear();
    panel.alt_hold_engaged = 1;
    AltKnobPush(VerticalModes(panel), panel.mcp_altitude, events);  // V/S off, ALT HOLD on
    // The target goes first, then the hold is released and engaged again, ending with the hold on
    // and ALT HOLD handed over to V/S.
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{kSetAltitude, 8000}, SentEvent{kAltitudeHoldOff, 1},
                                         SentEvent{kAltitudeHoldOn, 1}));
    EXPECT_EQ(panel.alt_hold_engaged, 0);
    EXPECT_EQ(panel.vs_engaged, 1);

    events.sent.clear();
    panel.vnav_engaged = 1;
    panel.alt_hold_engaged = 1;
    AltKnobPush(VerticalModes(panel), panel.mcp_altitude, events);  // VNAV: only the new target
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{kSetAltitude, 8000}));
    EXPECT_EQ(panel.alt_hold_engaged, 0);
    // vs_engaged was still 1 from the push above, so this 0 shows that a push under VNAV clears
    // V/S as well as ALT HOLD.
    EXPECT_EQ(panel.vs_engaged, 0);
    EXPECT_EQ(panel.vnav_engaged, 1);
}

TEST_F(ModeButtons, AltHoldPushFollowsItsTable) {
    panel.mcp_altitude = 8000;
    inputs.present_altitude_ft = 6543.9;
    AltHoldPush(VerticalModes(panel), panel.mcp_altitude, inputs, events);  // ALT HOLD off, V/S off
    // The present altitude is cut to whole feet, 6543.9 to 6543, and becomes the target in place
    // of the selected 8000.
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{kAltitudeHoldOn, 1}, SentEvent{kSetAltitude, 6543}));
    EXPECT_EQ(panel.alt_hold_engaged, 1);

    events.sent.clear();
    AltHoldPush(VerticalModes(panel), panel.mcp_altitude, inputs, events);  // ALT HOLD on
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{kAltitudeHoldOff, 1}, SentEvent{kSetAltitude, 8000}));
    EXPECT_EQ(panel.alt_hold_engaged, 0);

    events.sent.clear();
    panel.vs_engaged = 1;
    AltHoldPush(VerticalModes(panel), panel.mcp_altitude, inputs, events);  // ALT HOLD off, V/S on
    // Under V/S the altitude hold is expected to be on already, so only its target moves to the
    // present altitude.
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{kSetAltitude, 6543}));
    EXPECT_EQ(panel.vs_engaged, 0);
    EXPECT_EQ(panel.alt_hold_engaged, 1);

    // ALT HOLD is cleared by hand because the push above engaged it; left at 1, this push would
    // take the switch-off branch.
    events.sent.clear();
    panel.alt_hold_engaged = 0;
    panel.flch_engaged = 1;
    panel.vnav_engaged = 1;
    AltHoldPush(VerticalModes(panel), panel.mcp_altitude, inputs, events);  // VNAV or FLCH
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{kSetAltitude, 6543}));
    EXPECT_EQ(panel.vnav_engaged, 0);
    EXPECT_EQ(panel.flch_engaged, 0);
    EXPECT_EQ(panel.alt_hold_engaged, 1);
}

// LOC lives in the panel state and APP in ModeState, so each push needs both to find out whether
// the other is on. The mode being left is released before the new one is engaged, and pushing a
// mode that is on by itself only releases it.
TEST_F(ModeButtons, LocAndAppTakeOverFromEachOther) {
    panel.lnav_mode = 1;
    LocPush(panel.loc_engaged, panel.lnav_mode, modes, events);
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{kLocOn, 1}));
    EXPECT_EQ(panel.loc_engaged, 1);
    EXPECT_EQ(panel.lnav_mode, 0);

    events.sent.clear();
    AppPush(panel.loc_engaged, panel.lnav_mode, modes, events);
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{kLocOff, 1}, SentEvent{kAppOn, 1}));
    EXPECT_EQ(panel.loc_engaged, 0);
    EXPECT_EQ(modes.app_engaged, 1);

    events.sent.clear();
    LocPush(panel.loc_engaged, panel.lnav_mode, modes, events);
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{kAppOff, 1}, SentEvent{kLocOn, 1}));
    EXPECT_EQ(modes.app_engaged, 0);

    events.sent.clear();
    LocPush(panel.loc_engaged, panel.lnav_mode, modes, events);
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{kLocOff, 1}));
    EXPECT_EQ(panel.loc_engaged, 0);

    events.sent.clear();
    // Two pushes without a clear between them: the list must hold APP on followed by APP off.
    AppPush(panel.loc_engaged, panel.lnav_mode, modes, events);
    AppPush(panel.loc_engaged, panel.lnav_mode, modes, events);
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{kAppOn, 1}, SentEvent{kAppOff, 1}));
    EXPECT_EQ(modes.app_engaged, 0);
}

// With both engaged neither push picks a branch: no event goes out and even LNAV, which LocPush
// otherwise ends, stays selected.
TEST_F(ModeButtons, LocPushWithBothOnChangesNothing) {
    panel.loc_engaged = 1;
    modes.app_engaged = 1;
    panel.lnav_mode = 1;
    LocPush(panel.loc_engaged, panel.lnav_mode, modes, events);
    AppPush(panel.loc_engaged, panel.lnav_mode, modes, events);
    EXPECT_THAT(events.sent, IsEmpty());
    EXPECT_EQ(panel.lnav_mode, 1);
}

}  // namespace
