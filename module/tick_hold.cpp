/*
 * Times holds by polling: raising again restarts the count, and expiry waits for a call.
 */
#include "module/tick_hold.h"

void RaiseTickHold(int32_t& word, double& raised_tick, double now_tick) {
    word = 1;
    raised_tick = now_tick;
}

void ExpireTickHold(int32_t& word, double raised_tick, double now_tick, double hold_ticks) {
    if (word != 0 && TickHoldRunOut(raised_tick, now_tick, hold_ticks)) word = 0;
}

bool TickHoldRunOut(double raised_tick, double now_tick, double hold_ticks) {
    // Raised at 100 for 50 ticks: 150 still holds, 151 has run out.
    return now_tick - raised_tick > hold_ticks;
}
