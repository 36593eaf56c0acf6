// The autopilot command word in module variable 0x36, which another party may set: each code
// switches modes or sends its events, every frame for as long as the word holds it.
#pragma once

#include <cstdint>

#include "gauges/autopilot/mode_state.h"
#include "gauges/autopilot/mode_words.h"

class EventSink;

struct CommandWordState {
    int32_t command_61_done = 0;    // never cleared
    int32_t command_85_step = 0;    // never reset: the range sequence runs once while the module is loaded
    int32_t command_85_frames = 0;
};

struct CommandWordInputs {
    double command_word = 0;
    double autothrottle_active = 0;
};

// The shared words the codes switch: the vertical modes, LNAV and the EFIS range selector.
struct CommandWords {
    VerticalModeWords vertical;
    int32_t& lnav_mode;  // a LnavMode
    int32_t& efis_range_sel;
};

void CommandWordStep(CommandWords words, ModeState& modes, CommandWordState& state, const CommandWordInputs& inputs,
                     EventSink& events);
