// The NO SMOKING and SEAT BELTS signs: the AUTO rules as a table of cases, and the chime on every
// change at volume 75 while the alerts are enabled.
#include "gauges/overhead/passenger_signs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "gauges/overhead/control_words.h"
#include "state/panel_state.h"
#include "tests/support/recording_sinks.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Runs the sign logic directly, without the gauge, on a panel state, a chime state and control
// words that the test owns. Two tables check a single call from a known sign to the expected one;
// the Chimes fixture instead keeps its state over several calls, because a chime depends on the
// sign changing from one call to the next. Switching on and switching off follow separate rules,
// so the same inputs can leave a sign on or off depending on what it was before. Sounds go to a
// recorder that the chime tests compare in order.
constexpr uint32_t kOff = 0, kAuto = 1, kOn = 2;
// Stands for a missing height. Comparisons such as less-than are false for NaN, so an airborne
// AUTO sign is not switched on by it.
const double kNan = std::numeric_limits<double>::quiet_NaN();

// The logic called with the words of a panel state, as the "OH" gauge gathers them, so a case writes
// the panel's words and reads back the signs.
void Signs(PanelState& panel, PassengerSignState& state, const OverheadControls& controls, double on_ground,
           SoundSink& sounds) {
    // Built afresh on every call, so a test that changes alerts_enabled or a sound between two
    // frames is seen by the next one. The NO SMOKING chime comes first in the pair.
    const CabinChimes chimes{{panel.alerts_enabled, panel.sounds.snd_no_smoke},
                             {panel.alerts_enabled, panel.sounds.snd_belt_sign}};
    // The sign words are both input and output: the logic reads the old sign from the panel and
    // leaves the new one there, which is where the tests look for it.
    PassengerSignLogic({panel.no_smoking_sign, panel.seat_belt_sign}, state, controls,
                       {panel.radio_altitude, panel.flap_setting_deg}, PassengerSignInputs{on_ground}, chimes, sounds);
}

// One call of the logic: sign_before picks whether the switching-on or the switching-off rule is
// under test, and sign_after is the sign expected when the call returns.
struct SignCase {
    const char* what;
    uint32_t selector;
    double on_ground;
    double radio_altitude;
    double flap_setting_deg;
    int32_t sign_before;
    int32_t sign_after;
};

// clang-format off
const SignCase kNoSmokingCases[] = {
    {"off, AUTO on the ground comes on (whatever the height)",   kAuto, 1, 5000,   0, 0, 1},
    {"off, AUTO airborne below 3150 ft comes on",                 kAuto, 0, 3149.9, 0, 0, 1},
    {"off, AUTO airborne at 3150 ft stays off",                   kAuto, 0, 3150,   0, 0, 0},
    {"off, ON comes on at any height",                            kOn,   0, 40000,  0, 0, 1},
    {"off, OFF on the ground stays off",                          kOff,  1, 0,      0, 0, 0},
    {"off, AUTO airborne with no height reading stays off",       kAuto, 0, kNan,   0, 0, 0},
    {"on, OFF goes off",                                          kOff,  1, 0,      0, 1, 0},
    {"on, AUTO airborne at 3150 ft goes off",                     kAuto, 0, 3150,   0, 1, 0},
    {"on, AUTO airborne below 3150 ft stays on",                  kAuto, 0, 3149.9, 0, 1, 1},
    // Only the height turns an AUTO sign off, on the ground or not.
    {"on, AUTO on the ground at 3150 ft goes off",                kAuto, 1, 3150,   0, 1, 0},
    {"on, ON stays on at any height",                             kOn,   0, 40000,  0, 1, 1},
};

// In AUTO the sign comes on by the ground or by flaps out, and goes off only with flaps up above
// 1000 ft. Between those rules it holds: airborne with flaps up, it stays off at 500 ft if it was
// off and stays on at 1000 ft if it was on. The limit is strict, so 1000.1 switches it off.
const SignCase kSeatBeltCases[] = {
    {"off, AUTO on the ground comes on",                          kAuto, 1, 0,      0, 0, 1},
    {"off, AUTO airborne with the flap lever out comes on",       kAuto, 0, 20000,  5, 0, 1},
    {"off, AUTO airborne flaps up low stays off",                 kAuto, 0, 500,    0, 0, 0},
    {"off, ON comes on",                                          kOn,   0, 20000,  0, 0, 1},
    {"off, OFF with flaps out stays off",                         kOff,  1, 0,      30, 0, 0},
    {"on, OFF goes off",                                          kOff,  1, 0,      30, 1, 0},
    {"on, AUTO flaps up above 1000 ft goes off",                  kAuto, 0, 1000.1, 0, 1, 0},
    {"on, AUTO flaps up at 1000 ft stays on",                     kAuto, 0, 1000,   0, 1, 1},
    {"on, AUTO flaps out above 1000 ft stays on",                 kAuto, 0, 5000,   5, 1, 1},
    {"on, ON stays on",                                           kOn,   0, 20000,  0, 1, 1},
};
// clang-format on

TEST(PassengerSigns, NoSmokingFollowsItsSelectorTheGroundAndTheHeight) {
    for (const SignCase& c : kNoSmokingCases) {
        // State is new for every case, so no sign or pending chime carries over from the row
        // before.
        PanelState panel;
        PassengerSignState state;
        OverheadControls controls;
        RecordedSounds sounds;
        controls.no_smoking_selector = c.selector;
        // The other sign's selector is set to OFF so that it takes no part in the case.
        controls.seat_belts_selector = kOff;
        panel.radio_altitude = c.radio_altitude;
        panel.flap_setting_deg = c.flap_setting_deg;
        // Set before the call, since the logic decides from the sign it finds.
        panel.no_smoking_sign = c.sign_before;
        Signs(panel, state, controls, c.on_ground, sounds);
        EXPECT_EQ(panel.no_smoking_sign, c.sign_after) << c.what;
    }
}

TEST(PassengerSigns, SeatBeltsFollowItsSelectorTheGroundTheFlapLeverAndTheHeight) {
    for (const SignCase& c : kSeatBeltCases) {
        PanelState panel;
        PassengerSignState state;
        OverheadControls controls;
        RecordedSounds sounds;
        controls.seat_belts_selector = c.selector;
        controls.no_smoking_selector = kOff;
        panel.radio_altitude = c.radio_altitude;
        panel.flap_setting_deg = c.flap_setting_deg;
        panel.seat_belt_sign = c.sign_before;
        // The sounds recorded here are not checked; the fixture below covers them.
        Signs(panel, state, controls, c.on_ground, sounds);
        EXPECT_EQ(panel.seat_belt_sign, c.sign_after) << c.what;
    }
}

// Panel, chime state and recorder live as long as one test, so consecutive Frame() calls act as
// consecutive frames and sounds.played collects the chimes of them all.
class Chimes : public ::testing::Test {
protected:
    void SetUp() override {
        // The two slots only lend distinct, non-null addresses, so a recorded chime can be told
        // apart by its sound. No AlertSound exists there, so nothing may read through these
        // pointers.
        panel.sounds.snd_no_smoke = reinterpret_cast<AlertSound*>(&no_smoke_slot);
        panel.sounds.snd_belt_sign = reinterpret_cast<AlertSound*>(&belt_slot);
        // Both signs begin with their selectors at OFF, and a test turns just the ones it needs,
        // so the other sign cannot add a chime to the list.
        controls.no_smoking_selector = kOff;
        controls.seat_belts_selector = kOff;
    }
    // Airborne unless a test says otherwise, since on the ground AUTO would switch the signs on by
    // itself.
    void Frame(double on_ground = 0) { Signs(panel, state, controls, on_ground, sounds); }
    PlayedSound Belt() const { return {panel.sounds.snd_belt_sign, 75, 0}; }
    PlayedSound NoSmoke() const { return {panel.sounds.snd_no_smoke, 75, 0}; }

    PanelState panel;
    PassengerSignState state;
    OverheadControls controls;
    RecordedSounds sounds;
    char no_smoke_slot = 0;
    char belt_slot = 0;
};

TEST_F(Chimes, SeatBeltsInAutoAirborneChimeOnEveryChange) {
    controls.seat_belts_selector = kAuto;
    panel.radio_altitude = 2500;
    Frame();
    EXPECT_THAT(sounds.played, IsEmpty());
    panel.flap_setting_deg = 1;  // the flap lever leaves 0
    Frame();
    // A second frame with nothing changed: the list must still hold one chime, so the sound
    // belongs to the change and not to the lit sign.
    Frame();
    EXPECT_EQ(panel.seat_belt_sign, 1);
    EXPECT_THAT(sounds.played, ElementsAre(Belt()));
    panel.flap_setting_deg = 0;
    // Flaps are up again but 900 ft is not above 1000, so the sign holds and no chime is added. At
    // 1001 ft it goes off, which gives the second chime.
    panel.radio_altitude = 900;
    Frame();
    EXPECT_EQ(panel.seat_belt_sign, 1);
    panel.radio_altitude = 1001;
    Frame();
    EXPECT_EQ(panel.seat_belt_sign, 0);
    EXPECT_THAT(sounds.played, ElementsAre(Belt(), Belt()));
}

// The switching point belongs to the off side: 3000 ft lights the sign, exactly 3150 ft puts it
// out, and both changes chime.
TEST_F(Chimes, NoSmokingInAutoAirborneOnBelowAndOffAt3150) {
    controls.no_smoking_selector = kAuto;
    panel.radio_altitude = 3000;
    Frame();
    EXPECT_EQ(panel.no_smoking_sign, 1);
    panel.radio_altitude = 3150;
    Frame();
    EXPECT_EQ(panel.no_smoking_sign, 0);
    EXPECT_THAT(sounds.played, ElementsAre(NoSmoke(), NoSmoke()));
}

TEST_F(Chimes, BothChangingInOneFrameChimeNoSmokingFirst) {
    controls.no_smoking_selector = kOn;
    controls.seat_belts_selector = kOn;
    Frame();
    // ElementsAre compares in order, so this fixes the sequence as well as the number of chimes,
    // both within the one frame.
    EXPECT_THAT(sounds.played, ElementsAre(NoSmoke(), Belt()));
}

// Silencing affects the sound alone: the sign still lights. The change is used up in that frame,
// so enabling the alerts afterwards finds the sign already on and nothing left to play.
TEST_F(Chimes, AChangeWhileTheAlertsAreSilencedIsNeverChimedLater) {
    panel.alerts_enabled = 0;
    controls.seat_belts_selector = kOn;
    Frame();
    EXPECT_EQ(panel.seat_belt_sign, 1);
    panel.alerts_enabled = 1;
    Frame();
    Frame();
    EXPECT_THAT(sounds.played, IsEmpty());
    // A chime still marked as due here would sound in some later frame, even if the list is empty
    // so far.
    EXPECT_EQ(state.seat_belt_chime_due, 0);
}

TEST_F(Chimes, AMissingSoundIsStillAskedForAndPlaysNothing) {
    panel.sounds.snd_belt_sign = nullptr;  // the sound layer ignores a null sound
    controls.seat_belts_selector = kOn;
    Frame();
    // The request is recorded with its null sound, which shows that the sign logic does not filter
    // it out but leaves that to the sink.
    EXPECT_THAT(sounds.played, ElementsAre(PlayedSound{nullptr, 75, 0}));
}

}  // namespace
