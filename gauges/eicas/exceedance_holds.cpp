/*
 * Keeps an exceedance on view after the value has dropped back. Each call first moves the caller's
 * hold by the present value, then derives the picture from the resulting state, so a hold advances
 * only when its element is drawn.
 */
#include "gauges/eicas/exceedance_holds.h"

#include "gauges/eicas/primary_engine_rules.h"
#include "module/pictures.h"
#include "module/tick_hold.h"

double ExceedanceHoldFrame(ExceedanceHold& hold, double value, double limit, double now_tick) {
    if (value > limit && hold.state == ExceedanceHoldState::kIdle) hold.state = ExceedanceHoldState::kExceeding;
    if (value <= limit && hold.state == ExceedanceHoldState::kExceeding) {
        hold.start_tick = now_tick;
        hold.state = ExceedanceHoldState::kHolding;
    }
    if (hold.state != ExceedanceHoldState::kHolding) return kHiddenPicture;
    if (TickHoldRunOut(hold.start_tick, now_tick, kExceedanceHoldTicks)) {
        // The test for a new exceedance has already run in this call, so a value that is above the
        // limit now is noticed at the next drawing.
        hold.state = ExceedanceHoldState::kIdle;
        return kHiddenPicture;
    }
    return 0;
}

double EgtExceedanceHoldFrame(EgtExceedanceHold& hold, double egt_c, double now_tick) {
    if (egt_c > kEgtCautionAboveC && egt_c < kEgtLimitC && hold.state == EgtHoldState::kNormal) {
        hold.state = EgtHoldState::kCautionBand;
    }
    if (egt_c >= kEgtLimitC && hold.state == EgtHoldState::kCautionBand) hold.state = EgtHoldState::kLimitReached;

    if (egt_c <= kEgtCautionAboveC && hold.state == EgtHoldState::kCautionBand) {
        hold.start_tick = now_tick;
        hold.state = EgtHoldState::kCautionHold;
    } else if (egt_c <= kEgtLimitC && hold.state == EgtHoldState::kLimitReached) {
        // Falling from the limit into the caution band starts the limit hold at once; the machine
        // does not go back to kCautionBand.
        hold.start_tick = now_tick;
        hold.state = EgtHoldState::kLimitHold;
    }

    const bool holding = hold.state == EgtHoldState::kCautionHold || hold.state == EgtHoldState::kLimitHold;
    if (holding && TickHoldRunOut(hold.start_tick, now_tick, kExceedanceHoldTicks)) hold.state = EgtHoldState::kNormal;

    if (hold.state == EgtHoldState::kCautionHold) return 0;
    if (hold.state == EgtHoldState::kLimitHold) return 1;
    return kHiddenPicture;
}
