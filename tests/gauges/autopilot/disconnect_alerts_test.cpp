/*
 * Checks how losing the autopilot or the autothrottle arm raises a timed alert, and how the push
 * buttons act on the autopilot. The light and switch pictures double as the rules that notice a
 * change, so a test first draws the engaged state and then the disengaged one. Both sides share
 * one DisconnectAlertState, and time moves only when a test writes panel.ap_tick. Events and
 * sounds land in recording sinks.
 */
#include "gauges/autopilot/disconnect_alerts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "module/effects.h"
#include "state/panel_state.h"
#include "tests/support/recording_sinks.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr uint32_t kAutopilotEngage = 0x1002c;

class DisconnectAlerts : public ::testing::Test {
protected:
    void SetUp() override {
        panel.ap_tick = 1000;
        // The address of sound_slot serves purely as a recognisable handle to compare with the
        // recorded one. There is no AlertSound object behind it, so nothing may dereference it.
        panel.sounds.snd_atwarn = reinterpret_cast<AlertSound*>(&sound_slot);
    }
    // The rules on this fixture's words, as the gauge binds them to the panel state.
    double ApLight(double engaged) {
        return ApLightPicture(panel.autopilot_disconnect_alert, state, panel.ap_tick, engaged);
    }
    double AtArmSwitch(double position) {
        // Built anew on each call, so a test can change alerts_enabled between two draws and have
        // the next draw see it.
        const GatedAlert warning{panel.alerts_enabled, panel.sounds.snd_atwarn};
        return AtArmSwitchPicture(panel.autothrottle_disconnect_alert, state, panel.ap_tick, panel.night_artwork,
                                  warning, position, sounds);
    }
    void Ap(double engaged) { ApPush(panel.autopilot_disconnect_alert, state, panel.ap_tick, engaged, events); }
    void ApDisengage(double engaged) {
        ApDisengagePush(panel.autopilot_disconnect_alert, state, panel.ap_tick, engaged, events);
    }
    // Both A/P lights are drawn every frame.
    void DrawApLights(double engaged) {
        ApLight(engaged);
        ApLight(engaged);
    }

    PanelState panel;
    DisconnectAlertState state;
    RecordedEvents events;
    RecordedSounds sounds;
    char sound_slot = 0;
};

TEST_F(DisconnectAlerts, AutopilotDisengagingRaisesTheAlertFor50Ticks) {
    EXPECT_EQ(ApLight(1), 1);
    EXPECT_EQ(panel.autopilot_disconnect_alert, 0);
    panel.ap_tick = 1010;
    EXPECT_EQ(ApLight(0), -1);
    EXPECT_EQ(panel.autopilot_disconnect_alert, 1);
    ApLight(0);
    // The alert began at tick 1010. At 1060 exactly 50 ticks have passed and it still shows; at
    // 1061 the difference is 51 and it clears.
    panel.ap_tick = 1060;
    DrawApLights(0);
    EXPECT_EQ(panel.autopilot_disconnect_alert, 1);
    panel.ap_tick = 1061;
    DrawApLights(0);
    EXPECT_EQ(panel.autopilot_disconnect_alert, 0);
}

TEST_F(DisconnectAlerts, NoAlertWithoutHavingSeenTheAutopilotEngaged) {
    // The fresh state holds no memory of an engaged autopilot, so a disengaged reading on the
    // first frame is no transition and raises nothing.
    DrawApLights(0);
    EXPECT_EQ(panel.autopilot_disconnect_alert, 0);
}

TEST_F(DisconnectAlerts, AtArmToOffPlaysTheWarningOnceWithAlertsEnabled) {
    EXPECT_EQ(AtArmSwitch(1), 1);
    EXPECT_THAT(sounds.played, IsEmpty());
    panel.ap_tick = 1020;
    EXPECT_EQ(AtArmSwitch(0), 0);
    // The second draw at 0 proves that the sound belongs to the change and not to the position:
    // the list below still holds one entry.
    AtArmSwitch(0);
    EXPECT_THAT(sounds.played, ElementsAre(PlayedSound{panel.sounds.snd_atwarn, 100, 0}));
    EXPECT_EQ(panel.autothrottle_disconnect_alert, 1);
    panel.ap_tick = 1070;
    AtArmSwitch(0);
    EXPECT_EQ(panel.autothrottle_disconnect_alert, 1);
    panel.ap_tick = 1071;  // 51 ticks later
    AtArmSwitch(0);
    EXPECT_EQ(panel.autothrottle_disconnect_alert, 0);
}

TEST_F(DisconnectAlerts, AtArmToOffWithAlertsDisabledIsSilentButStillAlerts) {
    panel.alerts_enabled = 0;
    AtArmSwitch(1);
    AtArmSwitch(0);
    EXPECT_THAT(sounds.played, IsEmpty());
    EXPECT_EQ(panel.autothrottle_disconnect_alert, 1);
    // The latch went with the silent disconnect: enabling alerts later plays nothing.
    panel.alerts_enabled = 1;
    AtArmSwitch(0);
    EXPECT_THAT(sounds.played, IsEmpty());
}

TEST_F(DisconnectAlerts, AtArmThroughAnOtherPositionAlertsWithoutTheSound) {
    AtArmSwitch(1);
    // Position 0.5 has no picture, hence -1, and it breaks the direct step from 1 to 0 that the
    // sound depends on. The alert word is still raised by the time 0 has been drawn.
    EXPECT_EQ(AtArmSwitch(0.5), -1);
    AtArmSwitch(0);
    EXPECT_THAT(sounds.played, IsEmpty());
    EXPECT_EQ(panel.autothrottle_disconnect_alert, 1);
}

TEST_F(DisconnectAlerts, AtArmDayPictureHidesAtNight) {
    panel.night_artwork = 1;
    EXPECT_EQ(AtArmSwitch(1), -1);
    EXPECT_EQ(AtArmSwitch(0), -1);
    // Night artwork hides the picture but must not stop the rule, or a disconnect at night would
    // go unheard.
    EXPECT_EQ(sounds.played.size(), 1u);  // the rule still runs
}

TEST_F(DisconnectAlerts, ApPushEngagesOrDisengagesWithTheAlert) {
    Ap(0);
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{kAutopilotEngage, 1}));
    EXPECT_EQ(panel.autopilot_disconnect_alert, 0);
    events.sent.clear();
    Ap(1);
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{kAutopilotEngage, 0}));
    EXPECT_EQ(panel.autopilot_disconnect_alert, 1);
    // The push stamps the alert with the current tick, 1000 from SetUp, which gives the 50-tick
    // timing its starting point.
    EXPECT_EQ(state.ap_disconnect_tick, 1000);
}

TEST_F(DisconnectAlerts, ApPressedWhileTheAlertShowsDoesNothing) {
    // Raised by hand, without a disconnect. While it is set, neither button sends an event,
    // whether the autopilot reads engaged or not.
    panel.autopilot_disconnect_alert = 1;
    Ap(0);
    Ap(1);
    ApDisengage(1);
    EXPECT_THAT(events.sent, IsEmpty());
}

TEST_F(DisconnectAlerts, ApDisengageActsOnlyOnAnEngagedAutopilot) {
    ApDisengage(0);
    EXPECT_THAT(events.sent, IsEmpty());
    ApDisengage(1);
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{kAutopilotEngage, 0}));
    EXPECT_EQ(panel.autopilot_disconnect_alert, 1);
}

}  // namespace
