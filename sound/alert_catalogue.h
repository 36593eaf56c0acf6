// The twenty-one alert sounds: which slot holds which file, and the orders of loading and destroying.
#pragma once

#include <cstddef>

#include "sound/sound_handles.h"

struct AlertSoundFile {
    AlertSound* SoundHandles::*slot;
    const char* file;
};

inline constexpr size_t kAlertSoundCount = 21;

// In the order the sounds load.
extern const AlertSoundFile kAlertSoundCatalogue[kAlertSoundCount];

// The order the sounds are destroyed at module stop; it differs from the loading order.
extern AlertSound* SoundHandles::* const kAlertSoundDestroyOrder[kAlertSoundCount];
