// The aural alerts: one sound device bound to the simulator's main window and the alert sounds that
// play through it. Every failure leaves the alert silent and reports nothing.
#pragma once

#include <cstdint>

#include "sound/sound_handles.h"

// Plays `sound` at `volume` (handed to the buffer's volume control unchanged); loop 0 plays once,
// any other value loops. A null, unloaded or bufferless sound does nothing.
void PlayAlert(AlertSound* sound, int32_t volume, int32_t loop);

// The whole work of ModuleInit: create the device, load the twenty-one sounds into their slots.
void StartAlertSounds(SoundHandles& sounds);
// The whole work of ModuleDeinit: destroy the sounds, release the device, empty every slot.
void StopAlertSounds(SoundHandles& sounds);
