#include "gauges/autopilot/command_word.h"

#include <cstdint>

#include "gauges/autopilot/ap_events.h"
#include "gauges/common/lnav_mode.h"
#include "module/effects.h"

using namespace ap_event;

namespace {
constexpr int32_t kRange10 = 1;   // range selector at 10
constexpr int32_t kRange160 = 5;  // range selector at 160
constexpr int32_t kFramesBeforeRange160 = 30;
constexpr int32_t kFramesBeforeRange10 = 50;

struct Command {
    CommandWords words;
    ModeState& modes;
    CommandWordState& state;
    const CommandWordInputs& inputs;
    EventSink& events;

    void Acknowledge() const { events.Send(kAcknowledgeCommand, 0); }
};

void Command61(Command& c) {
    if (c.inputs.autothrottle_active == 0 && c.state.command_61_done == 0) {
        c.events.Send(kCommand61, 0);
        c.state.command_61_done = 1;
    } else {
        c.Acknowledge();
    }
}

// The range sequence: 10 to 160 and back, once while the module is loaded.
void Command85(Command& c) {
    CommandWordState& state = c.state;
    // The count stops at its top so that a sequence stuck waiting for the crew's range setting can
    // wait for ever.
    if (state.command_85_step < 2 && state.command_85_frames < INT32_MAX) state.command_85_frames += 1;
    switch (state.command_85_step) {
        case 0:
            if (state.command_85_frames > kFramesBeforeRange160 && c.words.efis_range_sel == kRange10) {
                c.words.efis_range_sel = kRange160;
                state.command_85_step = 1;
            }
            break;
        case 1:
            if (state.command_85_frames > kFramesBeforeRange10 && c.words.efis_range_sel == kRange160) {
                c.words.efis_range_sel = kRange10;
                c.Acknowledge();
                state.command_85_step = 3;
            }
            break;
        case 2:
            c.Acknowledge();
            state.command_85_step = 3;
            break;
        default: c.Acknowledge(); break;
    }
}

struct CommandRow {
    double code;
    void (*run)(Command&);
};

// One row per command code, compared in this order; the first match is carried out.
// clang-format off
constexpr CommandRow kCommands[] = {
    {70,  [](Command& c) { c.events.Send(kCommandSwitch, 0); c.Acknowledge(); }},
    {75,  [](Command& c) { c.events.Send(kCommandSwitch, 1); c.Acknowledge(); }},
    {65,  [](Command& c) { c.events.Send(kCommand65, 1); c.Acknowledge(); }},
    {81,  [](Command& c) { c.words.vertical.vnav_engaged = 1; c.words.vertical.flch_engaged = 0; c.Acknowledge(); }},
    {109, [](Command& c) { c.words.vertical.vnav_engaged = 0; c.words.vertical.vnav_speed = 0; c.words.vertical.flch_engaged = 1; c.Acknowledge(); }},
    {91,  [](Command& c) { SetLnavMode(c.words.lnav_mode, LnavMode::kLnav); c.Acknowledge(); }},
    {95,  [](Command& c) { SetLnavMode(c.words.lnav_mode, LnavMode::kOff); c.Acknowledge(); }},
    {99,  [](Command& c) { c.words.vertical.flch_engaged = 1; c.Acknowledge(); }},
    {103, [](Command& c) { c.words.vertical.flch_engaged = 0; c.Acknowledge(); }},
    {121, [](Command& c) {
        // LNAV and VNAV together, LNAV armed to engage at 400 ft on the navigation source.
        c.words.vertical.vnav_speed = 0;
        SetLnavMode(c.words.lnav_mode, LnavMode::kLnav);
        c.words.vertical.vnav_engaged = 1;
        c.words.vertical.flch_engaged = 0;
        c.words.vertical.alt_hold_engaged = 0;
        c.words.vertical.vs_engaged = 0;
        c.modes.lnav_pending = 1;
        c.events.Send(kNavSourceSwitch, 1);
        c.Acknowledge();
    }},
    {61,  Command61},
    {85,  Command85},
};
// clang-format on
}  // namespace

void CommandWordStep(CommandWords words, ModeState& modes, CommandWordState& state, const CommandWordInputs& inputs,
                     EventSink& events) {
    Command command{words, modes, state, inputs, events};
    for (const CommandRow& row : kCommands) {
        if (inputs.command_word == row.code) {
            row.run(command);
            return;
        }
    }
}
