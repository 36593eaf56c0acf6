/*
 * Steps the exceedance hold machines through series of drawings and checks the hold box picture at
 * each tick. A machine keeps its state between calls and measures its hold from the tick at which
 * the value came back within the limit, so drawings must be given in time order with the same hold
 * object. N1, N2 and EPR share one simple machine, while EGT has its own with a caution and a
 * limit hold.
 */
#include "gauges/eicas/exceedance_holds.h"

#include <gtest/gtest.h>

#include <vector>

#include "gauges/eicas/primary_engine_rules.h"
#include "gauges/eicas/secondary_engine_rules.h"

namespace {

// One drawing and what it should show.
struct Drawing {
    double tick;
    double value;
    double exceedance;  // the exceedance picture: 0 shown, -1 hidden
    double hold;        // the hold box
};

TEST(ExceedanceHolds, N1RisingTo106ThenFallingTo104HoldsTheBoxFor500Ticks) {
    const Drawing drawings[] = {
        {100, 100, -1, -1}, {101, 106, 0, -1},  {150, 106, 0, -1},
        {200, 104, -1, 0},  // back within the limit: the hold starts
        {450, 104, -1, 0},  {700, 104, -1, 0},  // 500 ticks on: still held
        {701, 104, -1, -1}, {800, 104, -1, -1},
    };
    // One hold for the whole series. The box appears at 200, when 104 is first seen within the
    // limit, and stays through 200 + 500 = 700.
    ExceedanceHold hold;
    for (const Drawing& d : drawings) {
        SCOPED_TRACE(testing::Message() << "tick " << d.tick);
        EXPECT_EQ(N1N2ExceedanceFrame(d.value), d.exceedance);
        EXPECT_EQ(ExceedanceHoldFrame(hold, d.value, kN1N2Limit, d.tick), d.hold);
    }
    EXPECT_EQ(hold.state, ExceedanceHoldState::kIdle);
}

TEST(ExceedanceHolds, ANewExceedanceDuringAHoldDoesNotRestartIt) {
    ExceedanceHold hold;
    ExceedanceHoldFrame(hold, 1.5, kEprLimit, 1000);
    EXPECT_EQ(ExceedanceHoldFrame(hold, 1.3, kEprLimit, 1010), 0);
    EXPECT_EQ(ExceedanceHoldFrame(hold, 1.5, kEprLimit, 1200), 0) << "above the limit again: the hold runs on";
    EXPECT_EQ(ExceedanceHoldFrame(hold, 1.3, kEprLimit, 1510), 0);
    // The hold began at 1010, so 1510 is its last tick. Expiry goes to idle in this call even
    // though 1.5 is above the limit; the new exceedance is noticed one drawing later.
    EXPECT_EQ(ExceedanceHoldFrame(hold, 1.5, kEprLimit, 1511), -1) << "ran out at its first start";
    EXPECT_EQ(hold.state, ExceedanceHoldState::kIdle);
    EXPECT_EQ(ExceedanceHoldFrame(hold, 1.5, kEprLimit, 1512), -1) << "the next drawing above the limit starts over";
    EXPECT_EQ(hold.state, ExceedanceHoldState::kExceeding);
    EXPECT_EQ(ExceedanceHoldFrame(hold, 1.4, kEprLimit, 1513), 0) << "1.4 is within the limit";
}

TEST(ExceedanceHolds, TheTwoN2HoldsAreOneMachineEachForTheWholeModule) {
    N2ExceedanceHolds& holds = ModuleN2ExceedanceHolds();
    // The holds outlive a test, so they are cleared before use, and again at the end for whatever
    // runs next.
    holds = {};
    // One display sees the exceedance, the other its end: it is the same machine.
    ExceedanceHoldFrame(ModuleN2ExceedanceHolds().right, 110, kN1N2Limit, 10);
    EXPECT_EQ(ExceedanceHoldFrame(holds.right, 100, kN1N2Limit, 11), 0);
    EXPECT_EQ(ExceedanceHoldFrame(ModuleN2ExceedanceHolds().right, 100, kN1N2Limit, 11), 0)
        << "stepped twice in a frame: still the same hold";
    EXPECT_EQ(holds.left.state, ExceedanceHoldState::kIdle);
    holds = {};
}

struct EgtDrawing {
    double tick;
    double egt_c;
    double hold;
    EgtHoldState state;
};

// Feeds one new hold through the rows. A hold picture of 0 belongs to the caution hold, 1 to the
// limit hold and -1 to no hold.
void RunEgt(const std::vector<EgtDrawing>& drawings) {
    EgtExceedanceHold hold;
    for (const EgtDrawing& d : drawings) {
        SCOPED_TRACE(testing::Message() << "tick " << d.tick << " EGT " << d.egt_c);
        EXPECT_EQ(EgtExceedanceHoldFrame(hold, d.egt_c, d.tick), d.hold);
        EXPECT_EQ(hold.state, d.state);
    }
}

using enum EgtHoldState;

// Once the limit was reached, leaving it starts the limit hold and not the caution hold, even at
// 600, below the whole band. Started at 12, it lasts through 512.
TEST(ExceedanceHolds, EgtThroughTheCautionBandToTheLimitThenTheLimitHold) {
    RunEgt({
        {10, 620, -1, kCautionBand},
        {11, 640, -1, kLimitReached},
        {12, 600, 1, kLimitHold},
        {512, 600, 1, kLimitHold},
        {513, 600, -1, kNormal},
    });
}

TEST(ExceedanceHolds, EgtInTheCautionBandThenBackGivesTheCautionHold) {
    RunEgt({
        {10, 620, -1, kCautionBand},
        {11, 606, 0, kCautionHold},
        {300, 625, 0, kCautionHold},  // back in the band during the hold: it runs on
        {511, 600, 0, kCautionHold},
        {512, 600, -1, kNormal},
    });
}

// The only way out of normal is a drawing inside the caution band, so a jump from 500 to 650 is
// never followed by a hold.
TEST(ExceedanceHolds, EgtJumpingStraightToTheLimitLeavesTheMachineNormal) {
    RunEgt({
        {10, 500, -1, kNormal},
        {11, 650, -1, kNormal},
        {12, 500, -1, kNormal},
        {13, 630, -1, kNormal},
    });
}

TEST(ExceedanceHolds, EgtAtExactly630AfterTheLimitStartsTheLimitHold) {
    // 630 counts as the limit for the band, but "at most 630" ends the limit state.
    RunEgt({
        {10, 610, -1, kCautionBand},
        {11, 630, 1, kLimitHold},
    });
}

}  // namespace
