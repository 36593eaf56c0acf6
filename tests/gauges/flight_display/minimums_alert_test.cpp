// The minimums readout and its alert: the start in the 20 ft above the minimums, the four flashes over
// four seconds on the millisecond clock, the steady phase and its end.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gauges/flight_display/minimums_alert.h"
#include "tests/gauges/flight_display/number_text.h"

namespace {

// Checks the minimums readout and its alert with hand-fed altitudes, vertical speeds and
// millisecond times, so no test waits for a real clock. MinimumsReadoutUpdate builds the text and
// colour and decides whether an alert starts; MinimumsBlinkStep then moves a started alert through
// its flashing and steady phases and ends it. Both work on the one MinimumsAlertState held here,
// so the order of calls within a test matters: an Update inside the band has to come before the
// blink steps, because it records the start they measure from.
struct Alert {
    MinimumsWords panel;
    MinimumsAlertState state;

    Alert() {
        // With mins_baro left at its default, these two words give a radio minimum of 200 ft,
        // which the cases read back as "RADIO 200".
        panel.mins_shown = 1;
        panel.mins_value = 200;
    }
    MinimumsReadout Update(double radio_altitude, double vertical_speed_fpm, uint32_t now_ms) {
        panel.radio_altitude = radio_altitude;
        // Everything but the vertical speed keeps its default, so a test that needs the present
        // altitude fills its own inputs and calls MinimumsReadoutUpdate directly.
        MinimumsReadoutInputs inputs;
        inputs.vertical_speed_fpm = vertical_speed_fpm;
        return MinimumsReadoutUpdate(panel, state, inputs, now_ms);
    }
};

// With minimums of 200 the alert starts for a radio altitude strictly between 180 and 200, and
// then only with a negative vertical speed: -1 ft/min is enough, 0 is not.
TEST(MinimumsAlert, StartsInTheTwentyFeetAboveTheMinimumsWhileDescending) {
    struct Case {
        const char* what;
        double radio_altitude, vertical_speed;
        int32_t shown;
        bool starts;
    };
    const Case cases[] = {
        {"185 ft descending", 185, -700, 1, true},
        {"179 ft: the band 180..200 skipped", 179, -700, 1, false},
        {"180 ft: the band's lower end excluded", 180, -700, 1, false},
        {"199.9 ft", 199.9, -1, 1, true},
        {"200 ft: the upper end excluded", 200, -700, 1, false},
        {"level at 185 ft", 185, 0, 1, false},
        {"climbing through 185 ft", 185, 500, 1, false},
        {"minimums not shown", 185, -700, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Alert alert;
        alert.panel.mins_shown = c.shown;
        const MinimumsReadout readout = alert.Update(c.radio_altitude, c.vertical_speed, 1234);
        EXPECT_EQ(alert.state.mins_alerting, c.starts ? 1 : 0);
        // A start recorded at 1234 reads 10 ms later as 10, while a timer that was never started
        // reads 0 whatever the time.
        EXPECT_EQ(alert.state.mins_alert_start.Elapsed(1234 + 10), c.starts ? 10u : 0u);
        EXPECT_EQ(readout.text_colour, kMinimumsColour);  // the colour as the alert stood before
        // The text stays the same even in the row where the minimums are not shown; hiding the
        // readout is left to MinimumsReadoutShown.
        EXPECT_EQ(Rendered(readout.text, kMinimumsReadoutLength), "RADIO 200");
    }
}

TEST(MinimumsAlert, BaroMinimumsCompareThePresentAltitude) {
    Alert alert;
    alert.panel.mins_baro = 1;
    alert.panel.mins_value = 1000;
    // A radio altitude of 5000 is far outside the band, so the alert can start only if the 990 ft
    // present altitude is compared with the 1000 ft minimums.
    alert.panel.radio_altitude = 5000;
    MinimumsReadoutInputs inputs;
    inputs.present_altitude_ft = 990;
    inputs.vertical_speed_fpm = -800;
    const MinimumsReadout readout = MinimumsReadoutUpdate(alert.panel, alert.state, inputs, 0);
    EXPECT_EQ(alert.state.mins_alerting, 1);
    EXPECT_EQ(Rendered(readout.text, kMinimumsReadoutLength), "BARO 1000");
}

TEST(MinimumsAlert, TextsKeepToNineCharacters) {
    Alert alert;
    // The huge values of either sign check that a minimum beyond any integer range still gives a
    // text that fits.
    for (double minimums : {0.0, 5.0, 995.0, 1e300, -1e300}) {
        alert.panel.mins_value = minimums;
        alert.panel.mins_baro = 0;
        EXPECT_LE(Rendered(alert.Update(5000, 0, 0).text, kMinimumsReadoutLength).size(), 9u);
        alert.panel.mins_baro = 1;
        EXPECT_LE(Rendered(alert.Update(5000, 0, 0).text, kMinimumsReadoutLength).size(), 9u);
    }
    alert.panel.mins_value = 3000;
    EXPECT_EQ(Rendered(alert.Update(5000, 0, 0).text, kMinimumsReadoutLength), "BARO 3000");
    alert.panel.mins_baro = 0;
    alert.panel.mins_value = 5;
    // The radio value is padded to three places and the baro value has room for four, so "RADIO
    // 5" and "BARO 3000" both come to nine characters.
    EXPECT_EQ(Rendered(alert.Update(5000, 0, 0).text, kMinimumsReadoutLength), "RADIO   5");
}

// Runs the blink step at each time after the start and records the readout's blink state.
std::vector<int32_t> BlinkAt(Alert& alert, uint32_t start_ms, const std::vector<uint32_t>& times) {
    std::vector<int32_t> blink;
    for (uint32_t t : times) {
        // Airborne and descending, neither end condition holds, so elapsed time alone changes the
        // state. The times must ascend, since each step builds on the one before.
        MinimumsBlinkStep(alert.state, 0, -700, start_ms + t);
        blink.push_back(alert.state.mins_blink_on);
    }
    return blink;
}

TEST(MinimumsAlert, FlashesFourTimesThenStaysLitInTheAlertColour) {
    Alert alert;
    const uint32_t start = 100000;
    alert.Update(185, -700, start);
    // The pairs sit on both sides of the half-second edges. The readout is lit in even half
    // seconds and dark in odd ones: 3499 ms falls in number 6 (lit), 3500 ms in number 7 (dark).
    const std::vector<uint32_t> times = {0, 499, 500, 999, 1000, 1500, 2000, 2500, 3000, 3499, 3500, 3999};
    EXPECT_EQ(BlinkAt(alert, start, times), (std::vector<int32_t>{1, 1, 0, 0, 1, 0, 1, 0, 1, 1, 0, 0}));
    EXPECT_EQ(alert.state.mins_alert_phase, MinimumsPhase::kEndOfBlinking);
    MinimumsBlinkStep(alert.state, 0, -700, start + 4000);
    EXPECT_EQ(alert.state.mins_blink_on, 1);
    EXPECT_EQ(alert.state.mins_alert_phase, MinimumsPhase::kSteady);
    // The readout now shows in the alert colour, and no new alert starts.
    EXPECT_EQ(alert.Update(181, -700, start + 5000).text_colour, kMinimumsAlertColour);
    // 181 ft while descending would start an alert, yet 5000 ms have elapsed since the first
    // start; a restart would read 0 here.
    EXPECT_EQ(alert.state.mins_alert_start.Elapsed(start + 5000), 5000u);
    // The steady phase has no time limit: a minute after the start the alert is still on and lit.
    MinimumsBlinkStep(alert.state, 0, -700, start + 60000);
    EXPECT_EQ(alert.state.mins_alerting, 1);
    EXPECT_EQ(alert.state.mins_blink_on, 1);
}

TEST(MinimumsAlert, EndsAtTouchdownOrInAClimbFasterThan1000FeetPerMinute) {
    struct Case {
        const char* what;
        double on_ground, vertical_speed;
        bool ends;
    };
    for (const Case& c : {Case{"touchdown", 1, -200, true}, Case{"go-around at 1001 ft/min", 0, 1001, true},
                          Case{"climb at 1000 ft/min", 0, 1000, false}, Case{"descending", 0, -700, false}}) {
        SCOPED_TRACE(c.what);
        Alert alert;
        alert.Update(185, -700, 0);
        // One step in the last dark half second and one past 4 s bring the alert to its steady
        // phase, where the end conditions count.
        BlinkAt(alert, 0, {3600, 4100});
        MinimumsBlinkStep(alert.state, c.on_ground, c.vertical_speed, 5000);
        EXPECT_EQ(alert.state.mins_alerting, c.ends ? 0 : 1);
        EXPECT_EQ(alert.state.mins_blink_on, c.ends ? 0 : 1);
        // Ending the alert also puts the phase back to kBlinking, so the next alert begins with
        // its flashes.
        EXPECT_EQ(alert.state.mins_alert_phase, c.ends ? MinimumsPhase::kBlinking : MinimumsPhase::kSteady);
    }
    // While it still flashes, touchdown ends nothing.
    Alert alert;
    alert.Update(185, -700, 0);
    // Ground contact and a 2000 ft/min climb are both given at 1200 ms, and neither cuts the
    // flashing short.
    MinimumsBlinkStep(alert.state, 1, 2000, 1200);
    EXPECT_EQ(alert.state.mins_alerting, 1);
}

TEST(MinimumsAlert, AFrameGapAcrossTheEndOfTheBlinkingStillReachesTheSteadyPhase) {
    // No frame between 3500 and 4000 ms: the readout goes steady at the first frame after 4 s and the
    // alert can end, instead of staying in its last blink state for the rest of the session.
    Alert alert;
    alert.Update(185, -700, 0);
    EXPECT_EQ(BlinkAt(alert, 0, {2600, 4200}), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(alert.state.mins_alert_phase, MinimumsPhase::kSteady);
    MinimumsBlinkStep(alert.state, 1, 0, 4300);
    EXPECT_EQ(alert.state.mins_alerting, 0);
    EXPECT_EQ(alert.Update(5000, 0, 4400).text_colour, kMinimumsColour);
    // And the next approach alerts again.
    alert.Update(190, -500, 90000);
    EXPECT_EQ(alert.state.mins_alerting, 1);
}

TEST(MinimumsAlert, TheClockWrapDoesNotStopTheBlinking) {
    Alert alert;
    const uint32_t start = 0xffffff00u;  // 256 ms before the 32-bit count wraps
    alert.Update(185, -700, start);
    // The step at start + 600 is called with a count of 344, below the start value; unsigned
    // subtraction still gives 600 ms, the dark second half of the first flash.
    EXPECT_EQ(BlinkAt(alert, start, {600, 1100, 3700}), (std::vector<int32_t>{0, 1, 0}));
    MinimumsBlinkStep(alert.state, 0, -700, start + 4100);
    EXPECT_EQ(alert.state.mins_alert_phase, MinimumsPhase::kSteady);
}

TEST(MinimumsAlert, TheReadoutShowsWhileDisplayedOrFlashingOn) {
    MinimumsAlertState state;
    EXPECT_FALSE(MinimumsReadoutShown(0, state));
    EXPECT_TRUE(MinimumsReadoutShown(1, state));
    // Once an alert runs, the blink state decides: the same display argument of 1 gives hidden
    // while dark and shown while lit.
    state.mins_alerting = 1;
    EXPECT_FALSE(MinimumsReadoutShown(1, state));
    state.mins_blink_on = 1;
    EXPECT_TRUE(MinimumsReadoutShown(1, state));
}

}  // namespace
