// The EFIS state code: the six selections of the control panel as one decimal number (CTR, map
// option, mode, range, left and right source, most significant first), sent to the simulation once
// per change.
#pragma once

#include <cstdint>

struct PanelState;
struct EfisPanelState;
class EventSink;

int32_t EfisStateCode(const PanelState& panel, const EfisPanelState& state);

// Each frame: sends the code when it differs from the one last sent (the first frame sends 12100).
void EfisStateCodeStep(const PanelState& panel, EfisPanelState& state, EventSink& events);
