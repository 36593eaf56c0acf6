// Loading, playing and destroying alert sounds. Nothing here reports a failure: a sound that cannot
// be made is silent, and the gauges play it all the same.
#include "sound/sound_objects.h"

#include <cstring>
#include <new>

#include "platform/platform.h"
#include "sound/alert_sound.h"
#include "sound/wave_loader.h"

AlertSound::~AlertSound() {
    if (buffer != nullptr) platform::ReleaseSoundBuffer(buffer);
}

namespace {
// Copies the PCM into the locked buffer: the first region, then whatever is left into the second.
void FillBuffer(AlertSound& sound) {
    sound.region1 = nullptr;
    sound.region1_bytes = 0;
    sound.region2 = nullptr;
    sound.region2_bytes = 0;
    if (!platform::LockSoundBuffer(sound.buffer, 0, sound.wave.length, &sound.region1, &sound.region1_bytes,
                                   &sound.region2, &sound.region2_bytes)) {
        return;
    }
    const uint32_t length = sound.wave.length;
    const uint32_t first = sound.region1_bytes < length ? sound.region1_bytes : length;
    if (first != 0) std::memcpy(sound.region1, sound.wave.pcm.data(), first);
    const uint32_t rest = length - first;
    const uint32_t second = sound.region2_bytes < rest ? sound.region2_bytes : rest;
    if (second != 0 && sound.region2 != nullptr) std::memcpy(sound.region2, sound.wave.pcm.data() + first, second);
    platform::UnlockSoundBuffer(sound.buffer, sound.region1, sound.region1_bytes, sound.region2, sound.region2_bytes);
}
}  // namespace

AlertSound* LoadSound(SoundDevice* device, const char* path) {
    if (!platform::FileExists(path)) return nullptr;
    if (device == nullptr) return nullptr;
    auto* sound = new (std::nothrow) AlertSound;
    if (sound == nullptr) return nullptr;
    sound->loaded = LoadWaveFile(path, sound->wave);
    if (sound->loaded) {
        sound->buffer = nullptr;
        sound->description.size = kSoundBufferDescriptionSize;
        sound->description.flags = kSoundBufferFlags;
        sound->description.buffer_bytes = sound->wave.length;
        sound->description.reserved = 0;
        sound->description.format = &sound->wave.format;
        sound->buffer = platform::CreateSoundBuffer(device, sound->description, path);
        if (sound->buffer != nullptr) FillBuffer(*sound);
    }
    return sound;
}

void DestroySound(AlertSound* sound) {
    if (sound == nullptr) return;
    sound->wave.pcm = {};
    if (sound->buffer != nullptr) {
        platform::ReleaseSoundBuffer(sound->buffer);
        sound->buffer = nullptr;
    }
    delete sound;
}

void PlayAlert(AlertSound* sound, int32_t volume, int32_t loop) {
    if (sound == nullptr || !sound->loaded || sound->buffer == nullptr) return;
    // Neither outcome is looked at: a request while the sound plays leaves it playing, and a
    // finished sound stands at its start again, ready to play whole once more.
    platform::SetSoundBufferVolume(sound->buffer, volume);
    platform::PlaySoundBuffer(sound->buffer, loop != 0 ? platform::kPlayLooping : 0u);
}
