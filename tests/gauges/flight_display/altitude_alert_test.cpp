// The altitude alert: the box between 250 and 750 ft from the autopilot's altitude, the sound in the
// 10 ft inside 750 ft, gated by the alerts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "gauges/flight_display/altitude_alert.h"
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
        const GatedAlert alert{1, kAltSound};
        AltitudeAlertState state;
        RecordedSounds sounds;
        AltitudeAlertInputs inputs{10000, c.present};
        EXPECT_EQ(AltitudeAlertBox(state, inputs, alert, sounds), c.box);
        if (c.sounds) {
            EXPECT_EQ(sounds.played, (std::vector<PlayedSound>{{kAltSound, 100, 0}}));
        } else {
            EXPECT_TRUE(sounds.played.empty());
        }
        EXPECT_EQ(state.alt_alert_edge, 0);  // cleared when it sounds, else never set with the band
    }
}

TEST(AltitudeAlert, EveryFrameInTheWindowAsksAgainAndSilentAlertsAskNothing) {
    GatedAlert alert{1, kAltSound};
    AltitudeAlertState state;
    RecordedSounds sounds;
    for (double present : {9255.0, 9256.0, 9258.0}) AltitudeAlertBox(state, {10000, present}, alert, sounds);
    EXPECT_EQ(sounds.played.size(), 3u);
    alert.alerts_enabled = 0;
    sounds.played.clear();
    EXPECT_EQ(AltitudeAlertBox(state, {10000, 9255}, alert, sounds), 1);
    EXPECT_TRUE(sounds.played.empty());
}

TEST(AltitudeAlert, NonNumbersHideTheBoxAndSoundNothing) {
    const GatedAlert alert{1, kAltSound};
    AltitudeAlertState state;
    RecordedSounds sounds;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(AltitudeAlertBox(state, {nan, 1000}, alert, sounds), -1);
    EXPECT_EQ(AltitudeAlertBox(state, {inf, inf}, alert, sounds), -1);
    EXPECT_EQ(AltitudeAlertBox(state, {1e300, -1e300}, alert, sounds), -1);
    EXPECT_TRUE(sounds.played.empty());
}

}  // namespace
