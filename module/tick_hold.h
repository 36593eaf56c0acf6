// A word raised at one tick of the host's tick counter and held for a number of ticks: the
// disconnect alerts hold 50 ticks, and the other gauges' holds count the same way. The word lives
// where its readers find it; the tick it was raised at lives with the rule that raised it.
#pragma once

#include <cstdint>

// Sets the word and remembers when.
void RaiseTickHold(int32_t& word, double& raised_tick, double now_tick);
// Clears a set word once now_tick - raised_tick exceeds hold_ticks; leaves it otherwise.
void ExpireTickHold(int32_t& word, double raised_tick, double now_tick, double hold_ticks);
// Whether a hold raised at raised_tick has run out at now_tick: more than hold_ticks have passed.
// Holds that are a state machine of their own (the engine display's exceedance holds and blanking)
// ask this rather than keeping a word here.
bool TickHoldRunOut(double raised_tick, double now_tick, double hold_ticks);
