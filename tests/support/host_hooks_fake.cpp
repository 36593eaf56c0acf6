/*
 * Plays the host's clock, windows and sound for the module, with one global State holding both the
 * controls a test sets and the record of what happened. A sound passes from the device through
 * cooperation to a buffer, which is then given a volume, played and released. The pointer handed
 * out for a buffer is the address of its entry in State, and the later hooks cast it back to find
 * the label. Resetting the state therefore ends the use of those pointers.
 */
#include "tests/support/host_hooks_fake.h"

#include <cstring>

namespace fake_host {

namespace {
State g_state;
// Only the address is used, as a device handle that is not null.
char g_device;

int32_t NumberOf(const std::string& name) {
    if (name == "Microsoft Flight Simulator 2000") return kTitleWindow;
    if (name == "FS98MAIN") return kFs98Window;
    if (name == "MSCFSMAIN") return kMscfsWindow;
    return kOtherWindow;
}
}  // namespace

State& FakeHost() { return g_state; }
void ResetFakeHost() { g_state = State{}; }

std::vector<std::string> BufferLabels() {
    std::vector<std::string> labels;
    for (const Buffer& buffer : g_state.buffers) labels.push_back(buffer.label);
    return labels;
}

}  // namespace fake_host

using fake_host::g_state;

// C linkage and default visibility keep the hooks findable under their plain names, even in a
// build that hides symbols by default.
#define FAKE_HOOK extern "C" __attribute__((visibility("default")))

FAKE_HOOK uint32_t TorvikHostMilliseconds(void) { return g_state.milliseconds; }

FAKE_HOOK int32_t TorvikHostFindWindow(const char* title, const char* window_class) {
    // The title wins when both names are given. Titles and classes share one set of names in the
    // windows control.
    const std::string name = title != nullptr ? title : (window_class != nullptr ? window_class : "");
    g_state.window_lookups.push_back({title != nullptr ? title : "", window_class != nullptr ? window_class : ""});
    // An unset control lets every window exist, while a set that is empty lets none exist. The
    // lookup is already recorded by then, so failed ones are listed too.
    if (g_state.windows && g_state.windows->count(name) == 0) return 0;
    return fake_host::NumberOf(name);
}

FAKE_HOOK void* TorvikHostSoundDevice(void) {
    // A refused request is not counted as a created device.
    if (!g_state.device_available) return nullptr;
    ++g_state.devices_created;
    return &fake_host::g_device;
}

FAKE_HOOK int32_t TorvikHostSoundCooperate(void*, int32_t window, uint32_t level) {
    // The attempt is recorded even when it is refused.
    g_state.cooperations.push_back({window, level});
    return g_state.refuse_cooperation ? 0 : 1;
}

FAKE_HOOK void* TorvikHostSoundBuffer(void*, const char* label, uint16_t channels, uint32_t samples_per_second,
                                      const void* pcm16, uint32_t bytes) {
    if (g_state.refuse_buffers) return nullptr;
    fake_host::Buffer buffer;
    buffer.label = label != nullptr ? label : "";
    buffer.channels = channels;
    buffer.samples_per_second = samples_per_second;
    buffer.pcm.resize(bytes);
    // With 0 bytes the source may be null, which memcpy does not allow.
    if (bytes != 0) std::memcpy(buffer.pcm.data(), pcm16, bytes);
    g_state.buffers.push_back(std::move(buffer));
    // The container is a deque because its push_back leaves earlier elements in place; in a
    // vector, growth would break the pointers already handed out.
    return &g_state.buffers.back();
}

FAKE_HOOK void TorvikHostSoundVolume(void* buffer, int32_t volume) {
    auto* b = static_cast<fake_host::Buffer*>(buffer);
    g_state.buffer_calls.push_back({fake_host::BufferCall::kVolume, b->label, volume});
}

FAKE_HOOK void TorvikHostSoundPlay(void* buffer, int32_t looping) {
    auto* b = static_cast<fake_host::Buffer*>(buffer);
    g_state.buffer_calls.push_back({fake_host::BufferCall::kPlay, b->label, looping});
}

FAKE_HOOK void TorvikHostSoundRelease(void* buffer) {
    auto* b = static_cast<fake_host::Buffer*>(buffer);
    // The entry is marked, not erased, so its label and samples can still be checked. A second
    // release would add the label to the list again.
    b->released = true;
    g_state.released_labels.push_back(b->label);
}

FAKE_HOOK void TorvikHostSoundDeviceRelease(void*) { ++g_state.devices_released; }
