#include "gauges/flight_display/minimums_selector.h"

#include "gauges/flight_display/gs_events.h"
#include "module/effects.h"
#include "state/panel_state.h"

namespace {
constexpr double kRadioStart = 200, kBaroStart = 1000;
constexpr double kRadioStep = 5, kBaroStep = 10;
constexpr double kRadioHighest = 995, kBaroHighest = 3000;
}  // namespace

void MinimumsReferenceSelect(PanelState& panel) {
    if (panel.mins_baro == 0) {
        panel.mins_baro = 1;
        panel.mins_value = kBaroStart;
    } else {
        panel.mins_baro = 0;
        panel.mins_value = kRadioStart;
    }
}

void MinimumsResetPush(PanelState& panel) {
    if (panel.mins_shown == 0) {
        panel.mins_shown = 1;
    } else if (panel.mins_shown == 1) {
        panel.mins_shown = 0;
    }
}

void MinimumsKnobStep(PanelState& panel, StepDirection direction) {
    const bool baro = panel.mins_baro != 0;
    const double step = baro ? kBaroStep : kRadioStep;
    const double highest = baro ? kBaroHighest : kRadioHighest;
    // The test reads the value before the step, so the setting stays within 0 and its highest value.
    if (direction == StepDirection::kDown) {
        if (panel.mins_value >= step) panel.mins_value -= step;
    } else {
        if (panel.mins_value <= highest - step) panel.mins_value += step;
    }
}

void BaroStdPush(PanelState& panel, EventSink& events) {
    if (panel.baro_std == 0) {
        panel.baro_std = 1;
        events.Send(gs_event::kBaroSetting, kStandardPressure16thsHpa);
    } else {
        panel.baro_std = 0;
    }
}
