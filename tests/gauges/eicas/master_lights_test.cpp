/*
 * Plays sequences of alerts and clicks against the master warning and master caution lights and
 * checks when they are lit. The sources say what is active, and MasterLightState carries the
 * acknowledgement from one drawing to the next. Drawing a light also steps that state, so a test
 * has to set the sources, draw, and then click, in that order. The warning has a single
 * acknowledgement that holds until no source is left. The caution also remembers which source has
 * gone away since the click, so that its return lights the light again.
 */
#include "gauges/eicas/master_lights.h"

#include <gtest/gtest.h>

namespace {

using enum CautionAcknowledgement;

class MasterLights : public ::testing::Test {
protected:
    // Both pictures of a light run the step in every drawing.
    bool DrawWarning() {
        // The first result is dropped on purpose: the step has to give the same answer when it
        // runs twice with unchanged sources, as it does with two pictures per light.
        MasterWarningLit(state, warning);
        return MasterWarningLit(state, warning);
    }
    bool DrawCaution() {
        MasterCautionLit(state, caution);
        return MasterCautionLit(state, caution);
    }
    MasterWarningSources warning;
    MasterCautionSources caution;
    MasterLightState state;
};

// One acknowledgement covers both warning sources, so a second one joining in does not relight the
// light. A drawing with both at 0 is needed to clear it; if one source replaced the other without
// such a gap, the light would stay out.
TEST_F(MasterLights, OverspeedLightsWarningAClickPutsItOutUntilTheNextWarning) {
    EXPECT_FALSE(DrawWarning());
    warning.crew_warning_active = 1;
    EXPECT_TRUE(DrawWarning());
    MasterWarningAcknowledge(state);
    for (int frame = 0; frame < 5; ++frame) EXPECT_FALSE(DrawWarning()) << "stays out while OVERSPEED persists";
    warning.gpws_warning = 1;
    EXPECT_FALSE(DrawWarning()) << "a second source while acknowledged: still out";
    warning.crew_warning_active = 0;
    warning.gpws_warning = 0;
    EXPECT_FALSE(DrawWarning());
    EXPECT_EQ(state.master_warning_ack, 0) << "no source left: the acknowledgement clears";
    warning.gpws_warning = 1;
    EXPECT_TRUE(DrawWarning()) << "the next warning lights it at once";
}

// The acknowledge call sees the state but not the sources, so it cannot tell that the light is
// dark. The drawing that follows finds no source and clears the acknowledgement; without it the
// warning set next would start out acknowledged.
TEST_F(MasterLights, AClickOnADarkWarningLightDoesNothingLasting) {
    MasterWarningAcknowledge(state);
    DrawWarning();
    warning.crew_warning_active = 1;
    EXPECT_TRUE(DrawWarning());
}

// Each row sets the sources, draws, compares the light, clicks if asked and then compares the
// acknowledgement. A click row therefore still expects the light on, and the next row shows it
// out. When AIRSPEED LOW goes, kEicasGone is stored; its return lights the light, and the state
// stays kEicasGone until a click sets kAcknowledged again.
TEST_F(MasterLights, CautionAcknowledgementFollowsItsTwoSources) {
    struct Step {
        const char* what;
        int32_t eicas, glideslope;
        bool click;  // after the drawing
        bool lit;
        CautionAcknowledgement ack;  // after the step (and the click)
    };
    // The glideslope alert already running when AIRSPEED LOW is acknowledged.
    const Step scenario[] = {
        {"glideslope and AIRSPEED LOW", 1, 1, false, true, kNone},
        {"acknowledged", 1, 1, true, true, kAcknowledged},
        {"out while both persist", 1, 1, false, false, kAcknowledged},
        {"AIRSPEED LOW clears, glideslope stays", 0, 1, false, false, kEicasGone},
        {"AIRSPEED LOW returns: on again", 1, 1, false, true, kEicasGone},
        {"a click puts it out", 1, 1, true, true, kAcknowledged},
        {"out", 1, 1, false, false, kAcknowledged},
        {"both sources go: cleared", 0, 0, false, false, kNone},
        {"the next caution lights it at once", 0, 1, false, true, kNone},
    };
    for (const Step& s : scenario) {
        SCOPED_TRACE(s.what);
        caution.crew_caution_active = s.eicas;
        caution.gpws_gs_alert = s.glideslope;
        EXPECT_EQ(DrawCaution(), s.lit);
        if (s.click) MasterCautionAcknowledge(state, caution);
        EXPECT_EQ(state.master_caution_ack, s.ack);
    }
}

// Acknowledged with AIRSPEED LOW alone, the next drawing already records that the ground-proximity
// source is away (3), so a glideslope alert that starts afterwards lights the light again.
TEST_F(MasterLights, AGlideslopeAlertStartingAfterAnAcknowledgedAirspeedLowLightsTheLight) {
    struct Step {
        const char* what;
        int32_t eicas, glideslope;
        bool click;
        bool lit;
        CautionAcknowledgement ack;
    };
    // The third row changes no source: the drawing alone moves kAcknowledged to
    // kGroundProximityGone, because glideslope is 0. That is what separates a new alert from one
    // already acknowledged. In the sixth row the glideslope alert was part of the last click, so
    // it stays out when AIRSPEED LOW clears.
    const Step steps[] = {
        {"AIRSPEED LOW", 1, 0, false, true, kNone},
        {"acknowledged", 1, 0, true, true, kAcknowledged},
        {"out, the ground-proximity source away", 1, 0, false, false, kGroundProximityGone},
        {"the glideslope alert starts: on again", 1, 1, false, true, kGroundProximityGone},
        {"acknowledged", 1, 1, true, true, kAcknowledged},
        {"AIRSPEED LOW clears, glideslope stays: out", 0, 1, false, false, kEicasGone},
        {"AIRSPEED LOW returns: on again", 1, 1, false, true, kEicasGone},
        {"a click puts it out", 1, 1, true, true, kAcknowledged},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        caution.crew_caution_active = s.eicas;
        caution.gpws_gs_alert = s.glideslope;
        EXPECT_EQ(DrawCaution(), s.lit);
        if (s.click) MasterCautionAcknowledge(state, caution);
        EXPECT_EQ(state.master_caution_ack, s.ack);
    }
}

// The mirror case of the scenario above: here the glideslope alert goes and returns while AIRSPEED
// LOW persists. The second click must replace kGroundProximityGone with kAcknowledged, or the
// light would stay on.
TEST_F(MasterLights, AcknowledgedEicasCautionWhoseGlideslopeAlertGoesComesBackWithIt) {
    caution.crew_caution_active = 1;
    caution.gpws_gs_alert = 1;
    DrawCaution();
    MasterCautionAcknowledge(state, caution);
    caution.gpws_gs_alert = 0;
    EXPECT_FALSE(DrawCaution());
    EXPECT_EQ(state.master_caution_ack, kGroundProximityGone);
    caution.gpws_gs_alert = 1;
    EXPECT_TRUE(DrawCaution()) << "the glideslope alert returned";
    MasterCautionAcknowledge(state, caution);
    EXPECT_EQ(state.master_caution_ack, kAcknowledged);
    EXPECT_FALSE(DrawCaution());
}

// Unlike the warning, the caution click is given the sources and leaves the state at kNone when
// neither is active. No drawing is needed in between, so the caution lights straight away.
TEST_F(MasterLights, ACautionClickOnADarkLightDoesNothing) {
    MasterCautionAcknowledge(state, caution);
    EXPECT_EQ(state.master_caution_ack, kNone);
    caution.crew_caution_active = 1;
    EXPECT_TRUE(DrawCaution());
}

// A lit light shows exactly one of its two pictures, the one whose kind matches the backlight
// value; a dark light shows neither. The value 1 shows a picture and -1 hides it.
TEST_F(MasterLights, OnlyThePictureOfThePanelsLightingShows) {
    const struct {
        bool lit;
        int32_t backlight;
        double unlit_picture, backlit_picture;
    } cases[] = {{true, 0, 1, -1}, {true, 1, -1, 1}, {false, 0, -1, -1}, {false, 1, -1, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(MasterLightPicture(c.lit, false, c.backlight), c.unlit_picture);
        EXPECT_EQ(MasterLightPicture(c.lit, true, c.backlight), c.backlit_picture);
    }
}

}  // namespace
