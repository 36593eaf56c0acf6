#include "gauges/autopilot/command_word.h"

#include <cstdint>

#include "gauges/autopilot/ap_events.h"
#include "module/effects.h"
#include "state/panel_state.h"

using namespace ap_event;

namespace {
constexpr int32_t kRange10 = 1;   // range selector at 10
constexpr int32_t kRange160 = 5;  // range selector at 160
constexpr int32_t kFramesBeforeRange160 = 30;
constexpr int32_t kFramesBeforeRange10 = 50;

void Done(EventSink& events) { events.Send(kCommandWord10081, 0); }

void Command85(PanelState& panel, CommandWordState& state, EventSink& events) {
    // The count stops at its top so that a sequence stuck waiting for the crew's range setting can
    // wait for ever.
    if (state.command_85_step < 2 && state.command_85_frames < INT32_MAX) state.command_85_frames += 1;
    switch (state.command_85_step) {
        case 0:
            if (state.command_85_frames > kFramesBeforeRange160 && panel.efis_range_sel == kRange10) {
                panel.efis_range_sel = kRange160;
                state.command_85_step = 1;
            }
            break;
        case 1:
            if (state.command_85_frames > kFramesBeforeRange10 && panel.efis_range_sel == kRange160) {
                panel.efis_range_sel = kRange10;
                Done(events);
                state.command_85_step = 3;
            }
            break;
        case 2:
            Done(events);
            state.command_85_step = 3;
            break;
        default:
            Done(events);
            break;
    }
}
}  // namespace

void CommandWordStep(PanelState& panel, ModeState& modes, CommandWordState& state, const CommandWordInputs& inputs,
                     EventSink& events) {
    const double command = inputs.command_word;
    if (command == 70) {
        events.Send(kCommandWord100a4, 0);
        Done(events);
    } else if (command == 75) {
        events.Send(kCommandWord100a4, 1);
        Done(events);
    } else if (command == 65) {
        events.Send(kCommandWord10034, 1);
        Done(events);
    } else if (command == 81) {
        panel.vnav_engaged = 1;
        panel.flch_engaged = 0;
        Done(events);
    } else if (command == 109) {
        panel.vnav_engaged = 0;
        panel.vnav_speed = 0;
        panel.flch_engaged = 1;
        Done(events);
    } else if (command == 91) {
        panel.lnav_mode = 1;
        Done(events);
    } else if (command == 95) {
        panel.lnav_mode = 0;
        Done(events);
    } else if (command == 99) {
        panel.flch_engaged = 1;
        Done(events);
    } else if (command == 103) {
        panel.flch_engaged = 0;
        Done(events);
    } else if (command == 121) {
        panel.vnav_speed = 0;
        panel.lnav_mode = 1;
        panel.vnav_engaged = 1;
        panel.flch_engaged = 0;
        panel.alt_hold_engaged = 0;
        panel.vs_engaged = 0;
        modes.lnav_pending = 1;
        events.Send(kNavSourceSwitch, 1);
        Done(events);
    } else if (command == 61) {
        if (inputs.autothrottle_active == 0 && state.command_61_done == 0) {
            events.Send(kCommandWord10145, 0);
            state.command_61_done = 1;
        } else {
            Done(events);
        }
    } else if (command == 85) {
        Command85(panel, state, events);
    }
}
