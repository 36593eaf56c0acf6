// The "AP" gauge driven through its real records: the frame's steps in their order, the element
// callbacks on the real elements, and clicks on the real mouse areas.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

#include "gauges/autopilot/ap_definition.h"
#include "gauges/autopilot/ap_state.h"
#include "state/panel_state.h"
#include "tests/support/element_tree.h"
#include "tests/support/fake_panel.h"
#include "tests/support/gauge_driver.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The tests need the same factor as the gauge, 3.2804, not a more exact one, or the heights would
// not come out equal.
constexpr double kFeetPerMetre = 3.2804;

class ApGauge : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(elements.size(), 30u);
        driver.Install();
    }
    void RunFrame() { driver.RunFrame(); }
    // Puts the aircraft `feet` above flat ground at sea level.
    void SetHeightFt(double feet) { fake.variables[0x49] = (feet + 19) / kFeetPerMetre; }

    // Draws element n (numbered as in the table, from 1) through the driver.
    double Draw(int n) { return driver.Draw(n - 1); }
    ElementCallback CallbackOf(int n) { return As<IconElement>(elements[n - 1])->callback; }
    void SetSource(int n, double value, int index = 0) {
        if (elements[n - 1]->kind == kElementString) {
            As<StringElement>(elements[n - 1])->sources[index].value = value;
        } else {
            As<IconElement>(elements[n - 1])->source.value = value;
        }
    }
    int32_t Click(int area) { return driver.Click(area); }

    FakePanel fake;
    GaugeDriver driver{ap_gauge};
    std::vector<GaugeElement*>& elements = driver.elements;
    const std::string& shown = driver.shown;
};

TEST_F(ApGauge, CopiesTheTickAndComputesTheRadioAltitude) {
    fake.variables[0x1] = 4321;
    fake.variables[0x49] = 500;
    fake.variables[0x2] = 100 * 256;  // ground 100 m
    RunFrame();
    EXPECT_EQ(Panel().ap_tick, 4321);
    // (500 - 100) m x 3.2804 - 19 = 1293.16 ft. SetHeightFt inverts this over ground at 0, which
    // is why it adds 19 before dividing.
    EXPECT_DOUBLE_EQ(Panel().radio_altitude, 400 * kFeetPerMetre - 19);
}

// The height is given only as a simulator variable, so the mode step can see 1500 ft only if the
// radio altitude was computed earlier in the same frame.
TEST_F(ApGauge, TheModeStepSeesThisFramesRadioAltitude) {
    Panel().vnav_engaged = 1;
    SetHeightFt(1500);
    fake.variables[0x6d] = 9000;
    RunFrame();
    EXPECT_THAT(fake.events, Contains(SentEvent{0x1022e, 1}));
    EXPECT_EQ(Panel().vnav_speed, 1);
}

TEST_F(ApGauge, TheAutolandSeesThisFramesWeightFactor) {
    // A stabilised approach at 1199 ft, all in the first frame.
    SetHeightFt(1199);
    fake.variables[0x67] = 1;
    fake.variables[0x70] = 1;
    fake.variables[0x73] = 1;
    fake.variables[0x3d] = 150;
    // Has to arrive as the weight factor 80 before the autoland step runs. The speed of 139 below
    // is 133 plus an increment of 6 taken from that factor; a factor of 0 would not give it.
    fake.variables[0x317] = 80000;
    fake.variables[0x149] = 30 * 16384.0 / 30;
    fake.variables[0x342] = 1.5708;
    fake.variables[0x54] = 88;
    RunFrame();
    EXPECT_EQ(Panel().autoland_active, 1);
    EXPECT_THAT(fake.events, ElementsAre(SentEvent{0x101f5, 139}));
}

TEST_F(ApGauge, TheCommandWordActsAfterTheModeStep) {
    SetHeightFt(2000);
    fake.variables[0x36] = 121;
    RunFrame();
    // 121 engages VNAV and arms LNAV; the mode step sees them only on the next frame.
    EXPECT_THAT(fake.events, ElementsAre(SentEvent{0x10347, 1}, SentEvent{0x10081, 0}));
    // Clearing the record lets the second frame be judged alone. LNAV has to come first in it,
    // while the VNAV event may stand anywhere.
    fake.events.clear();
    fake.variables[0x36] = 0;
    RunFrame();
    EXPECT_EQ(fake.events.front(), (SentEvent{0x10113, 1}));  // LNAV engages above 400 ft
    EXPECT_THAT(fake.events, Contains(SentEvent{0x1022e, 1}));  // the VNAV take-over
}

TEST_F(ApGauge, WindowsFollowTheSimulatorsTargets) {
    fake.variables[0x6d] = 12000;
    fake.variables[0x6b] = 275;
    fake.variables[0x6c] = 0;
    Panel().vs_engaged = 1;
    RunFrame();
    EXPECT_EQ(Panel().mcp_altitude, 12000);
    EXPECT_EQ(Panel().mcp_heading, 275);
    EXPECT_EQ(Panel().vs_engaged, 0);  // the simulator's altitude hold is off
}

// Oversized readings are cut to the window, not spilled: 1e300 shows the leading digits of
// 2147483647, as "+2147" or "21474". NaN blanks the vertical speed window, a negative altitude
// shows zeros, and heading 0 reads 360.
TEST_F(ApGauge, RealWindowsWriteWithinTheirBuffers) {
    struct Case {
        int element;
        double value;
        const char* text;
    };
    const Case cases[] = {
        {6, 1200, "+1200"},   {6, -700, "-0700"},    {6, -123456, "-1234"}, {6, std::nan(""), "     "},
        {6, 1e300, "+2147"},  {7, 8000, "08000"},    {7, 1e300, "21474"},   {7, -5, "00000"},
        {5, 0, "360"},        {5, 45, "045"},        {5, -1e300, "-21"},    {4, 0, "000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "element " << c.element << " value " << c.value);
        // The speed window reads knots from its second source, the other windows read their first.
        SetSource(c.element, c.value, c.element == 4 ? 1 : 0);
        Draw(c.element);
        EXPECT_EQ(shown, c.text);
    }
}

TEST_F(ApGauge, SpeedWindowFollowsTheHoldsRecords) {
    SetSource(4, 0.785, 0);
    SetSource(4, 250, 1);
    Draw(4);
    EXPECT_EQ(shown, "250");
    EXPECT_EQ(Draw(21), 0);  // IAS legend
    fake.variables[0x75] = 1;
    RunFrame();
    Draw(4);
    // The Mach text is truncated, not rounded, and has no leading zero: 0.785 gives ".78". The
    // hold variable takes effect only through RunFrame, so the frame comes before this draw.
    EXPECT_EQ(shown, ".78");
    EXPECT_EQ(Draw(21), 1);  // MACH legend
    Panel().vnav_speed = 1;
    Draw(4);
    EXPECT_EQ(shown, "   ");
    EXPECT_EQ(Draw(21), -1);
}

TEST_F(ApGauge, HeadingKnobAreasStepByTheirAmounts) {
    struct Case {
        int area;
        double from;
        double to;
    };
    // The heading runs from 1 to 360, never 0: 5 - 10 = -5 becomes 355, 355 + 10 = 365 becomes 5,
    // and 1 - 1 = 0 becomes 360.
    for (const Case& c : {Case{1, 5, 355}, Case{2, 355, 5}, Case{3, 1, 360}, Case{4, 360, 1}}) {
        SCOPED_TRACE(c.area);
        fake.events.clear();
        Panel().mcp_heading = c.from;
        EXPECT_EQ(Click(c.area), 1);
        EXPECT_EQ(Panel().mcp_heading, c.to);
        EXPECT_THAT(fake.events, ElementsAre(SentEvent{0x101fa, static_cast<uint32_t>(c.to)}));
    }
}

TEST_F(ApGauge, AltitudeKnobAreasStepByTheirAmounts) {
    struct Case {
        int area;
        double to;
    };
    for (const Case& c : {Case{7, 9000}, Case{8, 11000}, Case{9, 9900}, Case{10, 10100}}) {
        SCOPED_TRACE(c.area);
        fake.events.clear();
        Panel().mcp_altitude = 10000;
        EXPECT_EQ(Click(c.area), 1);
        EXPECT_EQ(Panel().mcp_altitude, c.to);
        EXPECT_THAT(fake.events, ElementsAre(SentEvent{0x1024c, static_cast<uint32_t>(c.to)}));
    }
}

TEST_F(ApGauge, ApPressedWhileTheDisconnectAlertShowsDoesNothing) {
    fake.variables[0x67] = 1;
    fake.variables[0x1] = 100;
    RunFrame();
    // Both A/P lights are drawn while the autopilot is on, because drawing them is what advances
    // the alert; a frame alone does not show them the change.
    Draw(18);
    Draw(30);
    EXPECT_EQ(Click(18), 1);  // left A/P: disengage
    EXPECT_THAT(fake.events, ElementsAre(SentEvent{0x1002c, 0}));
    EXPECT_EQ(Panel().autopilot_disconnect_alert, 1);
    Click(19);  // right A/P while the alert shows
    Click(20);
    EXPECT_EQ(fake.events.size(), 1u);

    // The simulator lets go; 51 ticks after the light saw it, the alert is gone and A/P works again.
    fake.variables[0x67] = 0;
    fake.variables[0x1] = 101;
    RunFrame();
    Draw(18);
    fake.variables[0x1] = 152;
    RunFrame();
    Draw(18);
    Draw(30);
    EXPECT_EQ(Panel().autopilot_disconnect_alert, 0);
    Click(19);
    EXPECT_THAT(fake.events, ElementsAre(SentEvent{0x1002c, 0}, SentEvent{0x1002c, 1}));
}

// Drawing the switch at 1 and then at 0 gives the change that raises the alert. It was raised at
// tick 10, and the draw at tick 61, 51 ticks later, drops it.
TEST_F(ApGauge, AtArmSwitchRaisesTheAutothrottleAlert) {
    fake.variables[0x1] = 10;
    RunFrame();
    SetSource(22, 1);
    EXPECT_EQ(Draw(22), 1);
    SetSource(22, 0);
    EXPECT_EQ(Draw(22), 0);
    EXPECT_EQ(Panel().autothrottle_disconnect_alert, 1);
    fake.variables[0x1] = 61;
    RunFrame();
    Draw(22);
    EXPECT_EQ(Panel().autothrottle_disconnect_alert, 0);
}

// Picture and areas share one position. At AUTO the draw itself sends a step down from 30 degrees;
// the first click moves to position 1 silently, the second to 2 with an event, and area 36 goes
// back to 1.
TEST_F(ApGauge, BankLimitAreasAndPictures) {
    fake.expressions["(A:AUTOPILOT MAX BANK,degrees)"] = 30;
    EXPECT_EQ(Draw(28), 0);
    EXPECT_THAT(fake.events, ElementsAre(SentEvent{0x10496, 1}));
    fake.events.clear();
    EXPECT_EQ(Click(37), 1);  // right: AUTO to the 5 mark, no event
    EXPECT_EQ(Click(37), 1);
    EXPECT_THAT(fake.events, ElementsAre(SentEvent{0x10495, 1}));
    EXPECT_EQ(Draw(28), 2);
    EXPECT_EQ(Draw(29), -1);
    Click(36);
    EXPECT_THAT(fake.events, ElementsAre(SentEvent{0x10495, 1}, SentEvent{0x10496, 1}));
    EXPECT_EQ(Autopilot().bank_limit.bank_limit_pos, 1);
}

TEST_F(ApGauge, LnavLightFeedsTheLnavButton) {
    SetHeightFt(2000);
    RunFrame();
    SetSource(17, 1);
    EXPECT_EQ(Draw(17), 1);
    Panel().lnav_mode = 1;
    Click(21);  // LNAV off above 400 ft
    EXPECT_THAT(fake.events, ElementsAre(SentEvent{0x1011b, 1}));
    EXPECT_EQ(Panel().lnav_mode, 0);
}

TEST_F(ApGauge, FlchEndsAtLevelOffThroughTheWindowAndLight) {
    SetHeightFt(5000);
    fake.variables[0x6c] = 1;
    RunFrame();
    Click(33);  // FLCH
    // Without this check the final expectation of 0 would also pass if FLCH had never engaged.
    ASSERT_EQ(Panel().flch_engaged, 1);
    SetSource(6, 1500);
    Draw(6);
    // The window is drawn before the light both times, so the light meets first 1500 and then 0 as
    // the vertical speed, which is the level-off.
    Draw(8);
    SetSource(6, 0);
    Draw(6);
    EXPECT_EQ(Draw(8), 1);
    EXPECT_EQ(Panel().flch_engaged, 0);
}

// The switch reaches the autoland in two steps: drawing the switch picture takes in its position,
// and the next frame acts on it. Elements 24 and 25 share a callback, so either one can turn it
// off.
TEST_F(ApGauge, FlightDirectorSwitchEndsAFinishedAutoland) {
    Panel().autoland_active = 1;
    Panel().autoland_stage = 9;
    SetSource(24, 1);
    Draw(24);
    RunFrame();
    EXPECT_EQ(Panel().autoland_active, 1);
    SetSource(25, 0);
    Draw(25);
    RunFrame();
    EXPECT_EQ(Panel().autoland_active, 0);
}

// The element callbacks hand each light the shared words it reads: with one mode word set at a time,
// exactly the lights that read that word change.
TEST_F(ApGauge, EachModeLightReadsItsOwnWords) {
    fake.variables[0x6c] = 1;  // the simulator's altitude hold, which the V/S light needs
    RunFrame();
    const int lights[] = {9, 10, 11, 12, 15, 16};  // HDG HOLD, V/S, APP, LOC, VNAV, FLCH
    SetSource(10, -500);                           // the V/S light's rate
    SetSource(11, 1);                              // the APP light's approach hold
    struct Case {
        const char* word;
        int32_t PanelState::*member;
        std::vector<int> lit;
    };
    const Case cases[] = {
        {"none", nullptr, {10, 11}},
        {"hdg_sel_engaged", &PanelState::hdg_sel_engaged, {10, 11}},
        {"hdg_hold_engaged", &PanelState::hdg_hold_engaged, {9, 10, 11}},
        {"vs_engaged", &PanelState::vs_engaged, {10, 11}},
        {"alt_hold_engaged", &PanelState::alt_hold_engaged, {10, 11}},
        {"loc_engaged", &PanelState::loc_engaged, {10, 12}},
        {"vnav_engaged", &PanelState::vnav_engaged, {11, 15}},
        {"flch_engaged", &PanelState::flch_engaged, {11, 16}},
        {"vnav_speed", &PanelState::vnav_speed, {10, 11}},
        {"lnav_mode", &PanelState::lnav_mode, {10, 11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        PanelState& panel = Panel();
        panel.hdg_sel_engaged = panel.hdg_hold_engaged = panel.vs_engaged = panel.alt_hold_engaged = 0;
        panel.loc_engaged = panel.vnav_engaged = panel.flch_engaged = panel.vnav_speed = panel.lnav_mode = 0;
        if (c.member != nullptr) panel.*c.member = 1;
        for (int light : lights) {
            const bool lit = std::find(c.lit.begin(), c.lit.end(), light) != c.lit.end();
            EXPECT_EQ(Draw(light), lit ? 1 : -1) << "element " << light;
        }
    }
}

// The V/S and ALTITUDE windows read the three modes that may own the vertical path, the HDG window
// HDG HOLD and the crew's heading.
TEST_F(ApGauge, WindowsReadTheModesThatOwnThem) {
    SetSource(5, 45);    // the simulator's heading target
    SetSource(6, -700);  // the simulator's vertical speed
    SetSource(7, 8000);  // the simulator's altitude target
    struct Case {
        const char* word;
        int32_t PanelState::*member;
        const char* heading;
        const char* vs;
        const char* altitude;
    };
    const Case cases[] = {
        {"none", nullptr, "045", "-0700", "08000"},
        {"hdg_hold_engaged", &PanelState::hdg_hold_engaged, "123", "-0700", "08000"},
        {"hdg_sel_engaged", &PanelState::hdg_sel_engaged, "045", "-0700", "08000"},
        {"vs_engaged", &PanelState::vs_engaged, "045", "-0700", "08000"},
        {"alt_hold_engaged", &PanelState::alt_hold_engaged, "045", "     ", "12000"},
        {"vnav_engaged", &PanelState::vnav_engaged, "045", "     ", "12000"},
        {"flch_engaged", &PanelState::flch_engaged, "045", "     ", "12000"},
        {"vnav_speed", &PanelState::vnav_speed, "045", "-0700", "08000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        PanelState& panel = Panel();
        panel.hdg_sel_engaged = panel.hdg_hold_engaged = panel.vs_engaged = panel.alt_hold_engaged = 0;
        panel.vnav_engaged = panel.flch_engaged = panel.vnav_speed = 0;
        panel.mcp_heading = 123;
        panel.mcp_altitude = 12000;
        panel.mcp_vs = 0;
        if (c.member != nullptr) panel.*c.member = 1;
        Draw(5);
        EXPECT_EQ(shown, c.heading);
        Draw(6);
        EXPECT_EQ(shown, c.vs);
        EXPECT_EQ(panel.mcp_vs, -700);  // kept for the mode logic whatever the window shows
        Draw(7);
        EXPECT_EQ(shown, c.altitude);
    }
}

// Day and night pictures follow night_artwork and nothing else of the lighting words.
TEST_F(ApGauge, DayAndNightPicturesFollowTheNightArtwork) {
    fake.expressions["(A:AUTOPILOT MAX BANK,degrees)"] = 25;
    SetSource(22, 1);  // A/T ARM armed
    SetSource(24, 1);  // the flight director switches on
    SetSource(26, 1);
    struct Case {
        int32_t backlight_on;
        int32_t night_artwork;
        double day;    // the day pictures: A/T ARM, F/D, BANK LIMIT
        double night;  // the night pictures: F/D, BANK LIMIT
    };
    for (const Case& c : {Case{0, 0, 1, -1}, Case{1, 0, 1, -1}, Case{1, 1, -1, 1}, Case{0, 1, -1, 1}}) {
        SCOPED_TRACE(testing::Message() << "backlight " << c.backlight_on << " night artwork " << c.night_artwork);
        Panel().backlight_on = c.backlight_on;
        Panel().night_artwork = c.night_artwork;
        Autopilot().bank_limit.bank_limit_pos = 1;
        EXPECT_EQ(Draw(22), c.day);
        EXPECT_EQ(Draw(24), c.day);
        EXPECT_EQ(Draw(28), c.day);
        EXPECT_EQ(Draw(26), c.night);
        EXPECT_EQ(Draw(29), c.night);
        EXPECT_EQ(Panel().fd_switch_value, 1);
    }
}

// The mouse handlers hand each knob and push the shared words it reads and writes: the windows'
// values, the radio altitude, the EFIS mode selector, the light's navigation hold and the mode words.
TEST_F(ApGauge, KnobsAndPushesActOnThePanelsWords) {
    constexpr uint32_t kSetHeading = 0x101fa, kHeadingHoldOn = 0x1010f, kHeadingHoldOff = 0x10117;
    constexpr uint32_t kSetAltitude = 0x1024c, kAltitudeHoldOn = 0x10110, kAltitudeHoldOff = 0x10118;
    constexpr uint32_t kLocOn = 0x1010d, kLocOff = 0x10115, kAppOn = 0x1010e, kNavHoldOff = 0x1011b;
    constexpr uint32_t kAirspeedHoldOn = 0x1022d, kNavSourceSwitch = 0x10347;
    struct Case {
        const char* name;
        int area;
        std::function<void(PanelState&)> before;
        std::vector<SentEvent> sent;
        std::function<void(const PanelState&)> after;
    };
    const Case cases[] = {
        {"HDG SEL sends the HDG window",
         5,
         [](PanelState& p) { p.lnav_mode = 1; },
         {{kSetHeading, 123}, {kHeadingHoldOn, 1}},
         [](const PanelState& p) {
             EXPECT_EQ(p.hdg_sel_engaged, 1);
             EXPECT_EQ(p.lnav_mode, 0);
         }},
        {"HDG HOLD off sends the HDG window",
         6,
         [](PanelState& p) { p.hdg_hold_engaged = 1; },
         {{kHeadingHoldOff, 1}, {kSetHeading, 123}},
         [](const PanelState& p) { EXPECT_EQ(p.hdg_hold_engaged, 0); }},
        {"HDG +10 under HDG HOLD sends the present heading",
         2,
         [](PanelState& p) { p.hdg_hold_engaged = 1; },
         {{kSetHeading, 77}},
         [](const PanelState& p) { EXPECT_EQ(p.mcp_heading, 133); }},
        {"ALT knob sends the ALTITUDE window",
         11,
         [](PanelState&) {},
         {{kSetAltitude, 4567}, {kAltitudeHoldOn, 1}},
         [](const PanelState& p) { EXPECT_EQ(p.vs_engaged, 1); }},
        {"ALT HOLD off sends the ALTITUDE window",
         12,
         [](PanelState& p) { p.alt_hold_engaged = 1; },
         {{kAltitudeHoldOff, 1}, {kSetAltitude, 4567}},
         [](const PanelState& p) { EXPECT_EQ(p.alt_hold_engaged, 0); }},
        {"ALT +100 under ALT HOLD sends the present altitude",
         10,
         [](PanelState& p) { p.alt_hold_engaged = 1; },
         {{kSetAltitude, 3210}},
         [](const PanelState& p) { EXPECT_EQ(p.mcp_altitude, 4667); }},
        {"LOC engages and ends LNAV",
         13,
         [](PanelState& p) { p.lnav_mode = 2; },
         {{kLocOn, 1}},
         [](const PanelState& p) {
             EXPECT_EQ(p.loc_engaged, 1);
             EXPECT_EQ(p.lnav_mode, 0);
         }},
        {"APP ends LOC first",
         14,
         [](PanelState& p) { p.loc_engaged = 1; },
         {{kLocOff, 1}, {kAppOn, 1}},
         [](const PanelState& p) { EXPECT_EQ(p.loc_engaged, 0); }},
        {"VNAV at 500 ft commands the speed",
         32,
         [](PanelState& p) { p.radio_altitude = 500; },
         {},
         [](const PanelState& p) {
             EXPECT_EQ(p.vnav_engaged, 1);
             EXPECT_EQ(p.vnav_speed, 1);
         }},
        {"VNAV at 300 ft leaves the speed",
         32,
         [](PanelState& p) { p.radio_altitude = 300; },
         {},
         [](const PanelState& p) {
             EXPECT_EQ(p.vnav_engaged, 1);
             EXPECT_EQ(p.vnav_speed, 0);
         }},
        {"FLCH at 1500 ft engages",
         33,
         [](PanelState& p) { p.radio_altitude = 1500; },
         {},
         [](const PanelState& p) { EXPECT_EQ(p.flch_engaged, 1); }},
        {"FLCH at 900 ft does not",
         33,
         [](PanelState& p) { p.radio_altitude = 900; },
         {},
         [](const PanelState& p) { EXPECT_EQ(p.flch_engaged, 0); }},
        {"speed knob push under VNAV",
         34,
         [](PanelState& p) { p.vnav_engaged = 1; },
         {},
         [](const PanelState& p) { EXPECT_EQ(p.vnav_speed, 1); }},
        {"V/S out of FLCH",
         35,
         [](PanelState& p) { p.flch_engaged = 1; },
         {},
         [](const PanelState& p) {
             EXPECT_EQ(p.vs_engaged, 1);
             EXPECT_EQ(p.flch_engaged, 0);
         }},
        {"LNAV low, selector off MAP, hold lit",
         21,
         [](PanelState& p) {
             p.radio_altitude = 100;
             p.efis_mode_sel = 1;
             p.nav_hold_light_value = 1;
         },
         {{kNavHoldOff, 1}},
         [](const PanelState& p) { EXPECT_EQ(p.lnav_mode, 2); }},
        {"LNAV low at MAP, hold dark",
         21,
         [](PanelState& p) { p.radio_altitude = 100; },
         {{kNavSourceSwitch, 1}},
         [](const PanelState& p) { EXPECT_EQ(p.lnav_mode, 1); }},
        {"A/T under VNAV does nothing", 26, [](PanelState& p) { p.vnav_engaged = 1; }, {}, [](const PanelState&) {}},
        {"A/T", 26, [](PanelState&) {}, {{kAirspeedHoldOn, 1}}, [](const PanelState&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetPanelState();
        Autopilot() = AutopilotState{};
        fake.variables[0x6b] = 123;   // the simulator's heading target: the HDG window follows it
        fake.variables[0x6d] = 4567;  // its altitude target: the ALTITUDE window follows it
        fake.variables[0x6c] = 1;     // its altitude hold, which keeps V/S and ALT HOLD engaged
        fake.variables[0x54] = 77;    // the present heading
        fake.variables[0x4a] = 3210;  // the present altitude
        RunFrame();
        fake.events.clear();
        c.before(Panel());
        EXPECT_EQ(Click(c.area), 1);
        EXPECT_EQ(fake.events, c.sent);
        c.after(Panel());
    }
}

// The frame's steps are handed the panel's words: the take-over sends the ALTITUDE window, the
// schedule waits while the V/S window reads 0, HDG HOLD keeps the HDG window, and the command word's
// range sequence turns the EFIS range selector.
TEST_F(ApGauge, TheFramesStepsReadAndWriteThePanelsWords) {
    constexpr uint32_t kSetAltitude = 0x1024c, kSetVerticalSpeed = 0x101f4;
    const auto sent_vertical_speed = [this] {
        return std::any_of(fake.events.begin(), fake.events.end(),
                           [](const SentEvent& e) { return e.event == kSetVerticalSpeed; });
    };
    Panel().vnav_engaged = 1;
    Panel().mcp_altitude = 11000;
    Panel().hdg_hold_engaged = 1;
    Panel().mcp_heading = 123;
    fake.variables[0x6b] = 275;   // the simulator's heading target, which HDG HOLD does not follow
    fake.variables[0x6d] = 9000;  // its altitude target
    fake.variables[0x4a] = 5000;  // the present altitude: a climb
    fake.variables[0x3d] = 250;
    SetHeightFt(1500);
    RunFrame();
    EXPECT_THAT(fake.events, Contains(SentEvent{kSetAltitude, 11000}));
    EXPECT_EQ(Panel().mcp_heading, 123);
    EXPECT_EQ(Panel().mcp_altitude, 11000);  // VNAV owns the window

    fake.events.clear();
    Panel().mcp_vs = 0;
    RunFrame();
    EXPECT_FALSE(sent_vertical_speed());
    Panel().mcp_vs = 100;
    RunFrame();
    EXPECT_TRUE(sent_vertical_speed());

    // Code 85: after 30 frames at range 10 the selector goes to 160.
    Panel().efis_range_sel = 1;
    Panel().efis_mode_sel = 2;
    fake.variables[0x36] = 85;
    for (int frame = 0; frame < 30; ++frame) RunFrame();
    EXPECT_EQ(Panel().efis_range_sel, 1);
    RunFrame();
    EXPECT_EQ(Panel().efis_range_sel, 5);
    EXPECT_EQ(Panel().efis_mode_sel, 2);
}

TEST_F(ApGauge, FlchTakesOverThroughTheFrameWithoutCommandingTheSpeed) {
    Panel().flch_engaged = 1;
    SetHeightFt(1500);
    fake.variables[0x6d] = 9000;
    RunFrame();
    EXPECT_THAT(fake.events, Contains(SentEvent{0x1022e, 1}));
    EXPECT_EQ(Panel().vnav_speed, 0);
    EXPECT_EQ(Panel().flch_engaged, 1);
}

}  // namespace
