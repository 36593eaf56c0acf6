// The sound device and its buffers on Windows: DirectSound's own objects, handed to the module as
// opaque pointers. A SoundDevice is the IDirectSound, a SoundBuffer the IDirectSoundBuffer.
#include "platform/platform.h"
#include "platform/win32/windows_headers.h"

namespace platform {

namespace {
IDirectSound* Device(SoundDevice* device) { return reinterpret_cast<IDirectSound*>(device); }
IDirectSoundBuffer* Buffer(SoundBuffer* buffer) { return reinterpret_cast<IDirectSoundBuffer*>(buffer); }

WAVEFORMATEX SystemFormat(const WaveFormat& format) {
    WAVEFORMATEX system{};
    system.wFormatTag = format.format_tag;
    system.nChannels = format.channels;
    system.nSamplesPerSec = format.samples_per_second;
    system.nAvgBytesPerSec = format.average_bytes_per_second;
    system.nBlockAlign = format.block_align;
    system.wBitsPerSample = format.bits_per_sample;
    system.cbSize = 0;  // a playback buffer is plain PCM
    return system;
}
}  // namespace

SoundDevice* CreateDefaultSoundDevice() {
    IDirectSound* device = nullptr;
    if (FAILED(DirectSoundCreate(nullptr, &device, nullptr)) || device == nullptr) return nullptr;
    return reinterpret_cast<SoundDevice*>(device);
}

bool SetSoundCooperation(SoundDevice* device, void* window, uint32_t level) {
    if (device == nullptr) return false;
    return SUCCEEDED(Device(device)->SetCooperativeLevel(static_cast<HWND>(window), level));
}

void ReleaseSoundDevice(SoundDevice* device) {
    if (device != nullptr) Device(device)->Release();
}

SoundBuffer* CreateSoundBuffer(SoundDevice* device, const SoundBufferDescription& description, const char*) {
    if (device == nullptr || description.format == nullptr) return nullptr;
    WAVEFORMATEX format = SystemFormat(*description.format);
    // The description as the module wrote it; its size field says which layout DirectSound reads
    // (20 bytes: the original one without the 3D algorithm). The full record is always there, so a
    // larger size never reads beyond it.
    DSBUFFERDESC system{};
    system.dwSize = description.size <= sizeof system ? description.size : 0;
    system.dwFlags = description.flags;
    system.dwBufferBytes = description.buffer_bytes;
    system.dwReserved = description.reserved;
    system.lpwfxFormat = &format;
    IDirectSoundBuffer* buffer = nullptr;
    if (FAILED(Device(device)->CreateSoundBuffer(&system, &buffer, nullptr)) || buffer == nullptr) return nullptr;
    return reinterpret_cast<SoundBuffer*>(buffer);
}

bool LockSoundBuffer(SoundBuffer* buffer, uint32_t offset, uint32_t bytes, void** region1, uint32_t* bytes1,
                     void** region2, uint32_t* bytes2) {
    if (buffer == nullptr || region1 == nullptr || bytes1 == nullptr) return false;
    void* first = nullptr;
    void* second = nullptr;
    DWORD first_bytes = 0;
    DWORD second_bytes = 0;
    if (FAILED(Buffer(buffer)->Lock(offset, bytes, &first, &first_bytes, &second, &second_bytes, 0))) return false;
    *region1 = first;
    *bytes1 = first_bytes;
    if (region2 != nullptr) *region2 = second;
    if (bytes2 != nullptr) *bytes2 = second_bytes;
    return true;
}

bool UnlockSoundBuffer(SoundBuffer* buffer, void* region1, uint32_t bytes1, void* region2, uint32_t bytes2) {
    if (buffer == nullptr) return false;
    return SUCCEEDED(Buffer(buffer)->Unlock(region1, bytes1, region2, bytes2));
}

void SetSoundBufferVolume(SoundBuffer* buffer, int32_t volume) {
    if (buffer != nullptr) Buffer(buffer)->SetVolume(volume);
}

void PlaySoundBuffer(SoundBuffer* buffer, uint32_t flags) {
    if (buffer != nullptr) Buffer(buffer)->Play(0, 0, (flags & kPlayLooping) != 0 ? DSBPLAY_LOOPING : 0);
}

void ReleaseSoundBuffer(SoundBuffer* buffer) {
    if (buffer != nullptr) Buffer(buffer)->Release();
}

}  // namespace platform
