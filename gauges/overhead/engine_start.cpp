/*
 * Runs a two-state sequence for each engine, with one shared function and a separate set of events
 * per side. Idle waits for START with the engine stopped; starting ends when the engine runs or
 * the selector leaves START, and either ending sends one event. The selector word is an input that
 * is also written back, so it must be the panel's own word and not a copy.
 */
#include "gauges/overhead/engine_start.h"

#include "gauges/overhead/control_words.h"
#include "gauges/overhead/oh_events.h"
#include "module/effects.h"

namespace {
struct EngineStartEvents {
    uint32_t start;
    uint32_t running_at_start;
    uint32_t selector_off_start;
};

void StartSequence(EngineStartSequence& sequence, uint32_t& selector, double engine_running,
                   const EngineStartEvents& sent, EventSink& events) {
    if (sequence == EngineStartSequence::kIdle) {
        // With the engine already running, START is ignored in idle and the selector stays where
        // it is.
        if (engine_running == 0 && selector == kStartSelectorStart) {
            events.Send(sent.start, 1);
            sequence = EngineStartSequence::kStarting;
        }
        // Returning here leaves the ending to a later call, so a start and its ending are not sent
        // together.
        return;
    }
    if (engine_running != 0) {
        if (selector == kStartSelectorStart) {
            events.Send(sent.running_at_start, 1);
            selector = kStartSelectorNorm;
        } else {
            // The selector had already left START when the engine was seen running, so its new
            // position is kept.
            events.Send(sent.selector_off_start, 1);
        }
        sequence = EngineStartSequence::kIdle;
    } else if (selector != kStartSelectorStart) {
        events.Send(sent.selector_off_start, 1);
        sequence = EngineStartSequence::kIdle;
    }
}
}  // namespace

void EngineStartLogic(EngineStartState& state, OverheadControls& controls, const EngineStartInputs& inputs,
                      EventSink& events) {
    StartSequence(state.left, controls.l_start_selector, inputs.left_engine_running,
                  {oh_event::kLeftEngineStart, oh_event::kLeftEngineRunningAtStart, oh_event::kLeftStartSelectorOffStart},
                  events);
    StartSequence(state.right, controls.r_start_selector, inputs.right_engine_running,
                  {oh_event::kRightEngineStart, oh_event::kRightEngineRunningAtStart,
                   oh_event::kRightStartSelectorOffStart},
                  events);
}
