// The POSIX host hooks: C functions a hosting process may define and export (-rdynamic) to drive the
// module deterministically. Each is looked up with dlsym(RTLD_DEFAULT, ...) when first needed; a
// missing hook falls back to the default.
#pragma once

#include <cstdint>

extern "C" {
using TorvikHostMillisecondsHook = uint32_t (*)(void);
using TorvikHostFindWindowHook = int32_t (*)(const char* title, const char* window_class);
using TorvikHostSoundDeviceHook = void* (*)(void);
using TorvikHostSoundBufferHook = void* (*)(void* device, const char* label, uint16_t channels,
                                            uint32_t samples_per_second, const void* pcm16, uint32_t bytes);
using TorvikHostSoundVolumeHook = void (*)(void* buffer, int32_t volume);
using TorvikHostSoundPlayHook = void (*)(void* buffer, int32_t looping);
using TorvikHostSoundReleaseHook = void (*)(void* buffer);
using TorvikHostSoundDeviceReleaseHook = void (*)(void* device);
}

namespace platform::posix {

// The hook named `name`, or null when the process defines none. The answer is looked up once.
void* LookupHostHook(const char* name);

template <typename Hook>
Hook HostHook(const char* name) {
    return reinterpret_cast<Hook>(LookupHostHook(name));
}

}  // namespace platform::posix

extern "C" {
// Optional, for the reference host only: receives a read-only pointer to the module's PanelState
// and its size once, at module start.
using TorvikHostWatchPanelStateHook = void (*)(const void* state, uint32_t size);
}

extern "C" {
// Optional: binds a sound device to the window numbered `window` (the value TorvikHostFindWindow
// returned for it) at cooperation `level` (1 = normal). Non-zero = accepted. Without this hook every
// binding is accepted.
using TorvikHostSoundCooperateHook = int32_t (*)(void* device, int32_t window, uint32_t level);
}
