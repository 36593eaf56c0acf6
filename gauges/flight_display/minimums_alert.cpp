#include "gauges/flight_display/minimums_alert.h"

namespace {
constexpr double kAlertBandFt = 20;
constexpr uint32_t kFlashMs = 500;
constexpr uint32_t kEndOfBlinkingMs = 3500;
constexpr uint32_t kBlinkingMs = 4000;
constexpr double kClimbEndsAlertFpm = 1000;
}  // namespace

MinimumsReadout MinimumsReadoutUpdate(const MinimumsWords& words, MinimumsAlertState& state,
                                      const MinimumsReadoutInputs& inputs, uint32_t now_ms) {
    const uint32_t colour = state.mins_alerting != 0 ? kMinimumsAlertColour : kMinimumsColour;
    const bool baro = words.mins_baro != 0;
    const double reference = baro ? inputs.present_altitude_ft : words.radio_altitude;
    if (words.mins_value - kAlertBandFt < reference && reference < words.mins_value && inputs.vertical_speed_fpm < 0 &&
        words.mins_shown != 0 && state.mins_alerting == 0) {
        state.mins_alert_start.Start(now_ms);
        state.mins_alerting = 1;
    }
    const int32_t minimums = IntegerPart(words.mins_value);
    return {colour, baro ? NumberText{"BARO %4d", minimums} : NumberText{"RADIO %3d", minimums}};
}

void MinimumsBlinkStep(MinimumsAlertState& state, double on_ground, double pfd_vs_fpm, uint32_t now_ms) {
    if (state.mins_alerting != 0) {
        const uint32_t t = state.mins_alert_start.Elapsed(now_ms);
        if (t < kBlinkingMs) {
            // On in the first half of every second, off in the second.
            state.mins_blink_on = (t / kFlashMs) % 2 == 0 ? 1 : 0;
            if (t >= kEndOfBlinkingMs) state.mins_alert_phase = MinimumsPhase::kEndOfBlinking;
            return;
        }
        // A frame gap across the last half second must not leave the alert flashing for ever: past
        // 4 s the readout goes steady whether or not a frame fell in the end of the blinking.
        if (state.mins_alert_phase != MinimumsPhase::kSteady) {
            state.mins_blink_on = 1;
            state.mins_alert_phase = MinimumsPhase::kSteady;
            return;
        }
    }
    if (state.mins_alert_phase == MinimumsPhase::kSteady && state.mins_alerting != 0 &&
        (on_ground != 0 || pfd_vs_fpm > kClimbEndsAlertFpm)) {
        state.mins_blink_on = 0;
        state.mins_alerting = 0;
        state.mins_alert_phase = MinimumsPhase::kBlinking;
    }
}

bool MinimumsReadoutShown(int32_t mins_shown, const MinimumsAlertState& state) {
    return state.mins_blink_on != 0 || (mins_shown != 0 && state.mins_alerting == 0);
}
