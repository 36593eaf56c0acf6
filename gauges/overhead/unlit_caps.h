// The exterior lighting strip's push-button faces: the artwork shows each button's ON legend, and
// the face picture covers it while the light is off, the day or the night face as the artwork is.
#pragma once

struct PanelState;

double UnlitCapDayPicture(const PanelState& panel, double light_switch);
double UnlitCapNightPicture(const PanelState& panel, double light_switch);
