/*
 * Checks what the autopilot panel's number windows show for given panel words and simulator
 * values. A test sets words in a PanelState, passes them to a window rule and compares the text,
 * cut to the window's length by Shown, with the expected characters. The rule's result is compared
 * apart from the text, because the two differ where a window is blank or shows the selected
 * altitude instead of the target. Absurd inputs, such as a huge number or not-a-number, must still
 * give text that fits.
 */
#include "gauges/autopilot/number_windows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "module/element_text.h"
#include "state/panel_state.h"

namespace {

// A panel state's words as the gauge binds them to the window rules.
VerticalPathWords VerticalPath(const PanelState& panel) {
    // Filled by position in the order altitude hold, VNAV, FLCH. All three are int32_t words, so a
    // swapped pair would still compile.
    return {panel.alt_hold_engaged, panel.vnav_engaged, panel.flch_engaged};
}
HeadingWindowWords HeadingWords(const PanelState& panel) { return {panel.hdg_hold_engaged, panel.mcp_heading}; }

// What the window shows: the rule's text written into a buffer of the window's length plus one.
std::string Shown(const WindowText& text, uint32_t maximum_length) {
    // The 32 bytes bound what may be asked for: maximum_length + 1, which counts the terminating
    // zero, must not pass 32. The five-character V/S window needs 6.
    char buffer[32] = {};
    WriteBoundedText(buffer, maximum_length + 1, text.format, text.number);
    return buffer;
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(SpeedWindow, ShowsIasMachOrBlank) {
    PanelState panel;
    SpeedModeState ias;
    SpeedModeState mach;
    mach.mcp_speed_mach = 1;
    EXPECT_EQ(Shown(SpeedWindowText(panel.vnav_speed, ias, 0.785, 250), kSpeedWindowLength), "250");
    // 99.9 is cut to 99, not rounded to 100, and padded to three digits.
    EXPECT_EQ(Shown(SpeedWindowText(panel.vnav_speed, ias, 0.785, 99.9), kSpeedWindowLength), "099");
    // 0.785 x 100 = 78.5, truncated to 78.
    EXPECT_EQ(Shown(SpeedWindowText(panel.vnav_speed, mach, 0.785, 250), kSpeedWindowLength), ".78");
    // 0.05 x 100 = 5 is padded to two digits, since .5 would read as Mach 0.50.
    EXPECT_EQ(Shown(SpeedWindowText(panel.vnav_speed, mach, 0.05, 250), kSpeedWindowLength), ".05");
    panel.vnav_speed = 1;
    // Blank means three spaces, one for each position of the window, not an empty string.
    EXPECT_EQ(Shown(SpeedWindowText(panel.vnav_speed, mach, 0.785, 250), kSpeedWindowLength), "   ");
    EXPECT_EQ(Shown(SpeedWindowText(panel.vnav_speed, ias, 0.785, 250), kSpeedWindowLength), "   ");
}

TEST(SpeedWindow, ReturnsTheNumberItShowsAndMachDigitsWhenBlank) {
    PanelState panel;
    SpeedModeState mode;
    EXPECT_EQ(SpeedWindowText(panel.vnav_speed, mode, 0.5, 250).result, 250);
    mode.mcp_speed_mach = 1;
    EXPECT_EQ(SpeedWindowText(panel.vnav_speed, mode, 0.5, 250).result, 50);
    panel.vnav_speed = 1;
    // The mode is still Mach here, so the result stays 50 although the window is blank.
    EXPECT_EQ(SpeedWindowText(panel.vnav_speed, mode, 0.5, 250).result, 50);
}

TEST(SpeedWindow, AbsurdValuesStayWithinTheWindow) {
    PanelState panel;
    SpeedModeState mach;
    mach.mcp_speed_mach = 1;
    EXPECT_EQ(Shown(SpeedWindowText(panel.vnav_speed, mach, 123.45, 0), kSpeedWindowLength), ".12");
    // 1e12 does not fit a 32-bit integer; it is held at 2147483647, whose first three digits are
    // 214.
    EXPECT_EQ(Shown(SpeedWindowText(panel.vnav_speed, SpeedModeState{}, 0, 1e12), kSpeedWindowLength), "214");
    EXPECT_EQ(Shown(SpeedWindowText(panel.vnav_speed, SpeedModeState{}, 0, kNaN), kSpeedWindowLength), "000");
}

TEST(SpeedHolds, DecideIasOrMachWhileOneIsOn) {
    SpeedModeState mode;
    FollowSpeedHolds(mode, 0, 1);
    EXPECT_EQ(mode.mcp_speed_mach, 1);
    FollowSpeedHolds(mode, 0, 0);
    EXPECT_EQ(mode.mcp_speed_mach, 1);  // neither on: the switch's choice stands
    FollowSpeedHolds(mode, 1, 0);
    EXPECT_EQ(mode.mcp_speed_mach, 0);
    FollowSpeedHolds(mode, 1, 1);
    EXPECT_EQ(mode.mcp_speed_mach, 1);  // the Mach hold is looked at last
}

TEST(SpeedModeLabel, ShowsIasOrMachUnlessVnavCommandsTheSpeed) {
    PanelState panel;
    SpeedModeState mode;
    EXPECT_EQ(SpeedModeLabelPicture(panel.vnav_speed, mode), 0);
    mode.mcp_speed_mach = 1;
    EXPECT_EQ(SpeedModeLabelPicture(panel.vnav_speed, mode), 1);
    panel.vnav_speed = 1;
    EXPECT_EQ(SpeedModeLabelPicture(panel.vnav_speed, mode), -1);
}

TEST(HeadingWindow, ShowsTheSimulatorsHeadingOrTheHeldSelection) {
    PanelState panel;
    panel.mcp_heading = 45;
    EXPECT_EQ(Shown(HeadingWindowText(HeadingWords(panel), 5), kHeadingWindowLength), "005");
    // North reads 360, not 000, and the returned number follows the digits.
    EXPECT_EQ(Shown(HeadingWindowText(HeadingWords(panel), 0), kHeadingWindowLength), "360");
    EXPECT_EQ(HeadingWindowText(HeadingWords(panel), 0).result, 360);
    EXPECT_EQ(Shown(HeadingWindowText(HeadingWords(panel), 359.9), kHeadingWindowLength), "359");
    panel.hdg_hold_engaged = 1;
    EXPECT_EQ(Shown(HeadingWindowText(HeadingWords(panel), 5), kHeadingWindowLength), "045");
    EXPECT_EQ(HeadingWindowText(HeadingWords(panel), 5).result, 45);
    panel.mcp_heading = 0;
    EXPECT_EQ(Shown(HeadingWindowText(HeadingWords(panel), 5), kHeadingWindowLength), "360");
}

TEST(VsWindow, ShowsSignedRatesOrFiveBlanks) {
    struct Case {
        const char* name;
        double vs;
        int32_t vnav, flch, alt_hold;
        const char* shown;
    };
    // A rate is a sign and four digits with the fraction cut off: 50.9 gives +0050. Zero and
    // not-a-number are blank, not +0000. 1e15 is held at 2147483647 and then cut to +2147.
    const Case cases[] = {
        {"climb", 1200, 0, 0, 0, "+1200"},
        {"descent", -700, 0, 0, 0, "-0700"},
        {"descent 500", -500, 0, 0, 0, "-0500"},
        {"small climb", 50.9, 0, 0, 0, "+0050"},
        {"zero", 0, 0, 0, 0, "     "},
        {"ALT HOLD", 1200, 0, 0, 1, "     "},
        {"VNAV", -700, 1, 0, 0, "     "},
        {"FLCH", 1200, 0, 1, 0, "     "},
        // Absurd values are cut at the window's five characters.
        {"huge descent", -123456, 0, 0, 0, "-1234"},
        {"huge climb", 1e15, 0, 0, 0, "+2147"},
        {"not a number", kNaN, 0, 0, 0, "     "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PanelState panel;
        panel.vnav_engaged = c.vnav;
        panel.flch_engaged = c.flch;
        panel.alt_hold_engaged = c.alt_hold;
        EXPECT_EQ(Shown(VsWindowText(panel.mcp_vs, VerticalPath(panel), c.vs), kVsWindowLength), c.shown);
    }
}

TEST(VsWindow, KeepsItsValueForTheModeLogic) {
    PanelState panel;
    panel.alt_hold_engaged = 1;
    const WindowText text = VsWindowText(panel.mcp_vs, VerticalPath(panel), -700);
    // VsWindowText writes the rate into mcp_vs even while ALT HOLD blanks the window, so the panel
    // word is an output of the call.
    EXPECT_EQ(panel.mcp_vs, -700);
    EXPECT_EQ(text.result, -700);
}

TEST(AltitudeWindow, ShowsTheTargetOrTheSelectedAltitude) {
    PanelState panel;
    panel.mcp_altitude = 12000;
    EXPECT_EQ(Shown(AltitudeWindowText(VerticalPath(panel), panel.mcp_altitude, 8000), kAltitudeWindowLength), "08000");
    EXPECT_EQ(Shown(AltitudeWindowText(VerticalPath(panel), panel.mcp_altitude, -50), kAltitudeWindowLength), "00000");
    EXPECT_EQ(AltitudeWindowText(VerticalPath(panel), panel.mcp_altitude, -50).result, 0);
    EXPECT_EQ(Shown(AltitudeWindowText(VerticalPath(panel), panel.mcp_altitude, 35000.7), kAltitudeWindowLength),
              "35000");
    // Runs the same checks with one mode on at a time; the copy of panel keeps a mode from
    // carrying over to the next round.
    for (int32_t PanelState::*mode :
         {&PanelState::alt_hold_engaged, &PanelState::vnav_engaged, &PanelState::flch_engaged}) {
        PanelState p = panel;
        p.*mode = 1;
        EXPECT_EQ(Shown(AltitudeWindowText(VerticalPath(p), p.mcp_altitude, 8000), kAltitudeWindowLength), "12000");
        // The window shows the selected 12000, but the result still carries the target of 8000.
        EXPECT_EQ(AltitudeWindowText(VerticalPath(p), p.mcp_altitude, 8000).result, 8000);
        p.mcp_altitude = -10;
        EXPECT_EQ(Shown(AltitudeWindowText(VerticalPath(p), p.mcp_altitude, 8000), kAltitudeWindowLength), "00000");
    }
    // No mode is on, so this is the target: 1000000000 cut at five characters.
    EXPECT_EQ(Shown(AltitudeWindowText(VerticalPath(panel), panel.mcp_altitude, 1e9), kAltitudeWindowLength), "10000");
}

}  // namespace
