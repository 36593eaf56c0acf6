// The sound hooks the module's platform layer looks up with dlsym: they hand the module the current
// run's AudioDevice as its sound device. Without a current device the module finds none.
#include <cstdint>

#include "host/simulator/audio_device.h"

using torvik_host::AudioDevice;
using torvik_host::CurrentAudioDevice;

#define TORVIK_HOST_HOOK extern "C" __attribute__((visibility("default")))

TORVIK_HOST_HOOK void* TorvikHostSoundDevice(void) {
    AudioDevice* device = CurrentAudioDevice();
    if (device == nullptr) return nullptr;
    try {
        return device->OpenDevice();
    } catch (...) {
        return nullptr;
    }
}

TORVIK_HOST_HOOK void* TorvikHostSoundBuffer(void* device, const char* label, uint16_t channels,
                                             uint32_t samples_per_second, const void* pcm16, uint32_t bytes) {
    if (device == nullptr) return nullptr;
    try {
        return static_cast<AudioDevice*>(device)->CreateBuffer(label, channels, samples_per_second, pcm16, bytes);
    } catch (...) {
        return nullptr;
    }
}

TORVIK_HOST_HOOK void TorvikHostSoundVolume(void* buffer, int32_t volume) {
    try {
        AudioDevice::SetBufferVolume(buffer, volume);
    } catch (...) {
    }
}

TORVIK_HOST_HOOK void TorvikHostSoundPlay(void* buffer, int32_t looping) {
    try {
        AudioDevice::PlayBuffer(buffer, looping != 0);
    } catch (...) {
    }
}

TORVIK_HOST_HOOK void TorvikHostSoundRelease(void* buffer) { AudioDevice::ReleaseBuffer(buffer); }

TORVIK_HOST_HOOK void TorvikHostSoundDeviceRelease(void* device) {
    if (device != nullptr) static_cast<AudioDevice*>(device)->ReleaseDevice();
}
