/*
 * Checks which picture each autopilot light and flight director switch shows for given mode words
 * and simulator values; for a light, 1 is lit and -1 dark. Several of these functions do more than
 * choose a picture. The LNAV light and the switches store the value they are given in the panel
 * state, and the ALT HOLD light can end FLCH, so drawing them is part of the mode logic and the
 * order of calls matters.
 */
#include "gauges/autopilot/mode_lights.h"

#include <gtest/gtest.h>

#include "gauges/autopilot/flight_director_switches.h"
#include "state/panel_state.h"

namespace {

// The ALT HOLD light on a panel state's words, as the gauge binds them.
double AltHoldLight(PanelState& panel, ModeLightState& state, double altitude_hold) {
    const AltHoldLightWords words{panel.alt_hold_engaged, panel.vnav_engaged, panel.mcp_vs};
    // flch_engaged is passed apart from the other words because this call may clear it; state
    // remembers between calls whether a climb was seen.
    return AltHoldLightPicture(panel.flch_engaged, state, words, altitude_hold);
}

// Below 400 ft the nav hold is still waiting, so the light follows the selection: mode 1 at 399 ft
// is lit with the hold off. From 400 ft the hold alone decides, so mode 1 with no hold is dark and
// mode 0 with the hold on is lit.
TEST(LnavLight, ShowsTheSelectionBelow400FtAndTheNavHoldAbove) {
    struct Case {
        int32_t lnav_mode;
        double radio_altitude;
        double nav_hold;
        double picture;
    };
    const Case cases[] = {
        {1, 399, 0, 1}, {0, 399, 1, -1}, {2, 100, 0, 1}, {1, 400, 0, -1}, {0, 400, 1, 1}, {1, 5000, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lnav_mode << " at " << c.radio_altitude << " hold " << c.nav_hold);
        PanelState panel;
        panel.lnav_mode = c.lnav_mode;
        panel.radio_altitude = c.radio_altitude;
        EXPECT_EQ(LnavLightPicture(panel.nav_hold_light_value, {panel.lnav_mode, panel.radio_altitude}, c.nav_hold),
                  c.picture);
        // The hold is stored whichever source the light used, which matters because LnavPush reads
        // this word, below 400 ft too.
        EXPECT_EQ(panel.nav_hold_light_value, c.nav_hold);
    }
}

TEST(ModeLights, FollowTheirModeWords) {
    PanelState panel;
    EXPECT_EQ(VnavLightPicture(panel.vnav_engaged), -1);
    EXPECT_EQ(FlchLightPicture(panel.flch_engaged), -1);
    EXPECT_EQ(HdgHoldLightPicture(panel.hdg_hold_engaged), -1);
    EXPECT_EQ(LocLightPicture(panel.loc_engaged), -1);
    panel.vnav_engaged = 1;
    panel.flch_engaged = 1;
    panel.hdg_hold_engaged = 1;
    panel.loc_engaged = 1;
    EXPECT_EQ(VnavLightPicture(panel.vnav_engaged), 1);
    EXPECT_EQ(FlchLightPicture(panel.flch_engaged), 1);
    EXPECT_EQ(HdgHoldLightPicture(panel.hdg_hold_engaged), 1);
    EXPECT_EQ(LocLightPicture(panel.loc_engaged), 1);
}

// LOC wins over the approach hold: with loc_engaged set the APP light is dark even while the hold
// is on.
TEST(AppLight, ShowsTheApproachHoldUnlessLocIsEngaged) {
    PanelState panel;
    EXPECT_EQ(AppLightPicture(panel.loc_engaged, 1), 1);
    EXPECT_EQ(AppLightPicture(panel.loc_engaged, 0), -1);
    panel.loc_engaged = 1;
    EXPECT_EQ(AppLightPicture(panel.loc_engaged, 1), -1);
}

// The sign of the rate does not matter, only that it is not zero, so a descent of -500 lights it.
// VNAV and FLCH each darken it on their own.
TEST(VsLight, NeedsARateAndTheAltitudeHoldOutsideVnavAndFlch) {
    PanelState panel;
    EXPECT_EQ(VsLightPicture(panel.vnav_engaged, panel.flch_engaged, -500, 1), 1);
    EXPECT_EQ(VsLightPicture(panel.vnav_engaged, panel.flch_engaged, 0, 1), -1);
    EXPECT_EQ(VsLightPicture(panel.vnav_engaged, panel.flch_engaged, -500, 0), -1);
    panel.vnav_engaged = 1;
    EXPECT_EQ(VsLightPicture(panel.vnav_engaged, panel.flch_engaged, -500, 1), -1);
    panel.vnav_engaged = 0;
    panel.flch_engaged = 1;
    EXPECT_EQ(VsLightPicture(panel.vnav_engaged, panel.flch_engaged, -500, 1), -1);
}

TEST(AtLight, ShowsEitherHoldOrTheAutothrottle) {
    EXPECT_EQ(AtLightPicture(0, 0), -1);
    EXPECT_EQ(AtLightPicture(1, 0), 1);
    EXPECT_EQ(AtLightPicture(0, 1), 1);
}

// alt_hold_engaged lights it by itself, even with a rate of 500 in the window and the simulator's
// hold off. Without it the light needs the altitude hold on, a rate of 0, and neither VNAV nor
// FLCH.
TEST(AltHoldLight, ShowsAltHoldOrALevelAltitudeHold) {
    PanelState panel;
    ModeLightState state;
    EXPECT_EQ(AltHoldLight(panel, state, 1), 1);  // V/S window 0, altitude hold on
    EXPECT_EQ(AltHoldLight(panel, state, 0), -1);
    panel.mcp_vs = 500;
    EXPECT_EQ(AltHoldLight(panel, state, 1), -1);
    panel.alt_hold_engaged = 1;
    EXPECT_EQ(AltHoldLight(panel, state, 0), 1);
    panel.alt_hold_engaged = 0;
    panel.mcp_vs = 0;
    panel.vnav_engaged = 1;
    EXPECT_EQ(AltHoldLight(panel, state, 1), -1);
}

// A rate of 0 means two things under FLCH: not yet climbing, or levelled off. flch_climb_seen
// tells them apart: it is set once a rate shows, here 1800, and only then does 0 end FLCH. Without
// it FLCH would drop out in the frame it was engaged level.
TEST(AltHoldLight, FlchEndsAtLevelOffAfterHavingClimbed) {
    PanelState panel;
    ModeLightState state;
    panel.flch_engaged = 1;
    panel.mcp_vs = 0;  // engaged level: not yet a level-off
    EXPECT_EQ(AltHoldLight(panel, state, 1), -1);
    EXPECT_EQ(panel.flch_engaged, 1);

    panel.mcp_vs = 1800;
    AltHoldLight(panel, state, 1);
    EXPECT_EQ(state.flch_climb_seen, 1);
    EXPECT_EQ(panel.flch_engaged, 1);

    panel.mcp_vs = 0;                             // the simulator levelled off
    EXPECT_EQ(AltHoldLight(panel, state, 1), 1);  // decided with FLCH already ended
    EXPECT_EQ(panel.flch_engaged, 0);
    // The flag is cleared along with the mode, so the next FLCH must show a rate again before a 0
    // can end it.
    EXPECT_EQ(state.flch_climb_seen, 0);
}

// The picture number is the switch position, 0 or 1, and -1 means the other artwork is in use.
// Position 0 therefore still draws a picture and must not be confused with -1.
TEST(FdSwitches, ShowTheirPositionByDayOrNightAndKeepIt) {
    PanelState panel;
    EXPECT_EQ(FdSwitchDayPicture(panel.fd_switch_value, panel.night_artwork, 1), 1);
    EXPECT_EQ(FdSwitchNightPicture(panel.fd_switch_value, panel.night_artwork, 1), -1);
    EXPECT_EQ(panel.fd_switch_value, 1);
    panel.night_artwork = 1;
    EXPECT_EQ(FdSwitchDayPicture(panel.fd_switch_value, panel.night_artwork, 0), -1);
    // The position is stored even by the call that draws nothing: the day picture returned -1 at
    // night, yet the word went from 1 to 0.
    EXPECT_EQ(panel.fd_switch_value, 0);
    EXPECT_EQ(FdSwitchNightPicture(panel.fd_switch_value, panel.night_artwork, 0), 0);
}

}  // namespace
