// The altitude alert: the box between 250 and 750 ft from the autopilot's altitude, the sound in the
// 10 ft inside 750 ft, gated by the alerts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "gauges/flight_display/altitude_alert.h"
#include "state/panel_state.h"
#include "tests/support/recording_sinks.h"

namespace {

AlertSound* const kAltSound = reinterpret_cast<AlertSound*>(0x1234);

TEST(AltitudeAlert, BoxAndSoundByTheDistanceToTheSelectedAltitude) {
    struct Case {
        double present;  // the target is 10000 ft
        double box;
        bool sounds;
    };
    const Case cases[] = {
        {9255, 1, true},     // 745 ft below
        {10745, 1, true},    // 745 ft above
        {9260, 1, false},    // 740: the window's lower end excluded
        {9250, -1, false},   // 750: beyond the band
        {9251, 1, true},
        {9500, 1, false},
        {9750, -1, false},   // 250: the band's end excluded
        {9751, -1, false},
        {10000, -1, false},
        {5000, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.present);
        PanelState panel;
        panel.sounds.snd_alt = kAltSound;
        AltitudeAlertState state;
        RecordedSounds sounds;
        AltitudeAlertInputs inputs{10000, c.present};
        EXPECT_EQ(AltitudeAlertBox(panel, state, inputs, sounds), c.box);
        if (c.sounds) {
            EXPECT_EQ(sounds.played, (std::vector<PlayedSound>{{kAltSound, 100, 0}}));
        } else {
            EXPECT_TRUE(sounds.played.empty());
        }
        EXPECT_EQ(state.alt_alert_edge, 0);  // cleared when it sounds, else never set with the band
    }
}

TEST(AltitudeAlert, EveryFrameInTheWindowAsksAgainAndSilentAlertsAskNothing) {
    PanelState panel;
    AltitudeAlertState state;
    RecordedSounds sounds;
    for (double present : {9255.0, 9256.0, 9258.0}) AltitudeAlertBox(panel, state, {10000, present}, sounds);
    EXPECT_EQ(sounds.played.size(), 3u);
    panel.alerts_enabled = 0;
    sounds.played.clear();
    EXPECT_EQ(AltitudeAlertBox(panel, state, {10000, 9255}, sounds), 1);
    EXPECT_TRUE(sounds.played.empty());
}

TEST(AltitudeAlert, NonNumbersHideTheBoxAndSoundNothing) {
    PanelState panel;
    AltitudeAlertState state;
    RecordedSounds sounds;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(AltitudeAlertBox(panel, state, {nan, 1000}, sounds), -1);
    EXPECT_EQ(AltitudeAlertBox(panel, state, {inf, inf}, sounds), -1);
    EXPECT_EQ(AltitudeAlertBox(panel, state, {1e300, -1e300}, sounds), -1);
    EXPECT_TRUE(sounds.played.empty());
}

}  // namespace
