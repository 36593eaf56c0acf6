// The control stand's rules, each as a table of cases: the thrust lever click, the reverse frames
// and pictures, which lever picture shows, the flap, speedbrake and two-position pictures, and the
// trim pointer and switch.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "gauges/pedestal/control_stand_pictures.h"
#include "gauges/pedestal/lever_visibility.h"
#include "gauges/pedestal/reverser.h"
#include "gauges/pedestal/thrust_lever.h"
#include "gauges/pedestal/trim.h"
#include "tests/support/recording_sinks.h"

namespace {

using ::testing::ElementsAre;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(ThrustLeverPosition, TheClickHeightGivesTheLeverValue) {
    struct Case {
        int32_t y;
        int32_t value;
    };
    const Case cases[] = {
        {0, 16383},     // (392 - 0) x 16383 / 387 is above full forward
        {4, 16383},
        {5, 16383},     // exactly full forward
        {6, 16340},     // 16340.67, truncated
        {200, 8128},
        {386, 254},     // the lowest row of the area
        {387, 211},
        {391, 42},
        {392, 0},
        {500, 0},       // below idle
        {-1000, 16383},
        {INT32_MIN, 16383},
        {INT32_MAX, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ThrustLeverPosition(c.y), c.value) << "y " << c.y;
}

TEST(ThrustLeverPosition, SetsTheLeftLeverThenTheRightWithTheSameValue) {
    RecordedEvents events;
    ThrustLeverSetStep(200, events);
    EXPECT_THAT(events.sent, ElementsAre(SentEvent{0x1011c, 8128}, SentEvent{0x1011d, 8128}));
}

TEST(ReverserFrame, FramesFollowTheDepthIntoReverse) {
    struct Case {
        double lever;
        int32_t frame;
    };
    const Case cases[] = {
        {16384, -1}, {0, -1}, {-0.0, -1}, {-0.5, 0}, {-1, 0}, {-199, 0}, {-199.99, 0}, {-200, 1}, {-999, 1},
        {-1000, 2}, {-1999, 2}, {-2000, 3}, {-2999, 3}, {-3000, 4}, {-16384, 4},
        {kNaN, -1}, {kInf, -1}, {-kInf, 4}, {1e300, -1}, {-1e300, 4},
    };
    for (const Case& c : cases) EXPECT_EQ(ReverserFrame(c.lever), c.frame) << "lever " << c.lever;
}

TEST(ReverserFrame, EachSideFromItsOwnLever) {
    ReverserFrameState frames;
    ReverserFrames(frames, {-2500, 300});
    EXPECT_EQ(frames.reverser_frame_left, 3);
    EXPECT_EQ(frames.reverser_frame_right, -1);
}

TEST(ReverserPicture, TheSidesFrameInTheMatchingArtwork) {
    const ReverserFrameState frames{2, -1};
    EXPECT_EQ(ReverserPicture(frames, LeverSide::kLeft, Artwork::kDay, 0), 2);
    EXPECT_EQ(ReverserPicture(frames, LeverSide::kLeft, Artwork::kNight, 0), -1);
    EXPECT_EQ(ReverserPicture(frames, LeverSide::kLeft, Artwork::kNight, 1), 2);
    EXPECT_EQ(ReverserPicture(frames, LeverSide::kLeft, Artwork::kDay, 1), -1);
    EXPECT_EQ(ReverserPicture(frames, LeverSide::kRight, Artwork::kDay, 0), -1);  // out of reverse
}

TEST(LeverVisibility, OneOfFourPicturesPerLeverAndOneTrimSwitch) {
    struct Case {
        int32_t left_frame;
        int32_t right_frame;
        int32_t night_artwork;
        LeverVisibility shown;
    };
    const Case cases[] = {
        {-1, -1, 0, {3, 7, 23}},
        {-1, -1, 1, {5, 9, 24}},
        {0, -1, 0, {4, 7, 23}},
        {4, 2, 1, {6, 10, 24}},
        {-1, 3, 0, {3, 8, 23}},
        {-1, -1, -5, {5, 9, 24}},  // any non-zero word is night
    };
    for (const Case& c : cases) {
        const LeverVisibility shown = LeverVisibilityFor({c.left_frame, c.right_frame}, c.night_artwork);
        EXPECT_EQ(shown.left_lever_shown, c.shown.left_lever_shown);
        EXPECT_EQ(shown.right_lever_shown, c.shown.right_lever_shown);
        EXPECT_EQ(shown.trim_switch_shown, c.shown.trim_switch_shown);
    }
}

TEST(FlapLeverPicture, DetentsByTheTruncatedAngle) {
    struct Case {
        double lever;
        double picture;
    };
    const Case cases[] = {
        {0, 0},          // UP
        {546, 0},        // 0.9998 degrees truncates to 0
        {547, 1},        // 1 degree
        {2730, 1},       // 4.9988 degrees, truncated to 4
        {5461, 2},       // 9 degrees
        {8192, 3},       // 15 degrees
        {16384, 6},      // 30 degrees
        {-1, 0},         // -0.0018 degrees truncates to 0, which is UP
    };
    for (const Case& c : cases) EXPECT_EQ(FlapLeverPicture(c.lever, Artwork::kDay, 0), c.picture) << c.lever;
}

// Angles the detents leave without a picture show the nearest pictured angle's picture; behind UP
// shows UP, beyond 30 shows 30.
TEST(FlapLeverPicture, UndetentedAnglesShowTheNearestDetent) {
    struct Case {
        double lever;
        double picture;
    };
    const Case cases[] = {
        {7100, 2},    // 13: 12 is one away, 15 two
        {7646, 3},    // 14: 15 is one away
        {8739, 3},    // 16
        {9285, 3},    // 17
        {9831, 4},    // 18
        {10922, 4},   // 19.9988: a handle evenly spaced over seven detents, at 20
        {12015, 4},   // 22
        {12562, 5},   // 23
        {13653, 5},   // 24.9994, at 25
        {14746, 5},   // 27
        {15292, 6},   // 28
        {16383, 6},   // 29.998, at 30
        {17000, 6},   // 31: beyond full flap
        {1e300, 6},
        {kInf, 6},
        {-600, 0},    // -1 degree, far above 30 as an unsigned number: behind UP
        {-kInf, 0},
        {kNaN, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(FlapLeverPicture(c.lever, Artwork::kDay, 0), c.picture) << c.lever;
}

TEST(SpeedbrakeLeverPicture, DownArmedUp) {
    struct Case {
        double lever;
        double picture;
    };
    const Case cases[] = {
        {0, 0}, {-0.0, 0}, {1, 1}, {5734, 1},  // just under 35 percent
        {5735, 2}, {16384, 2}, {-1, 2}, {kInf, 2}, {-kInf, 2},
        {kNaN, 2},  // no number at all: neither DOWN nor ARMED
    };
    for (const Case& c : cases) EXPECT_EQ(SpeedbrakeLeverPicture(c.lever, Artwork::kDay, 0), c.picture) << c.lever;
}

TEST(TwoPositionPicture, ZeroOrPositiveAndNegativesUnchanged) {
    struct Case {
        double value;
        double picture;
    };
    const Case cases[] = {
        {0, 0}, {1, 1}, {0.25, 1}, {16384, 1}, {kInf, 1}, {-1, -1}, {-0.5, -0.5}, {-kInf, -kInf}, {kNaN, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(TwoPositionPicture(c.value, Artwork::kDay, 0), c.picture) << c.value;
}

TEST(ControlStandPictures, EachVariantShowsOnlyInItsOwnArtwork) {
    EXPECT_EQ(FlapLeverPicture(8192, Artwork::kDay, 1), -1);
    EXPECT_EQ(FlapLeverPicture(8192, Artwork::kNight, 1), 3);
    EXPECT_EQ(FlapLeverPicture(8192, Artwork::kNight, 0), -1);
    EXPECT_EQ(SpeedbrakeLeverPicture(5734, Artwork::kDay, 1), -1);
    EXPECT_EQ(SpeedbrakeLeverPicture(5734, Artwork::kNight, 1), 1);
    EXPECT_EQ(TwoPositionPicture(1, Artwork::kNight, 0), -1);
    EXPECT_EQ(TwoPositionPicture(1, Artwork::kNight, 1), 1);
    EXPECT_EQ(TwoPositionPicture(0, Artwork::kDay, 1), -1);
}

TEST(TrimPointer, OneHundredTwentyFivePixelsPerUnitAtMostFortyDown) {
    struct Case {
        double trim;
        double offset;
    };
    const Case cases[] = {{0.5, 40}, {-0.5, -62.5}, {0, 0}, {0.3, 37.5}, {0.32, 40}, {kInf, 40}, {-kInf, -kInf}};
    for (const Case& c : cases) EXPECT_EQ(TrimPointer(c.trim), c.offset) << c.trim;
    EXPECT_TRUE(std::isnan(TrimPointer(kNaN)));
}

// The switch, drawn once per tick as the host does with the given trim values.
struct TrimFrame {
    double tick;
    double trim;
    double autopilot;
    double offset;
};

void ExpectTrimSwitch(const TrimFrame* frames, size_t count) {
    TrimSwitchState trim;
    for (size_t i = 0; i < count; ++i) {
        const TrimFrame& f = frames[i];
        EXPECT_EQ(TrimSwitchOffset(trim, {f.tick, f.trim, f.autopilot}), f.offset) << "tick " << f.tick;
        // The second picture of the pair steps the same words in the same frame and agrees.
        EXPECT_EQ(TrimSwitchOffset(trim, {f.tick, f.trim, f.autopilot}), f.offset) << "tick " << f.tick << ", second picture";
    }
}

TEST(TrimSwitchOffset, RisingTrimPushesTheSwitchDownUntilFifteenTicksAfterTheLastChange) {
    const TrimFrame frames[] = {
        {100, 0, 0, 0},     {101, 0.01, 0, 40}, {102, 0.02, 0, 40}, {103, 0.03, 0, 40},  // the last change at 103
        {110, 0.03, 0, 40}, {118, 0.03, 0, 40},                                          // 15 ticks after: still held
        {119, 0.03, 0, 0},                                                               // more than 15: centred
        {140, 0.03, 0, 0},
    };
    ExpectTrimSwitch(frames, std::size(frames));
}

TEST(TrimSwitchOffset, FallingTrimPushesItUpAndAReversalFollowsAtOnce) {
    const TrimFrame frames[] = {
        {10, -0.1, 0, -40},  // at load the last value is 0: a non-zero first drawing is a change
        {11, -0.2, 0, -40}, {26, -0.2, 0, -40}, {27, -0.1, 0, 40}, {43, -0.1, 0, 0},
    };
    ExpectTrimSwitch(frames, std::size(frames));
}

TEST(TrimSwitchOffset, StaysCentredWhileTheAutopilotIsEngaged) {
    const TrimFrame frames[] = {
        {1, 0.1, 1, 0}, {2, 0.2, 1, 0}, {3, 0.3, -1, 0}, {4, 0.3, kNaN, 0},
        {5, 0.3, 0, 40},  // let go within 15 ticks of the last change: the switch shows it
        {19, 0.3, 0, 0},
    };
    ExpectTrimSwitch(frames, std::size(frames));
}

TEST(TrimSwitchOffset, NumbersThatAreNoNumbersNeverHoldTheSwitchForever) {
    TrimSwitchState trim;
    EXPECT_EQ(TrimSwitchOffset(trim, {1, kNaN, 0}), 0);  // no comparison holds: no change
    EXPECT_EQ(TrimSwitchOffset(trim, {2, 0.1, 0}), 0);   // from NaN nothing counts as a change either
    EXPECT_EQ(TrimSwitchOffset(trim, {3, 0.2, 0}), 40);
    EXPECT_EQ(TrimSwitchOffset(trim, {4, kInf, 0}), 40);
    EXPECT_EQ(TrimSwitchOffset(trim, {20, kInf, 0}), 0);
}

}  // namespace
