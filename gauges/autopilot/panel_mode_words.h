// The mode word groups bound to the words of the one panel state: the gauge's callbacks hand them
// to the rules.
#pragma once

#include "gauges/autopilot/mode_words.h"
#include "state/panel_state.h"

inline VerticalModeWords VerticalModes(PanelState& panel) {
    return {panel.vnav_engaged, panel.vnav_speed, panel.flch_engaged, panel.alt_hold_engaged, panel.vs_engaged};
}

inline HeadingModeWords HeadingModes(PanelState& panel) {
    return {panel.hdg_sel_engaged, panel.hdg_hold_engaged, panel.lnav_mode};
}
