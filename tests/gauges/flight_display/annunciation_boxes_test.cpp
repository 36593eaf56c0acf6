// The boxes of the mode annunciations: a new mode boxed for a little over 5 s, then plain; a change
// from a plain mode drawn plain for one frame; a change restarting the box. Frames run as the gauge
// runs them: the timer step first, then the picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gauges/flight_display/annunciation_boxes.h"

namespace {

constexpr int32_t kVs = 1, kAlt = 2;
constexpr int32_t kVsBoxed = 2, kAltBoxed = 0;  // the pitch pictures

struct Annunciation {
    ModeAnnunciation state;
    // One frame at `now_ms` in which the table gives `mode`.
    double Frame(uint32_t now_ms, int32_t mode, int32_t boxed_picture) {
        ModeBoxTimerStep(state, now_ms);
        return ModeAnnunciationPicture(state, mode, boxed_picture, now_ms);
    }
};

TEST(AnnunciationBoxes, ANewModeIsBoxedForALittleOverFiveSecondsThenPlain) {
    Annunciation pitch;
    EXPECT_EQ(pitch.Frame(1000, kAlt, kAltBoxed), kAltBoxed);
    EXPECT_EQ(pitch.Frame(3000, kAlt, kAltBoxed), kAltBoxed);
    EXPECT_EQ(pitch.Frame(6000, kAlt, kAltBoxed), kAltBoxed);  // exactly 5000 ms: still boxed
    EXPECT_EQ(pitch.Frame(6001, kAlt, kAltBoxed), kAltBoxed + 1);
    EXPECT_EQ(pitch.Frame(90000, kAlt, kAltBoxed), kAltBoxed + 1);
}

TEST(AnnunciationBoxes, AChangeFromAPlainModeIsPlainForOneFrameThenBoxed) {
    Annunciation pitch;
    pitch.Frame(0, kVs, kVsBoxed);
    pitch.Frame(5100, kVs, kVsBoxed);  // V/S plain
    EXPECT_EQ(pitch.Frame(8000, kAlt, kAltBoxed), kAltBoxed + 1);  // ALT plain for one frame
    EXPECT_EQ(pitch.Frame(8056, kAlt, kAltBoxed), kAltBoxed);      // then boxed, its 5 s from here
    EXPECT_EQ(pitch.Frame(13056, kAlt, kAltBoxed), kAltBoxed);
    EXPECT_EQ(pitch.Frame(13057, kAlt, kAltBoxed), kAltBoxed + 1);
}

TEST(AnnunciationBoxes, AChangeWhileBoxedIsBoxedAtOnceAndRestartsTheBoxAFrameLater) {
    Annunciation pitch;
    pitch.Frame(0, kVs, kVsBoxed);
    EXPECT_EQ(pitch.Frame(3000, kAlt, kAltBoxed), kAltBoxed);  // V/S's box still running
    EXPECT_EQ(pitch.Frame(3056, kAlt, kAltBoxed), kAltBoxed);  // a new box from 3056
    EXPECT_EQ(pitch.Frame(5500, kAlt, kAltBoxed), kAltBoxed);  // V/S's 5 s are over, ALT's are not
    EXPECT_EQ(pitch.Frame(8056, kAlt, kAltBoxed), kAltBoxed);
    EXPECT_EQ(pitch.Frame(8057, kAlt, kAltBoxed), kAltBoxed + 1);
}

TEST(AnnunciationBoxes, NoModeHidesThePictureAndTheNextModeIsBoxedAgain) {
    Annunciation pitch;
    pitch.Frame(0, kAlt, kAltBoxed);
    pitch.Frame(6000, kAlt, kAltBoxed);
    EXPECT_EQ(pitch.Frame(7000, 0, 0), -1);
    EXPECT_EQ(pitch.state.mode, 0);
    EXPECT_EQ(pitch.Frame(7056, 0, 0), -1);
    EXPECT_EQ(pitch.Frame(8000, kAlt, kAltBoxed), kAltBoxed);  // the same mode back: boxed again
}

TEST(AnnunciationBoxes, TheClockWrapDoesNotHoldABox) {
    Annunciation roll;
    roll.Frame(0xfffff000u, 1, 0);
    EXPECT_EQ(roll.Frame(0xfffff000u + 5001, 1, 0), 1);  // read across the wrap
}

TEST(AnnunciationBoxes, StatusBoxesGoPlainAfterFiveSecondsAndAreNotResetByTheirTimer) {
    StatusBoxState status;
    StatusBoxTimerStep(status, 100);
    EXPECT_EQ(status.box, StatusBox::kNone);
    StartStatusBox(status, 1000);
    StatusBoxTimerStep(status, 6000);
    EXPECT_EQ(status.box, StatusBox::kBoxed);
    StatusBoxTimerStep(status, 6001);
    EXPECT_EQ(status.box, StatusBox::kPlain);
    StatusBoxTimerStep(status, 99999);
    EXPECT_EQ(status.box, StatusBox::kPlain);
}

}  // namespace
