// Placeholder until the sound layer lands: a device that accepts nothing.
#include "host/audio_device.h"

namespace torvik_host {

// Gives Plays a list to return by reference; nothing here adds to it, so it stays empty.
struct AudioDevice::Impl {
    std::vector<SoundPlay> plays;
};

namespace {
// Not owned: SetCurrentAudioDevice stores the pointer as given, and it is null until the first
// call.
AudioDevice* g_current = nullptr;
}

AudioDevice::AudioDevice() : impl_(new Impl) {}
AudioDevice::~AudioDevice() { delete impl_; }
void AudioDevice::SetAvailable(bool) {}
void AudioDevice::SetAcceptBuffers(bool) {}
void AudioDevice::SetTime(double) {}
std::vector<std::string> AudioDevice::LoadedBuffers() const { return {}; }
const std::vector<SoundPlay>& AudioDevice::Plays() const { return impl_->plays; }
std::vector<SoundPlay> AudioDevice::TakeNewPlays() { return {}; }
// Fails on every call without touching the path; the caller may pass null for error when it needs
// no reason.
bool AudioDevice::WriteWav(const std::string&, double, std::string* error) const {
    if (error) *error = "sound is not built yet";
    return false;
}

void SetCurrentAudioDevice(AudioDevice* device) { g_current = device; }
AudioDevice* CurrentAudioDevice() { return g_current; }

}  // namespace torvik_host
