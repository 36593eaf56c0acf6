#include "module/tick_hold.h"

namespace {
// The simulator's tick counter is a 32-bit count handed over as a double: after 2^32 ticks it starts
// again at 0. A counter more than half its range behind the raised tick has wrapped, and the ticks
// passed are counted across the wrap, so a hold raised just before it runs out on time instead of
// holding for another 2^32 ticks. A counter a little behind (a reloaded flight) still holds on.
constexpr double kTickCounterWrap = 4294967296.0;
}  // namespace

void RaiseTickHold(int32_t& word, double& raised_tick, double now_tick) {
    word = 1;
    raised_tick = now_tick;
}

void ExpireTickHold(int32_t& word, double raised_tick, double now_tick, double hold_ticks) {
    if (word != 0 && TickHoldRunOut(raised_tick, now_tick, hold_ticks)) word = 0;
}

bool TickHoldRunOut(double raised_tick, double now_tick, double hold_ticks) {
    double passed = now_tick - raised_tick;
    if (passed < -kTickCounterWrap / 2) passed += kTickCounterWrap;
    return passed > hold_ticks;
}
