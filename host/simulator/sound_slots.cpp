#include "host/simulator/sound_slots.h"

#include <fmt/format.h>

#include "sound/alert_catalogue.h"
#include "sound/sound_objects.h"
#include "state/panel_state.h"

namespace torvik_host {

// The sound objects are the module's, and their type information stays inside it: the sanitizers'
// check of an object's dynamic type cannot be made from here.
#if defined(__GNUC__)
__attribute__((no_sanitize("vptr")))
#endif
std::vector<std::string> DescribeSoundSlots(const PanelState& state) {
    std::vector<std::string> lines;
    lines.push_back(state.sounds.sound_device != nullptr ? "sound device: present" : "sound device: none");
    for (const AlertSoundFile& slot : kAlertSoundCatalogue) {
        // The objects are the module's own: read, never changed.
        const AlertSound* sound = state.sounds.*slot.slot;
        std::string shown;
        if (sound == nullptr) {
            shown = "empty";
        } else if (!sound->loaded) {
            shown = "a silent sound: its file did not load";
        } else if (sound->buffer == nullptr) {
            shown = "a silent sound: loaded, but without a playback buffer";
        } else {
            shown = "loaded, with a playback buffer";
        }
        lines.push_back(std::string(slot.name) + ": " + shown);
    }
    return lines;
}

std::vector<std::string> DescribeSoundBuffers(const AudioDevice& audio) {
    std::vector<std::string> lines;
    for (const AudioDevice::BufferContents& buffer : audio.Buffers()) {
        // FNV-1a over the samples' little-endian bytes: the same on every platform.
        uint32_t checksum = 2166136261u;
        for (int16_t sample : *buffer.pcm) {
            const auto bits = static_cast<uint16_t>(sample);
            for (uint32_t byte : {bits & 0xffu, static_cast<uint32_t>(bits >> 8)}) checksum = (checksum ^ byte) * 16777619u;
        }
        const size_t frames = buffer.channels != 0 ? buffer.pcm->size() / buffer.channels : 0;
        lines.push_back(fmt::format("{}: {} channel{} at {} Hz, {} samples, checksum {:#010x}", buffer.label, buffer.channels,
                                    buffer.channels == 1 ? "" : "s", buffer.samples_per_second, frames, checksum));
    }
    return lines;
}

}  // namespace torvik_host
