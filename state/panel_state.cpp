/*
 * Defines the one shared state; a reset saves the sound handles before overwriting everything.
 */
#include "state/panel_state.h"

namespace {
constinit PanelState g_panel_state{};
}

PanelState& Panel() { return g_panel_state; }

void ResetPanelState() {
    const SoundHandles sounds = g_panel_state.sounds;
    g_panel_state = PanelState{};
    g_panel_state.sounds = sounds;
}
