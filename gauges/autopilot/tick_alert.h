// The hold of the disconnect alerts: an alert lasts until the tick counter has moved more than 50
// past the moment it was raised.
#pragma once

#include <cstdint>

inline constexpr double kAlertHoldTicks = 50;

// Sets the alert word and remembers when.
void RaiseTickAlert(int32_t& alert, double& raised_tick, double now_tick);
// Clears a set alert once now_tick - raised_tick > 50; leaves it otherwise.
void ExpireTickAlert(int32_t& alert, double raised_tick, double now_tick);
