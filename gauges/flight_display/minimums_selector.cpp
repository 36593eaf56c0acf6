/*
 * Changes the minimums and STD words that callers pass by reference. It keeps no state itself, and
 * only selecting STD reaches outside, through the event sink.
 */
#include "gauges/flight_display/minimums_selector.h"

#include "gauges/flight_display/gs_events.h"
#include "module/effects.h"

namespace {
constexpr double kRadioStart = 200, kBaroStart = 1000;
constexpr double kRadioStep = 5, kBaroStep = 10;
constexpr double kRadioHighest = 995, kBaroHighest = 3000;
}  // namespace

void MinimumsReferenceSelect(MinimumsSetting setting) {
    if (setting.mins_baro == 0) {
        setting.mins_baro = 1;
        setting.mins_value = kBaroStart;
    } else {
        setting.mins_baro = 0;
        setting.mins_value = kRadioStart;
    }
}

void MinimumsResetPush(int32_t& mins_shown) {
    if (mins_shown == 0) {
        // Only 0 and 1 toggle; another value stays as it is.
        mins_shown = 1;
    } else if (mins_shown == 1) {
        mins_shown = 0;
    }
}

void MinimumsKnobStep(int32_t mins_baro, double& mins_value, StepDirection direction) {
    const bool baro = mins_baro != 0;
    const double step = baro ? kBaroStep : kRadioStep;
    const double highest = baro ? kBaroHighest : kRadioHighest;
    // The test reads the value before the step, so the setting stays within 0 and its highest value.
    if (direction == StepDirection::kDown) {
        if (mins_value >= step) mins_value -= step;
    } else {
        // RADIO at 990 passes the test, 990 <= 995 - 5, and becomes 995; at 995 the test fails and
        // the value stays.
        if (mins_value <= highest - step) mins_value += step;
    }
}

void BaroStdPush(int32_t& baro_std, EventSink& events) {
    if (baro_std == 0) {
        baro_std = 1;
        events.Send(gs_event::kBaroSetting, kStandardPressure16thsHpa);
    } else {
        baro_std = 0;
    }
}
