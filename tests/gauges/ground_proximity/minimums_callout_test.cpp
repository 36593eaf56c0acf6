// The minimums callout: RADIO and BARO references, re-arming on the radio altitude alone, the
// landing latch below 11 ft, and a callout used up without sounding.
#include "gauges/ground_proximity/minimums_callout.h"

#include <gtest/gtest.h>

#include <vector>

#include "state/panel_state.h"
#include "tests/support/recording_sinks.h"

namespace {

// Flies a simulated approach one frame at a time and records the radio altitudes at which the
// minimums callout asks for its sound. Fly sweeps the altitude and calls Frame, which sets both
// altitudes, runs Update and logs a new request in heard_at. The callout state carries over from
// one Fly to the next within a test, so consecutive legs make one flight and show when the callout
// re-arms.
class MinimumsCallout : public ::testing::Test {
protected:
    void SetUp() override {
        // Only an address to compare by; the tests never read an AlertSound through it.
        panel.sounds.snd_minimum = reinterpret_cast<AlertSound*>(&slot);
        panel.mins_shown = 1;
    }
    // One frame at a radio altitude, the barometric altitude `field_ft` higher.
    void Frame(double ra_ft) {
        panel.radio_altitude = ra_ft;
        inputs.barometric_altitude_ft = ra_ft + field_ft;
        const size_t before = sounds.played.size();
        Update();
        if (sounds.played.size() > before) {
            EXPECT_EQ(sounds.played.back(), (PlayedSound{reinterpret_cast<AlertSound*>(&slot), 100, 0}));
            heard_at.push_back(ra_ft);
        }
    }
    // The callout with the panel's words, as the "GEAR" gauge gathers them.
    void Update() {
        const MinimumsCalloutWords words{panel.mins_baro, panel.mins_value, panel.mins_shown, panel.radio_altitude};
        MinimumsCalloutUpdate(words, state, inputs, {panel.alerts_enabled, panel.sounds.snd_minimum}, sounds);
    }
    void Fly(double from_ft, double to_ft, double step_ft = 1) {
        const double step = from_ft > to_ft ? -step_ft : step_ft;
        // Both ends get a frame: Fly(250, 0) makes 251 of them, and equal ends make one.
        for (double ra = from_ft; from_ft > to_ft ? ra >= to_ft : ra <= to_ft; ra += step) Frame(ra);
    }

    PanelState panel;
    MinimumsCalloutState state;
    MinimumsInputs inputs;
    RecordedSounds sounds;
    std::vector<double> heard_at;
    double field_ft = 0;
    char slot = 0;
};

TEST_F(MinimumsCallout, RadioMinimumsSoundOnceBelowTheSettingAndReArmAboveIt) {
    Fly(250, 0);  // minimums 200, the start value
    EXPECT_EQ(heard_at, (std::vector<double>{199}));
    // Re-arming takes more than 200 ft. This leg stops at exactly 200 and leaves the callout used
    // up; the later climb to 201 frees it.
    Fly(0, 200);  // a go-around that only reaches the minimums again
    Fly(200, 150);
    EXPECT_EQ(heard_at, (std::vector<double>{199}));
    Fly(150, 201);
    Fly(201, 150);
    EXPECT_EQ(heard_at, (std::vector<double>{199, 199}));
}

TEST_F(MinimumsCallout, BaroMinimumsAtAHighAirfieldSoundOnTheBarometricAltitudeAndReArmOnTheRadioAltitude) {
    panel.mins_baro = 1;
    panel.mins_value = 1000;
    field_ft = 500;
    Fly(1200, 300);
    EXPECT_EQ(heard_at, (std::vector<double>{499}));  // barometric 999
    Fly(300, 900);                                    // barometric 1400: back above the minimums, but not re-armed
    Fly(900, 300);
    EXPECT_EQ(heard_at, (std::vector<double>{499}));
    Fly(300, 1001);  // radio altitude above 1000 re-arms
    Fly(1001, 300);
    EXPECT_EQ(heard_at, (std::vector<double>{499, 499}));
}

TEST_F(MinimumsCallout, BelowElevenFeetTheCalloutStaysUsedUp) {
    struct Case {
        double minimums_ft;
        std::vector<double> heard_at;
    };
    // With minimums 12 the first whole foot below is 11, where the latch does not act yet; with 11
    // it is 10, where the callout is already used up.
    const Case cases[] = {{15, {14}}, {12, {11}}, {11, {}}, {5, {}}, {0, {}}};
    for (const Case& c : cases) {
        state = MinimumsCalloutState{};
        heard_at.clear();
        panel.mins_value = c.minimums_ft;
        Fly(40, 0);
        EXPECT_EQ(heard_at, c.heard_at) << "minimums " << c.minimums_ft;
    }
}

TEST_F(MinimumsCallout, MinimumsNotShownGiveNoSoundAndNoLateCallout) {
    panel.mins_shown = 0;
    Fly(250, 150);
    panel.mins_shown = 1;
    // The first frame is at 150, already below 200, so a callout left unused by the hidden descent
    // would sound here.
    Fly(150, 100);
    EXPECT_TRUE(heard_at.empty());
    EXPECT_EQ(state.mins_callout_done, 1);
}

TEST_F(MinimumsCallout, SilencedAlertsUseTheCalloutUp) {
    panel.alerts_enabled = 0;
    Fly(250, 190);
    panel.alerts_enabled = 1;
    Fly(190, 100);
    EXPECT_TRUE(heard_at.empty());
}

TEST_F(MinimumsCallout, ExactlyAtMinimumsIsNotBelowThem) {
    Frame(201);
    Frame(200);
    EXPECT_TRUE(heard_at.empty());
    Frame(199.99);
    EXPECT_EQ(heard_at, (std::vector<double>{199.99}));
}

TEST_F(MinimumsCallout, AnEmptySlotStillUsesTheCalloutUp) {
    panel.sounds.snd_minimum = nullptr;
    Frame(250);
    Update();
    // Frame expects the slot's address in a request, so the altitude is set by hand and Update
    // called directly. The barometric input stays at 250, which leaves the radio altitude alone to
    // trigger the request.
    panel.radio_altitude = 150;
    Update();
    ASSERT_EQ(sounds.played.size(), 1u);
    EXPECT_EQ(sounds.played[0].sound, nullptr);
    EXPECT_EQ(state.mins_callout_done, 1);
}

}  // namespace
