// The START selectors: START with the engine stopped asks the simulator to start it; once it runs
// the selector returns to NORM by itself, and leaving START early ends the start.
#pragma once

#include <cstdint>

class EventSink;
struct OverheadControls;

enum class EngineStartSequence : int32_t {
    kIdle = 0,
    kStarting = 1,
};

struct EngineStartState {
    EngineStartSequence left = EngineStartSequence::kIdle;
    EngineStartSequence right = EngineStartSequence::kIdle;
};

struct EngineStartInputs {
    double left_engine_running = 0;  // non-zero while running
    double right_engine_running = 0;
};

// The selector's positions; CON does nothing here.
inline constexpr uint32_t kStartSelectorStart = 0;
inline constexpr uint32_t kStartSelectorNorm = 1;

void EngineStartLogic(EngineStartState& state, OverheadControls& controls, const EngineStartInputs& inputs,
                      EventSink& events);
