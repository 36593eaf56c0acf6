// The BANK LIMIT selector: AUTO (0) and the marks 5 to 25 (1 to 5). At AUTO and at the first mark
// the panel drives the simulator's maximum bank towards a target, one step per frame.
#pragma once

#include <cstdint>

#include "gauges/autopilot/knobs.h"

class EventSink;

struct BankLimitState {
    int32_t bank_limit_pos = 0;
    int32_t bank_limit_target = 0;
    double max_bank_deg = 0;  // the last reading of "(A:AUTOPILOT MAX BANK,degrees)"
};

inline constexpr int32_t kBankLimitAuto = 0;
inline constexpr int32_t kBankLimitHighest = 5;

// Left half (kDown) and right half (kUp) of the selector.
void BankLimitStep(BankLimitState& state, StepDirection direction, EventSink& events);
// The day picture; also where the maximum bank is driven towards its target.
double BankLimitDayPicture(int32_t night_artwork, BankLimitState& state, double max_bank_deg, EventSink& events);
double BankLimitNightPicture(int32_t night_artwork, const BankLimitState& state);
