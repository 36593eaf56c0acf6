// Questions about the autopilot's engaged modes that several rules ask of the shared words.
#pragma once

#include "state/panel_state.h"

// VNAV or FLCH flies the vertical path.
inline bool VnavOrFlch(const PanelState& panel) { return panel.vnav_engaged != 0 || panel.flch_engaged != 0; }

// ALT HOLD, VNAV or FLCH owns the vertical path (the V/S and ALTITUDE windows follow the crew's
// selection or go blank).
inline bool AltHoldVnavOrFlch(const PanelState& panel) { return panel.alt_hold_engaged != 0 || VnavOrFlch(panel); }
