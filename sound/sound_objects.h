// The alert sounds: one object per loaded wave file, with its own playback buffer.
#pragma once

#include <cstdint>

#include "platform/platform.h"
#include "sound/converted_wave.h"

// The buffer every alert sound asks for: a static buffer with volume, pan and frequency control
// and precise current-position reporting.
inline constexpr uint32_t kSoundBufferDescriptionSize = 20;
inline constexpr uint32_t kSoundBufferFlags = 0x100e2;

class AlertSound {
public:
    AlertSound() = default;
    AlertSound(const AlertSound&) = delete;
    AlertSound& operator=(const AlertSound&) = delete;
    virtual ~AlertSound();

    bool loaded = false;  // the wave file loaded and converted
    ConvertedWave wave;   // kept for the object's life
    platform::SoundBuffer* buffer = nullptr;
    platform::SoundBufferDescription description;
    // The two regions of the buffer while it is locked for filling.
    void* region1 = nullptr;
    uint32_t region1_bytes = 0;
    void* region2 = nullptr;
    uint32_t region2_bytes = 0;
};

// The sound of the wave file at `path` on `device`, or null when the file is missing or there is no
// device. An object whose file would not load, or whose buffer was refused, is returned and plays
// nothing.
AlertSound* LoadSound(SoundDevice* device, const char* path);

// Frees the sound with its PCM and releases its buffer. Accepts null.
void DestroySound(AlertSound* sound);
