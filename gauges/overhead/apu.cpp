#include "gauges/overhead/apu.h"

#include "gauges/overhead/control_words.h"
#include "gauges/overhead/oh_events.h"
#include "module/effects.h"

void ApuLogic(ApuWords words, ApuState& state, const ApuInputs& inputs, EventSink& events) {
    words.apu_rpm_pct = inputs.apu_rpm_pct;
    words.apu_running = words.apu_rpm_pct >= kApuRunningRpmPct ? 1 : 0;

    if (words.apu_selector == kApuStart) {
        if (!state.start.Running()) {
            state.start.Start(inputs.now_ms);
            events.Send(oh_event::kApuStart, 1);
        }
        if (state.start.Elapsed(inputs.now_ms) > kApuStartSpringBackMs) {
            words.apu_selector = kApuOn;
            state.start.Stop();
        }
    } else if (state.start.Running()) {
        state.start.Stop();
    }

    // The stop timer starts when the knob stands at ON with the APU down and no start under way.
    // It is not cleared when the knob moves on: it keeps its start time and acts again as soon as
    // the knob is back at ON, so ON, then START within three seconds, falls straight to OFF when
    // START springs back unless the APU has reached running speed by then.
    const bool stopping = words.apu_running == 0 && words.apu_selector == kApuOn && !state.start.Running();
    if (!state.stop.Running()) {
        if (!stopping) return;
        state.stop.Start(inputs.now_ms);
    }
    if (words.apu_selector != kApuOn) return;
    if (state.stop.Elapsed(inputs.now_ms) > kApuStopTimerMs) {
        words.apu_selector = words.apu_running == 0 ? kApuOff : kApuOn;
        state.stop.Stop();
    }
}
