// Which ground-proximity alert sounds in a frame: the first of the conditions that hold, in a fixed
// order of priority, skipping the alerts the crew has inhibited; and the warning and glideslope
// words that light the master lights.
#pragma once

#include <cstdint>

#include "gauges/ground_proximity/gpws_envelopes.h"

class SoundSink;
struct PanelState;

enum class GpwsAlert { kNone, kPullUp, kTooLowTerrain, kTooLowGear, kTooLowFlaps, kSinkRate, kGlideslope };

inline constexpr int32_t kGpwsVolume = 100;

GpwsAlert ChooseGpwsAlert(const PanelState& panel, const GpwsConditions& conditions);

// The whole per-frame step: requests the chosen alert's sound (again in every frame it still
// qualifies) and sets gpws_warning and gpws_gs_alert.
void GpwsUpdate(PanelState& panel, const GpwsInputs& inputs, SoundSink& sounds);
