// The exceedance holds of the engine dials: a box that stays lit for 500 ticks of
// engine_display_tick once the value has come back within its limit. N1, N2 and EPR have one
// machine each per engine; EGT has a bigger one that tells the caution band from the limit.
#pragma once

#include <cstdint>

inline constexpr double kExceedanceHoldTicks = 500;

enum class ExceedanceHoldState : int32_t {
    kIdle = 0,
    kExceeding = 1,
    kHolding = 2,
};

struct ExceedanceHold {
    ExceedanceHoldState state = ExceedanceHoldState::kIdle;
    double start_tick = 0;
};

// Steps the hold with the value v and its limit; returns the box's picture: 0 while holding, -1
// otherwise. A new exceedance during a hold does not restart it.
double ExceedanceHoldFrame(ExceedanceHold& hold, double value, double limit, double now_tick);

enum class EgtHoldState : int32_t {
    kNormal = 0,
    kCautionBand = 1,
    kLimitReached = 2,
    kCautionHold = 3,
    kLimitHold = 4,
};

struct EgtExceedanceHold {
    EgtHoldState state = EgtHoldState::kNormal;
    double start_tick = 0;
};

// Steps the EGT hold with the temperature in degrees Celsius; returns frame 0 in the caution hold,
// frame 1 in the limit hold, -1 otherwise. The limit is only reached through the caution band: a
// jump from normal straight to the limit in one drawing leaves the machine where it was.
double EgtExceedanceHoldFrame(EgtExceedanceHold& hold, double egt_c, double now_tick);
