// The sound device and its buffers on POSIX: the hosting process plays the sounds, through its
// TorvikHostSound* hooks. A process without them has no sound device, and every alert is silent.
#include <new>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/posix/host_hooks.h"
#include "platform/posix/window_handle.h"

struct SoundDevice {
    void* host_device = nullptr;
};

struct platform::SoundBuffer {
    void* host_device = nullptr;
    void* host_buffer = nullptr;  // what the host made of the filled buffer; null until then or if refused
    std::string label;
    uint16_t channels = 0;
    uint32_t samples_per_second = 0;
    std::vector<uint8_t> bytes;  // stays put until release: the host plays from it
    bool handed_to_host = false;
};

namespace platform {

namespace {
// The sizes a playback buffer may have: a few samples up to what the system's own buffers allow.
constexpr uint32_t kMinBufferBytes = 4;
constexpr uint32_t kMaxBufferBytes = 0x0fffffff;

bool DescribesPcm16(const SoundBufferDescription& description) {
    const WaveFormat* format = description.format;
    return format != nullptr && format->format_tag == kWaveFormatPcm && format->bits_per_sample == 16 &&
           format->channels != 0 && format->samples_per_second != 0 &&
           format->block_align == static_cast<uint32_t>(format->channels) * 2 &&
           description.buffer_bytes >= kMinBufferBytes && description.buffer_bytes <= kMaxBufferBytes;
}
}  // namespace

SoundDevice* CreateDefaultSoundDevice() {
    auto create = posix::HostHook<TorvikHostSoundDeviceHook>("TorvikHostSoundDevice");
    if (create == nullptr) return nullptr;
    void* host_device = create();
    if (host_device == nullptr) return nullptr;
    auto* device = new (std::nothrow) SoundDevice{host_device};
    if (device == nullptr) {
        if (auto release = posix::HostHook<TorvikHostSoundDeviceReleaseHook>("TorvikHostSoundDeviceRelease")) {
            release(host_device);
        }
    }
    return device;
}

bool SetSoundCooperation(SoundDevice* device, void* window, uint32_t level) {
    if (device == nullptr || window == nullptr) return false;
    auto cooperate = posix::HostHook<TorvikHostSoundCooperateHook>("TorvikHostSoundCooperate");
    if (cooperate == nullptr) return true;
    return cooperate(device->host_device, posix::WindowNumber(window), level) != 0;
}

void ReleaseSoundDevice(SoundDevice* device) {
    if (device == nullptr) return;
    if (auto release = posix::HostHook<TorvikHostSoundDeviceReleaseHook>("TorvikHostSoundDeviceRelease")) {
        release(device->host_device);
    }
    delete device;
}

SoundBuffer* CreateSoundBuffer(SoundDevice* device, const SoundBufferDescription& description, const char* label) {
    if (device == nullptr || !DescribesPcm16(description)) return nullptr;
    if (posix::HostHook<TorvikHostSoundBufferHook>("TorvikHostSoundBuffer") == nullptr) return nullptr;
    auto* buffer = new (std::nothrow) SoundBuffer;
    if (buffer == nullptr) return nullptr;
    try {
        buffer->label = label != nullptr ? label : "";
        buffer->bytes.assign(description.buffer_bytes, 0);
    } catch (const std::bad_alloc&) {
        delete buffer;
        return nullptr;
    }
    buffer->host_device = device->host_device;
    buffer->channels = description.format->channels;
    buffer->samples_per_second = description.format->samples_per_second;
    return buffer;
}

bool LockSoundBuffer(SoundBuffer* buffer, uint32_t offset, uint32_t bytes, void** region1, uint32_t* bytes1,
                     void** region2, uint32_t* bytes2) {
    if (buffer == nullptr || region1 == nullptr || bytes1 == nullptr) return false;
    const auto size = static_cast<uint32_t>(buffer->bytes.size());
    if (offset >= size || bytes == 0 || bytes > size) return false;
    // A range running past the end continues at the start, in the second region.
    const uint32_t first = bytes < size - offset ? bytes : size - offset;
    *region1 = buffer->bytes.data() + offset;
    *bytes1 = first;
    if (region2 != nullptr) *region2 = first < bytes ? buffer->bytes.data() : nullptr;
    if (bytes2 != nullptr) *bytes2 = bytes - first;
    return true;
}

bool UnlockSoundBuffer(SoundBuffer* buffer, void*, uint32_t, void*, uint32_t) {
    if (buffer == nullptr) return false;
    // The host is shown the buffer once, when it is first filled; it plays from these bytes.
    if (!buffer->handed_to_host) {
        buffer->handed_to_host = true;
        auto hand_over = posix::HostHook<TorvikHostSoundBufferHook>("TorvikHostSoundBuffer");
        buffer->host_buffer = hand_over(buffer->host_device, buffer->label.c_str(), buffer->channels,
                                        buffer->samples_per_second, buffer->bytes.data(),
                                        static_cast<uint32_t>(buffer->bytes.size()));
    }
    return true;
}

void SetSoundBufferVolume(SoundBuffer* buffer, int32_t volume) {
    if (buffer == nullptr || buffer->host_buffer == nullptr) return;
    if (auto set = posix::HostHook<TorvikHostSoundVolumeHook>("TorvikHostSoundVolume")) set(buffer->host_buffer, volume);
}

void PlaySoundBuffer(SoundBuffer* buffer, uint32_t flags) {
    if (buffer == nullptr || buffer->host_buffer == nullptr) return;
    if (auto play = posix::HostHook<TorvikHostSoundPlayHook>("TorvikHostSoundPlay")) {
        play(buffer->host_buffer, (flags & kPlayLooping) != 0 ? 1 : 0);
    }
}

void ReleaseSoundBuffer(SoundBuffer* buffer) {
    if (buffer == nullptr) return;
    if (buffer->host_buffer != nullptr) {
        if (auto release = posix::HostHook<TorvikHostSoundReleaseHook>("TorvikHostSoundRelease")) {
            release(buffer->host_buffer);
        }
    }
    delete buffer;
}

}  // namespace platform
