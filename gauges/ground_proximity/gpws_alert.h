// Which ground-proximity alert sounds in a frame: the first of the conditions that hold, in a fixed
// order of priority, skipping the alerts the crew has inhibited; and the warning and glideslope
// words that light the master lights.
#pragma once

#include <cstdint>

#include "gauges/ground_proximity/gpws_envelopes.h"
#include "sound/sound_handles.h"

class SoundSink;

enum class GpwsAlert { kNone, kPullUp, kTooLowTerrain, kTooLowGear, kTooLowFlaps, kSinkRate, kGlideslope };

inline constexpr int32_t kGpwsVolume = 100;

// The shared words the choice reads, named as the panel state names them: the gate of the aural
// alerts and the crew's three inhibit switches.
struct GpwsChoiceWords {
    int32_t alerts_enabled = 1;
    int32_t gpws_gear_inhibit = 0;
    int32_t gpws_flap_inhibit = 0;
    int32_t gpws_gs_inhibit = 0;
};

// The two shared words the step decides: they light master WARNING and master CAUTION.
struct GpwsLights {
    int32_t& gpws_warning;
    int32_t& gpws_gs_alert;
};

GpwsAlert ChooseGpwsAlert(const GpwsChoiceWords& words, const GpwsConditions& conditions);

// The whole per-frame step over the shared word radio_altitude: requests the chosen alert's sound
// (again in every frame it still qualifies) and sets gpws_warning and gpws_gs_alert. Of the sound
// handles it plays the five warnings' and the glideslope's.
void GpwsUpdate(const GpwsChoiceWords& words, double radio_altitude_ft, GpwsLights lights, const GpwsInputs& inputs,
                const SoundHandles& handles, SoundSink& sounds);
