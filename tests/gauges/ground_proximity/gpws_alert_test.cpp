// Which ground-proximity alert sounds: the priority chain with its three inhibits, the repeated
// request, and the warning and glideslope words with their clearing rules.
#include "gauges/ground_proximity/gpws_alert.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "state/panel_state.h"
#include "tests/support/recording_sinks.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Exercises the choice of alert on its own and then the whole update, frame by frame, with a
// recorder in place of the sound player. Holding builds the conditions for the priority table,
// while the fixture's Frame starts from flight values and lets GpwsUpdate work the conditions out.
// The warning and glideslope words stay in the panel between frames, so the order of frames within
// a test matters. Raw turns feet per minute into the unit of the vertical speed input: -1500 goes
// in as about -1951.
double Raw(double fpm) { return fpm / 0.76884375; }

// Stand-ins for the loaded sounds: distinct addresses the sinks compare, never played for real.
struct FakeSounds {
    char pullup, terrain, gear, flap, sink, gs;
    // The slots keep pointers into this object, so it must stay in place for as long as the
    // handles are used.
    void Install(SoundHandles& handles) {
        handles.snd_pullup = reinterpret_cast<AlertSound*>(&pullup);
        handles.snd_too_low_terrain = reinterpret_cast<AlertSound*>(&terrain);
        handles.snd_too_low_gear = reinterpret_cast<AlertSound*>(&gear);
        handles.snd_too_low_flap = reinterpret_cast<AlertSound*>(&flap);
        handles.snd_sink_rate = reinterpret_cast<AlertSound*>(&sink);
        handles.snd_gs = reinterpret_cast<AlertSound*>(&gs);
    }
};

// Sets one condition per letter; the order of the letters has no effect and an unknown letter is
// ignored. "FL" gives too low flaps and glideslope, and an empty string leaves the defaults.
GpwsConditions Holding(const char* letters) {
    GpwsConditions c;
    for (const char* l = letters; *l != '\0'; ++l) {
        switch (*l) {
            case 'P': c.pull_up = true; break;
            case 'T': c.too_low_terrain = true; break;
            case 'G': c.too_low_gear = true; break;
            case 'F': c.too_low_flaps = true; break;
            case 'S': c.sink_rate = true; break;
            case 'L': c.glideslope = true; break;
        }
    }
    return c;
}

// With "GFSL" and both the gear and flap inhibits set, the choice passes over G and F and lands on
// sink rate, not on silence. Each row runs a second time with the alerts disabled, where even pull
// up must give none.
TEST(GpwsPriority, TheFirstQualifyingAlertInTheOrderWinsAndInhibitedOnesArePassedOver) {
    struct Case {
        const char* holds;
        bool gs_inhibit, flap_inhibit, gear_inhibit;
        GpwsAlert expected;
    };
    using enum GpwsAlert;
    // clang-format off
    const Case cases[] = {
        {"PTGFSL", false, false, false, kPullUp},
        {"PTGFSL", true,  true,  true,  kPullUp},         // inhibits never touch pull up
        {"TGFSL",  true,  true,  true,  kTooLowTerrain},  // nor terrain
        {"GFSL",   false, false, false, kTooLowGear},
        {"GFSL",   false, false, true,  kTooLowFlaps},
        {"GFSL",   false, true,  true,  kSinkRate},
        {"GSL",    false, false, true,  kSinkRate},
        {"FL",     false, true,  false, kGlideslope},
        {"SL",     true,  true,  true,  kSinkRate},        // nor sink rate
        {"L",      false, false, false, kGlideslope},
        {"L",      true,  false, false, kNone},
        {"G",      false, false, true,  kNone},
        {"F",      false, true,  false, kNone},
        {"",       false, false, false, kNone},
    };
    // clang-format on
    for (const Case& c : cases) {
        GpwsChoiceWords words;
        words.gpws_gs_inhibit = c.gs_inhibit;
        words.gpws_flap_inhibit = c.flap_inhibit;
        words.gpws_gear_inhibit = c.gear_inhibit;
        EXPECT_EQ(ChooseGpwsAlert(words, Holding(c.holds)), c.expected)
            << c.holds << " inhibits " << c.gs_inhibit << c.flap_inhibit << c.gear_inhibit;
        words.alerts_enabled = 0;
        EXPECT_EQ(ChooseGpwsAlert(words, Holding(c.holds)), kNone) << c.holds << " with the alerts silenced";
    }
}

// Keeps one panel, one set of inputs and one recorder through a test, so whatever a frame leaves
// behind is there for the next. Gear and flap settings also persist until the test changes them.
class GpwsUpdateTest : public ::testing::Test {
protected:
    void SetUp() override { sounds_in_slots.Install(panel.sounds); }
    // One frame at a height, descent and speed; gear and flaps as set in `inputs`.
    void Frame(double ra_ft, double vs_fpm, double ias_kt) {
        panel.radio_altitude = ra_ft;
        inputs.vertical_speed = Raw(vs_fpm);
        inputs.airspeed_kt = ias_kt;
        // Copied afresh from the panel each frame, so an inhibit set between two frames takes
        // effect in the second.
        const GpwsChoiceWords words{panel.alerts_enabled, panel.gpws_gear_inhibit, panel.gpws_flap_inhibit,
                                     panel.gpws_gs_inhibit};
        // The two words in braces are bound to the panel's own fields; the tests read the outcome
        // there.
        GpwsUpdate(words, panel.radio_altitude, {panel.gpws_warning, panel.gpws_gs_alert}, inputs, panel.sounds, sounds);
    }
    AlertSound* Slot(char& fake) { return reinterpret_cast<AlertSound*>(&fake); }
    // A frame of the glideslope alert alone: on the glideslope's lower band, well below it.
    void GlideslopeFrame() {
        inputs.glideslope_received = 1;
        inputs.glideslope_deviation = -150;
        Frame(600, 0, 150);
        // Back to zero so that a later Frame does not raise the glideslope alert again; reception
        // stays on.
        inputs.glideslope_deviation = 0;
    }

    PanelState panel;
    GpwsInputs inputs;
    FakeSounds sounds_in_slots;
    RecordedSounds sounds;
};

TEST_F(GpwsUpdateTest, EachAlertPlaysItsOwnSoundAtFullVolumeOnce) {
    inputs.gear_extension = 0;
    Frame(2000, -9000, 300);  // pull up wins over sink rate
    Frame(1000, -1500, 300);  // too low terrain
    Frame(300, -1500, 150);   // too low gear
    // Gear down takes the gear alert out of the way, which otherwise wins over the flaps.
    inputs.gear_extension = 16383;
    inputs.flap_position = 0;
    Frame(100, -100, 150);    // too low flaps
    Frame(2000, -5000, 150);  // sink rate
    GlideslopeFrame();
    EXPECT_THAT(
        sounds.played,
        ElementsAre(PlayedSound{Slot(sounds_in_slots.pullup), 100, 0},
                    PlayedSound{Slot(sounds_in_slots.terrain), 100, 0}, PlayedSound{Slot(sounds_in_slots.gear), 100, 0},
                    PlayedSound{Slot(sounds_in_slots.flap), 100, 0}, PlayedSound{Slot(sounds_in_slots.sink), 100, 0},
                    PlayedSound{Slot(sounds_in_slots.gs), 100, 0}));
}

TEST_F(GpwsUpdateTest, TheGearInhibitLetsSinkRateSoundInItsPlace) {
    inputs.gear_extension = 0;
    Frame(300, -1500, 150);
    panel.gpws_gear_inhibit = 1;
    // The same flight values as before: sink rate already qualified in the first frame but was
    // outranked by the gear alert.
    Frame(300, -1500, 150);
    EXPECT_THAT(sounds.played, ElementsAre(PlayedSound{Slot(sounds_in_slots.gear), 100, 0},
                                           PlayedSound{Slot(sounds_in_slots.sink), 100, 0}));
    EXPECT_EQ(panel.gpws_warning, 1);
}

TEST_F(GpwsUpdateTest, TheRequestIsRepeatedInEveryFrameTheAlertStillQualifies) {
    inputs.gear_extension = 0;
    // The height drops a foot each time, 300, 299, 298, and each frame must add its own request.
    for (int i = 0; i < 3; ++i) Frame(300 - i, -1500, 150);
    Frame(300, 0, 150);  // levelled off
    EXPECT_EQ(sounds.played.size(), 3u);
    EXPECT_EQ(panel.gpws_warning, 0);
}

TEST_F(GpwsUpdateTest, AWarningLeavesTheGlideslopeWordAndOnlyAQuietFrameClearsIt) {
    GlideslopeFrame();
    EXPECT_EQ(panel.gpws_warning, 0);
    EXPECT_EQ(panel.gpws_gs_alert, 1);
    // Pull up raises the warning word without touching the glideslope word, so both are up at
    // once.
    Frame(2000, -9000, 300);  // pull up
    EXPECT_EQ(panel.gpws_warning, 1);
    EXPECT_EQ(panel.gpws_gs_alert, 1);
    GlideslopeFrame();  // the glideslope alert takes the warning down
    EXPECT_EQ(panel.gpws_warning, 0);
    EXPECT_EQ(panel.gpws_gs_alert, 1);
    // Nothing qualifies at this height in level flight, and only such a frame lowers both words.
    Frame(3000, 0, 300);
    EXPECT_EQ(panel.gpws_warning, 0);
    EXPECT_EQ(panel.gpws_gs_alert, 0);
}

TEST_F(GpwsUpdateTest, AWarningDoesNotRaiseTheGlideslopeWord) {
    Frame(2000, -9000, 300);
    EXPECT_EQ(panel.gpws_warning, 1);
    EXPECT_EQ(panel.gpws_gs_alert, 0);
}

TEST_F(GpwsUpdateTest, AnInhibitedGlideslopeIsAQuietFrame) {
    GlideslopeFrame();
    panel.gpws_gs_inhibit = 1;
    // This frame would sound but for the inhibit. The count stays at one, and the word left by the
    // first frame is cleared.
    GlideslopeFrame();
    EXPECT_EQ(sounds.played.size(), 1u);
    EXPECT_EQ(panel.gpws_gs_alert, 0);
}

TEST_F(GpwsUpdateTest, SilencedAlertsSoundNothingAndTakeBothWordsDown) {
    // Both words have to be up before the silenced frame, or their zeros at the end would prove
    // nothing.
    GlideslopeFrame();
    Frame(2000, -9000, 300);
    sounds.played.clear();
    panel.alerts_enabled = 0;
    Frame(2000, -9000, 300);
    EXPECT_THAT(sounds.played, IsEmpty());
    EXPECT_EQ(panel.gpws_warning, 0);
    EXPECT_EQ(panel.gpws_gs_alert, 0);
}

TEST_F(GpwsUpdateTest, AnEmptySlotStillCountsAsSounded) {
    // The null handle still reaches the recorder, so the warning word follows the alert chosen and
    // not whether its sound is loaded.
    panel.sounds.snd_pullup = nullptr;
    Frame(2000, -9000, 300);
    EXPECT_THAT(sounds.played, ElementsAre(PlayedSound{nullptr, 100, 0}));
    EXPECT_EQ(panel.gpws_warning, 1);
}

}  // namespace
