/*
 * Checks the two disconnect alerts, which are raised while choosing the picture to draw:
 * ApLightPicture and AtArmSwitchPicture compare the value they are given with what
 * DisconnectAlertState remembers, and time the alert by panel.ap_tick. ApPush and ApDisengagePush
 * raise the autopilot alert directly and send the engage event. The fixture holds the panel, state
 * and recorders shared by these calls, so the order of calls within a test decides its outcome.
 */
#include "gauges/autopilot/disconnect_alerts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "state/panel_state.h"
#include "tests/support/recording_sinks.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One event serves both directions: it is sent with 1 to engage and 0 to disengage.
constexpr uint32_t kAutopilotEngage = 0x1002c;

class DisconnectAlerts : public ::testing::Test {
protected:
    void SetUp() override {
        panel.ap_tick = 1000;
        // Only the address matters, as the expected PlayedSound is built from the same pointer.
        // What it points at is a single char, so it must not be read as an AlertSound.
        panel.sounds.snd_atwarn = reinterpret_cast<AlertSound*>(&sound_slot);
    }
    // Both A/P lights are drawn every frame.
    void DrawApLights(double engaged) {
        ApLightPicture(panel, state, engaged);
        ApLightPicture(panel, state, engaged);
    }

    PanelState panel;
    DisconnectAlertState state;
    RecordedEvents events;
    RecordedSounds sounds;
    char sound_slot = 0;
};

// The alert is raised at tick 1010 and lasts while no more than 50 ticks have passed: at 1060 the
// difference is 50 and it stays, at 1061 it is 51 and it clears.
TEST_F(DisconnectAlerts, AutopilotDisengagingRaisesTheAlertFor50Ticks) {
    EXPECT_EQ(ApLightPicture(panel, state, 1), 1);
    EXPECT_EQ(panel.autopilot_disconnect_alert, 0);
    panel.ap_tick = 1010;
    EXPECT_EQ(ApLightPicture(panel, state, 0), -1);
    EXPECT_EQ(panel.autopilot_disconnect_alert, 1);
    ApLightPicture(panel, state, 0);
    panel.ap_tick = 1060;
    DrawApLights(0);
    EXPECT_EQ(panel.autopilot_disconnect_alert, 1);
    panel.ap_tick = 1061;
    DrawApLights(0);
    EXPECT_EQ(panel.autopilot_disconnect_alert, 0);
}

TEST_F(DisconnectAlerts, NoAlertWithoutHavingSeenTheAutopilotEngaged) {
    DrawApLights(0);
    EXPECT_EQ(panel.autopilot_disconnect_alert, 0);
}

// The second call at 0 adds no sound, because the first one used up the remembered arming. The
// alert counts from tick 1020, so it still stands at 1070.
TEST_F(DisconnectAlerts, AtArmToOffPlaysTheWarningOnceWithAlertsEnabled) {
    EXPECT_EQ(AtArmSwitchPicture(panel, state, 1, sounds), 1);
    EXPECT_THAT(sounds.played, IsEmpty());
    panel.ap_tick = 1020;
    EXPECT_EQ(AtArmSwitchPicture(panel, state, 0, sounds), 0);
    AtArmSwitchPicture(panel, state, 0, sounds);
    EXPECT_THAT(sounds.played, ElementsAre(PlayedSound{panel.sounds.snd_atwarn, 100, 0}));
    EXPECT_EQ(panel.autothrottle_disconnect_alert, 1);
    panel.ap_tick = 1070;
    AtArmSwitchPicture(panel, state, 0, sounds);
    EXPECT_EQ(panel.autothrottle_disconnect_alert, 1);
    panel.ap_tick = 1071;  // 51 ticks later
    AtArmSwitchPicture(panel, state, 0, sounds);
    EXPECT_EQ(panel.autothrottle_disconnect_alert, 0);
}

TEST_F(DisconnectAlerts, AtArmToOffWithAlertsDisabledIsSilentButStillAlerts) {
    panel.alerts_enabled = 0;
    AtArmSwitchPicture(panel, state, 1, sounds);
    AtArmSwitchPicture(panel, state, 0, sounds);
    EXPECT_THAT(sounds.played, IsEmpty());
    EXPECT_EQ(panel.autothrottle_disconnect_alert, 1);
    // The latch went with the silent disconnect: enabling alerts later plays nothing.
    panel.alerts_enabled = 1;
    AtArmSwitchPicture(panel, state, 0, sounds);
    EXPECT_THAT(sounds.played, IsEmpty());
}

// 0.5 is neither off nor armed. Passing through it loses the sound but not the alert, so the sound
// depends on a direct move from 1 to 0 while the alert does not.
TEST_F(DisconnectAlerts, AtArmThroughAnOtherPositionAlertsWithoutTheSound) {
    AtArmSwitchPicture(panel, state, 1, sounds);
    EXPECT_EQ(AtArmSwitchPicture(panel, state, 0.5, sounds), -1);
    AtArmSwitchPicture(panel, state, 0, sounds);
    EXPECT_THAT(sounds.played, IsEmpty());
    EXPECT_EQ(panel.autothrottle_disconnect_alert, 1);
}

// The switch has to be evaluated at night even though its picture is -1 in both positions, because
// the disconnect is detected inside the same call.
TEST_F(DisconnectAlerts, AtArmDayPictureHidesAtNight) {
    panel.night_artwork = 1;
    EXPECT_EQ(AtArmSwitchPicture(panel, state, 1, sounds), -1);
    EXPECT_EQ(AtArmSwitchPicture(panel, state, 0, sounds), -1);
    EXPECT_EQ(sounds.played.size(), 1u);  // the rule still runs
}

// The third argument tells whether the autopilot is engaged now. With 0 the push engages it and
// raises nothing; with 1 it disengages it and records the current tick, 1000, as the start of the
// alert.
TEST_F(DisconnectAlerts, ApPushEngagesOrDisengagesWithTheAlert) {
    ApPush(panel, state, 0, events);
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{kAutopilotEngage, 1}));
    EXPECT_EQ(panel.autopilot_disconnect_alert, 0);
    events.sent.clear();
    ApPush(panel, state, 1, events);
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{kAutopilotEngage, 0}));
    EXPECT_EQ(panel.autopilot_disconnect_alert, 1);
    EXPECT_EQ(state.ap_disconnect_tick, 1000);
}

TEST_F(DisconnectAlerts, ApPressedWhileTheAlertShowsDoesNothing) {
    panel.autopilot_disconnect_alert = 1;
    ApPush(panel, state, 0, events);
    ApPush(panel, state, 1, events);
    ApDisengagePush(panel, state, 1, events);
    EXPECT_THAT(events.sent, IsEmpty());
}

// Unlike ApPush, this button ignores a push with the autopilot off instead of engaging it.
TEST_F(DisconnectAlerts, ApDisengageActsOnlyOnAnEngagedAutopilot) {
    ApDisengagePush(panel, state, 0, events);
    EXPECT_THAT(events.sent, IsEmpty());
    ApDisengagePush(panel, state, 1, events);
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{kAutopilotEngage, 0}));
    EXPECT_EQ(panel.autopilot_disconnect_alert, 1);
}

}  // namespace
