/*
 * Moves the bank limit selector and draws its day and night pictures. Marks above the first are
 * stepped by events to the simulator, one per click; at AUTO and the first mark the day picture
 * nudges the limit towards a fixed target each time it is evaluated.
 */
#include "gauges/autopilot/bank_limit.h"

#include "gauges/autopilot/ap_events.h"
#include "module/effects.h"
#include "module/numbers.h"
#include "module/pictures.h"

using namespace ap_event;

namespace {
constexpr int32_t kAutoBankTargetDeg = 25;
constexpr int32_t kFirstMarkBankTargetDeg = 4;
}  // namespace

void BankLimitStep(BankLimitState& state, StepDirection direction, EventSink& events) {
    // Between AUTO and the first mark the selector moves without telling the simulator: the day
    // picture's rule drives the bank there.
    if (direction == StepDirection::kDown) {
        // Going from mark 2 to 1 sends an event; going from 1 to AUTO only changes the position,
        // and with it the target.
        if (state.bank_limit_pos > 1) {
            state.bank_limit_pos -= 1;
            events.Send(kBankLimitDown, 1);
        } else if (state.bank_limit_pos == 1) {
            state.bank_limit_pos = kBankLimitAuto;
        }
        return;
    }
    if (state.bank_limit_pos == kBankLimitAuto) {
        state.bank_limit_pos = 1;
    } else if (state.bank_limit_pos >= 1 && state.bank_limit_pos < kBankLimitHighest) {
        state.bank_limit_pos += 1;
        events.Send(kBankLimitUp, 1);
    }
}

double BankLimitDayPicture(int32_t night_artwork, BankLimitState& state, double max_bank_deg, EventSink& events) {
    state.max_bank_deg = max_bank_deg;
    const int32_t bank = TruncateToInt32(max_bank_deg);
    if (state.bank_limit_pos == kBankLimitAuto || state.bank_limit_pos == 1) {
        state.bank_limit_target = state.bank_limit_pos == kBankLimitAuto ? kAutoBankTargetDeg : kFirstMarkBankTargetDeg;
        // At most one event goes out per evaluation, so the limit closes in over several. At AUTO,
        // 30.9 is cut to 30 and sends a step down, while 25.9 counts as 25 and sends nothing.
        if (bank > state.bank_limit_target) events.Send(kBankLimitDown, 1);
        if (bank < state.bank_limit_target) events.Send(kBankLimitUp, 1);
    }
    // Hiding comes last: the target is driven even while the night artwork is showing.
    return night_artwork != 0 ? kHiddenPicture : state.bank_limit_pos;
}

double BankLimitNightPicture(int32_t night_artwork, const BankLimitState& state) {
    return night_artwork != 0 ? state.bank_limit_pos : kHiddenPicture;
}
