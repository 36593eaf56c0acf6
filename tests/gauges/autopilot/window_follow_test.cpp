// The HDG and ALTITUDE windows follow the simulator's autopilot targets except while a hold or a
// VNAV/FLCH path owns them, and V/S and ALT HOLD end once the simulator lets go of its altitude hold.
#include "gauges/autopilot/window_follow.h"

#include <gtest/gtest.h>

#include "gauges/autopilot/panel_mode_words.h"
#include "state/panel_state.h"

namespace {

TEST(HeadingWindowFollow, FollowsTheSelectedHeadingUnlessHdgHoldKeepsTheCrewsOwn) {
    struct Case {
        int32_t hdg_hold_engaged;
        double expected_heading;
    };
    for (const Case& c : {Case{0, 135}, Case{1, 270}}) {
        SCOPED_TRACE(testing::Message() << "HDG HOLD word " << c.hdg_hold_engaged);
        PanelState panel;
        panel.mcp_heading = 270;
        panel.hdg_hold_engaged = c.hdg_hold_engaged;
        WindowFollowInputs inputs;
        inputs.selected_heading_deg = 135;
        HeadingWindowFollow(panel.mcp_heading, panel.hdg_hold_engaged, inputs);
        EXPECT_EQ(panel.mcp_heading, c.expected_heading);
    }
}

TEST(AltitudeWindowFollow, FollowsTheTargetUnlessAltHoldVnavOrFlchOwnTheWindow) {
    struct Case {
        const char* name;
        int32_t alt_hold, vnav, flch;
        double expected_altitude;
    };
    const Case cases[] = {
        {"nothing engaged", 0, 0, 0, 12000},
        {"ALT HOLD", 1, 0, 0, 8000},
        {"VNAV", 0, 1, 0, 8000},
        {"FLCH", 0, 0, 1, 8000},
        {"VNAV and FLCH", 0, 1, 1, 8000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PanelState panel;
        panel.mcp_altitude = 8000;
        panel.alt_hold_engaged = c.alt_hold;
        panel.vnav_engaged = c.vnav;
        panel.flch_engaged = c.flch;
        WindowFollowInputs inputs;
        inputs.target_altitude_ft = 12000;
        inputs.altitude_hold = 1;  // the simulator still holds: no mode ends
        AltitudeWindowFollow(panel.mcp_altitude, VerticalModes(panel), inputs);
        EXPECT_EQ(panel.mcp_altitude, c.expected_altitude);
        EXPECT_EQ(panel.alt_hold_engaged, c.alt_hold);
        EXPECT_EQ(panel.vnav_engaged, c.vnav);
        EXPECT_EQ(panel.flch_engaged, c.flch);
    }
}

TEST(AltitudeWindowFollow, VsAndAltHoldEndWhenTheSimulatorReleasesItsAltitudeHold) {
    struct Case {
        double altitude_hold;
        int32_t vs_before, alt_hold_before;
        int32_t vs_after, alt_hold_after;
    };
    const Case cases[] = {
        {0, 1, 0, 0, 0},                   // released: V/S ends
        {0, 0, 1, 0, 0},                   // released: ALT HOLD ends
        {0, 1, 1, 0, 0}, {1, 1, 0, 1, 0},  // still holding: V/S stays
        {1, 0, 1, 0, 1},                   // still holding: ALT HOLD stays
        {5, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "altitude hold " << c.altitude_hold << ", V/S " << c.vs_before
                                        << ", ALT HOLD " << c.alt_hold_before);
        PanelState panel;
        panel.vs_engaged = c.vs_before;
        panel.alt_hold_engaged = c.alt_hold_before;
        WindowFollowInputs inputs;
        inputs.altitude_hold = c.altitude_hold;
        AltitudeWindowFollow(panel.mcp_altitude, VerticalModes(panel), inputs);
        EXPECT_EQ(panel.vs_engaged, c.vs_after);
        EXPECT_EQ(panel.alt_hold_engaged, c.alt_hold_after);
    }
}

}  // namespace
