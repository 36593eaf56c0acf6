// The EFIS state code: the six selections of the control panel as one decimal number (CTR, map
// option, mode, range, left and right source, most significant first), sent to the simulation once
// per change.
#pragma once

#include <cstdint>

struct EfisPanelState;
class EventSink;

// The two selections of the control panel that are shared words, named as the panel state names them.
struct EfisSelectorWords {
    int32_t efis_mode_sel = 0;
    int32_t efis_range_sel = 0;
};

int32_t EfisStateCode(const EfisSelectorWords& selectors, const EfisPanelState& state);

// Each frame: sends the code when it differs from the one last sent (the first frame sends 12100).
void EfisStateCodeStep(const EfisSelectorWords& selectors, EfisPanelState& state, EventSink& events);
