// The radio-altitude callouts through their chain of arm flags: descents at different rates and
// flap settings, a full sequence and what it leaves armed, the re-arming climb, missing sounds and
// silenced alerts.
#include "gauges/ground_proximity/radio_altitude_callouts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/panel_state.h"
#include "tests/support/recording_sinks.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The callouts count the vertical speed record (1/256 m/s) as 196.8503937 / 256 ft/min per unit.
double Raw(double fpm) { return fpm * 256 / 196.8503937; }
// A flap record of 16383 is the full scale, 250.
constexpr double kFullFlaps = 16383;

struct Heard {
    std::string callout;
    double ra_ft;
    int32_t volume;
    bool operator==(const Heard&) const = default;
};

void PrintTo(const Heard& heard, std::ostream* os) {
    *os << heard.callout << " at " << heard.ra_ft << " ft, volume " << heard.volume;
}

class Callouts : public ::testing::Test {
protected:
    void SetUp() override {
        SoundHandles& s = panel.sounds;
        s.snd_100 = Fake(0);
        s.snd_50 = Fake(1);
        s.snd_40 = Fake(2);
        s.snd_30 = Fake(3);
        s.snd_20 = Fake(4);
        s.snd_10 = Fake(5);
        inputs.gear_lever = 1;
        inputs.flap_position = kFullFlaps;
        inputs.vertical_speed = Raw(-600);
    }
    AlertSound* Fake(int i) { return reinterpret_cast<AlertSound*>(&slots[i]); }
    std::string Name(AlertSound* sound) const {
        static const char* const kNames[] = {"100", "50", "40", "30", "20", "10"};
        for (int i = 0; i < 6; ++i) {
            if (sound == reinterpret_cast<const AlertSound*>(&slots[i])) return kNames[i];
        }
        return "?";
    }
    double Draw(double ra_ft) {
        panel.radio_altitude = ra_ft;
        const size_t before = sounds.played.size();
        const CalloutWords words{panel.radio_altitude, panel.alerts_enabled, panel.sounds};
        const double picture = RadioAltitudeCallouts(words, state, inputs, sounds);
        for (size_t i = before; i < sounds.played.size(); ++i) {
            heard.push_back({Name(sounds.played[i].sound), ra_ft, sounds.played[i].volume});
            EXPECT_EQ(sounds.played[i].loop, 0);
        }
        return picture;
    }
    // A descent from `from_ft` to `to_ft` in steps of `step_ft`, one frame each.
    void Descend(double from_ft, double to_ft, double step_ft = 0.5) {
        for (double ra = from_ft; ra >= to_ft; ra -= step_ft) Draw(ra);
    }
    std::vector<double> Flags() const { return {std::begin(state.callout_armed), std::end(state.callout_armed)}; }

    PanelState panel;
    CalloutState state;
    CalloutInputs inputs;
    RecordedSounds sounds;
    std::vector<Heard> heard;
    char slots[6] = {};
};

const std::vector<Heard> kFullSequence = {{"100", 101, 90}, {"50", 51, 90}, {"40", 41, 90},
                                          {"30", 31, 90},   {"20", 21, 90}, {"10", 11, 90}};

TEST_F(Callouts, ANormalDescentGivesEachCalloutOnceInOrderAtTheTopOfItsWindow) {
    Descend(120, 0);
    EXPECT_THAT(heard, ElementsAreArray(kFullSequence));
}

TEST_F(Callouts, EachWindowIncludesBothEnds) {
    struct Case {
        double ra_ft;
        const char* expected;  // the callout heard, or "" for none
    };
    const Case cases[] = {{101.1, ""}, {101, "100"}, {98, "100"}, {97.9, ""}, {51, "50"}, {48, "50"}, {47.9, ""},
                          {41, "40"},  {38, "40"},   {31, "30"},  {28, "30"}, {21, "20"}, {18, "20"}, {17.9, ""},
                          {11, "10"},  {8, "10"},    {7.9, ""},   {90, ""},   {60, ""}};
    for (const Case& c : cases) {
        state = CalloutState{};
        heard.clear();
        Draw(c.ra_ft);
        if (*c.expected == '\0') {
            EXPECT_THAT(heard, IsEmpty()) << c.ra_ft;
        } else {
            EXPECT_THAT(heard, ElementsAre(Heard{c.expected, c.ra_ft, 90})) << c.ra_ft;
        }
    }
}

TEST_F(Callouts, ASlowDescentGivesOnlyTwentyAndTen) {
    inputs.vertical_speed = Raw(-80);
    Descend(120, 0);
    EXPECT_THAT(heard, ElementsAre(Heard{"20", 21, 90}, Heard{"10", 11, 90}));
}

TEST_F(Callouts, EachRowHasItsOwnDescentLimit) {
    struct Case {
        double vs_fpm;
        double ra_ft;
        bool heard;
    };
    const Case cases[] = {{-100.5, 100, true}, {-99.5, 100, false}, {-100.5, 30, true}, {-99.5, 30, false},
                          {-50.5, 20, true},   {-49.5, 20, false},  {-50.5, 10, true},  {-49.5, 10, false}};
    for (const Case& c : cases) {
        state = CalloutState{};
        heard.clear();
        inputs.vertical_speed = Raw(c.vs_fpm);
        Draw(c.ra_ft);
        EXPECT_EQ(heard.size(), c.heard ? 1u : 0u) << c.vs_fpm << " ft/min at " << c.ra_ft << " ft";
    }
}

TEST_F(Callouts, OnlyLandingFlapsGiveCallouts) {
    // Scale = position / 16383 x 250: 174 at 11402.568, 175 at 11468.1.
    struct Case {
        double flap_position;
        size_t heard;
    };
    const Case cases[] = {{11402, 0}, {11468, 0}, {11469, 6}, {kFullFlaps, 6}};
    for (const Case& c : cases) {
        state = CalloutState{};
        heard.clear();
        inputs.flap_position = c.flap_position;
        Descend(120, 0);
        EXPECT_EQ(heard.size(), c.heard) << "flap position " << c.flap_position;
    }
    EXPECT_NEAR(CalloutFlapScale(11402.568), 174, 1e-6);
}

TEST_F(Callouts, AfterAFullSequenceOnlyTheHundredIsArmed) {
    Descend(120, 0);
    EXPECT_THAT(Flags(), ElementsAre(1, 0, 0, 0, 0, 0));
    heard.clear();
    // A second descent that begins below 98 ft, with no climb in between, gives nothing.
    Descend(97, 0);
    EXPECT_THAT(heard, IsEmpty());
    // One that passes 100 again walks the whole chain once more.
    Descend(120, 0);
    EXPECT_THAT(heard, ElementsAreArray(kFullSequence));
}

TEST_F(Callouts, AClimbFasterThan100FeetPerMinuteReArmsAll) {
    Descend(120, 0);
    inputs.vertical_speed = Raw(99.5);
    Draw(5);
    EXPECT_THAT(Flags(), ElementsAre(1, 0, 0, 0, 0, 0));
    inputs.vertical_speed = Raw(100.5);
    Draw(5);
    EXPECT_THAT(Flags(), ElementsAre(1, 1, 1, 1, 1, 1));
    heard.clear();
    inputs.vertical_speed = Raw(-600);
    Descend(60, 0);
    EXPECT_THAT(heard, ElementsAre(Heard{"50", 51, 90}, Heard{"40", 41, 90}, Heard{"30", 31, 90}, Heard{"20", 21, 90},
                                   Heard{"10", 11, 90}));
}

TEST_F(Callouts, WithTheLeverUpNothingHappensNotEvenTheReArming) {
    Descend(120, 0);
    inputs.gear_lever = 0;
    inputs.vertical_speed = Raw(2000);
    EXPECT_EQ(Draw(5), 0);
    EXPECT_THAT(Flags(), ElementsAre(1, 0, 0, 0, 0, 0));
    inputs.vertical_speed = Raw(-600);
    heard.clear();
    Descend(120, 0);
    EXPECT_THAT(heard, IsEmpty());
    inputs.gear_lever = 1;
    EXPECT_EQ(Draw(200), 1);
}

TEST_F(Callouts, AWindowCrossedBetweenFramesIsMissedAndTheChainWaits) {
    // Fresh: every callout armed, so missing 100 leaves the others to sound.
    for (double ra : {102.0, 97.0, 50.0, 40.0, 30.0, 20.0, 10.0}) Draw(ra);
    EXPECT_THAT(heard, ElementsAre(Heard{"50", 50, 90}, Heard{"40", 40, 90}, Heard{"30", 30, 90}, Heard{"20", 20, 90},
                                   Heard{"10", 10, 90}));
    // After a full sequence only 100 is armed: missing it silences the whole approach.
    heard.clear();
    for (double ra : {102.0, 97.0, 50.0, 40.0, 30.0, 20.0, 10.0}) Draw(ra);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Callouts, ACalloutWithoutItsSoundIsSkippedAndKeepsTheChainWhereItIs) {
    Descend(120, 0);  // only 100 armed now
    panel.sounds.snd_50 = nullptr;
    heard.clear();
    Descend(120, 0);
    // 100 arms 50, which cannot sound and so never arms 40: the rest of the chain stays quiet.
    EXPECT_THAT(heard, ElementsAre(Heard{"100", 101, 90}));
    EXPECT_THAT(Flags(), ElementsAre(0, 1, 0, 0, 0, 0));
}

TEST_F(Callouts, SilencedAlertsStillUseTheCalloutsUp) {
    panel.alerts_enabled = 0;
    Descend(120, 0);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(Flags(), ElementsAre(1, 0, 0, 0, 0, 0));
    panel.alerts_enabled = 1;
    Descend(97, 0);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Callouts, VerticalSpeedUsesTheCalloutsOwnFactor) {
    // 196.85 ft/min per m/s, not the envelopes' 196.82.
    EXPECT_NEAR(CalloutVerticalSpeedFpm(256), 196.8503937, 1e-6);
}

}  // namespace
