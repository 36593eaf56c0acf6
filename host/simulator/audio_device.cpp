// The reference host's sound card. Each buffer keeps a copy of its PCM and the times it played, in
// simulated time; the mix is made from those at the end of the run, so it does not depend on how
// fast the frames ran.
//
// Playback follows the sound card the module was written for: a buffer that is not playing starts
// from its beginning; a request while it plays changes nothing; a sound played once runs to its end
// and then stands at its beginning again; a looping sound runs until its buffer is released.
#include "host/simulator/audio_device.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <deque>
#include <fstream>
#include <limits>

namespace torvik_host {

namespace {
constexpr double kForever = std::numeric_limits<double>::infinity();

struct Playback {
    double start_s = 0;
    double end_s = 0;  // kForever while a looping sound has not been released
    bool looping = false;
};

struct VolumeChange {
    double time_s = 0;
    int32_t volume = 0;
};
}  // namespace

struct HostBuffer {
    AudioDevice::Impl* owner = nullptr;
    std::string label;
    uint16_t channels = 1;
    uint32_t samples_per_second = 0;
    std::vector<int16_t> pcm;  // interleaved
    int32_t volume = 0;        // as last set; 0 = full volume until the module sets one
    std::vector<VolumeChange> volume_changes;
    std::vector<Playback> playbacks;
    bool released = false;

    double DurationSeconds() const {
        if (samples_per_second == 0 || channels == 0) return 0;
        return static_cast<double>(pcm.size() / channels) / samples_per_second;
    }
    bool PlayingAt(double time_s) const { return !playbacks.empty() && time_s < playbacks.back().end_s; }
};

struct AudioDevice::Impl {
    bool available = true;
    bool accept_buffers = true;
    bool device_open = false;
    double now_s = 0;
    std::deque<HostBuffer> buffers;  // a deque: the handles the module holds stay valid
    std::vector<SoundPlay> plays;
    size_t plays_taken = 0;
};

namespace {
AudioDevice* g_current = nullptr;

void AppendLittle(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}
}  // namespace

AudioDevice::AudioDevice() : impl_(new Impl) {}
AudioDevice::~AudioDevice() { delete impl_; }

void AudioDevice::SetAvailable(bool available) { impl_->available = available; }
void AudioDevice::SetAcceptBuffers(bool accept) { impl_->accept_buffers = accept; }
void AudioDevice::SetTime(double seconds) { impl_->now_s = seconds; }

std::vector<std::string> AudioDevice::LoadedBuffers() const {
    std::vector<std::string> labels;
    for (const HostBuffer& buffer : impl_->buffers) labels.push_back(buffer.label);
    return labels;
}

std::vector<AudioDevice::BufferContents> AudioDevice::Buffers() const {
    std::vector<BufferContents> contents;
    for (const HostBuffer& buffer : impl_->buffers) {
        contents.push_back({buffer.label, buffer.channels, buffer.samples_per_second, &buffer.pcm});
    }
    return contents;
}

const std::vector<SoundPlay>& AudioDevice::Plays() const { return impl_->plays; }

std::vector<SoundPlay> AudioDevice::TakeNewPlays() {
    std::vector<SoundPlay> fresh(impl_->plays.begin() + static_cast<std::ptrdiff_t>(impl_->plays_taken),
                                 impl_->plays.end());
    impl_->plays_taken = impl_->plays.size();
    return fresh;
}

double AudioDevice::Gain(int32_t volume) {
    if (volume >= 100) return 1.0;
    if (volume > 0) return volume / 100.0;
    if (volume <= -10000) return 0.0;
    return std::pow(10.0, volume / 2000.0);
}

void* AudioDevice::OpenDevice() {
    if (!impl_->available) return nullptr;
    impl_->device_open = true;
    return this;
}

void AudioDevice::ReleaseDevice() { impl_->device_open = false; }

void* AudioDevice::CreateBuffer(const char* label, uint16_t channels, uint32_t samples_per_second, const void* pcm16,
                                uint32_t bytes) {
    if (!impl_->accept_buffers || channels == 0 || samples_per_second == 0 || (pcm16 == nullptr && bytes != 0)) {
        return nullptr;
    }
    HostBuffer buffer;
    buffer.owner = impl_;
    buffer.label = label != nullptr ? label : "";
    buffer.channels = channels;
    buffer.samples_per_second = samples_per_second;
    const auto* in = static_cast<const uint8_t*>(pcm16);
    const size_t samples = bytes / 2;
    if (std::endian::native == std::endian::little && reinterpret_cast<uintptr_t>(in) % alignof(int16_t) == 0) {
        // The module's bytes are already this machine's samples: copied as they stand.
        const auto* first = reinterpret_cast<const int16_t*>(in);
        buffer.pcm.assign(first, first + samples);
    } else {
        buffer.pcm.resize(samples);
        for (size_t i = 0; i < samples; ++i) {
            buffer.pcm[i] = static_cast<int16_t>(static_cast<uint16_t>(in[2 * i] | in[2 * i + 1] << 8));
        }
    }
    impl_->buffers.push_back(std::move(buffer));
    return &impl_->buffers.back();
}

void AudioDevice::SetBufferVolume(void* handle, int32_t volume) {
    auto* buffer = static_cast<HostBuffer*>(handle);
    if (buffer == nullptr || buffer->released) return;
    buffer->volume = volume;
    buffer->volume_changes.push_back({buffer->owner->now_s, volume});
}

void AudioDevice::PlayBuffer(void* handle, bool looping) {
    auto* buffer = static_cast<HostBuffer*>(handle);
    if (buffer == nullptr || buffer->released) return;
    const double now = buffer->owner->now_s;
    const bool playing = buffer->PlayingAt(now);
    buffer->owner->plays.push_back({now, buffer->label, buffer->volume, looping, playing});
    if (playing) return;
    const double end = looping ? kForever : now + buffer->DurationSeconds();
    buffer->playbacks.push_back({now, end, looping});
}

void AudioDevice::ReleaseBuffer(void* handle) {
    auto* buffer = static_cast<HostBuffer*>(handle);
    if (buffer == nullptr || buffer->released) return;
    // A released buffer stops where it is.
    const double now = buffer->owner->now_s;
    if (buffer->PlayingAt(now)) buffer->playbacks.back().end_s = now;
    buffer->released = true;
}

namespace {
// Mixes output frames [first, first + count) of the run into `out` (interleaved, kMixChannels).
// Runs are mixed a block at a time, so a long run never needs the whole mix in memory.
void MixBlock(const std::deque<HostBuffer>& buffers, size_t first, size_t count, double end_time_s,
              std::vector<int16_t>& out) {
    constexpr double rate = AudioDevice::kMixSamplesPerSecond;
    constexpr unsigned channels = AudioDevice::kMixChannels;
    std::vector<double> mix(count * channels, 0.0);
    for (const HostBuffer& buffer : buffers) {
        const size_t source_frames = buffer.pcm.size() / buffer.channels;
        if (source_frames == 0) continue;
        for (const Playback& playback : buffer.playbacks) {
            const auto start = static_cast<size_t>(std::llround(std::max(playback.start_s, 0.0) * rate));
            const double end_s = std::min(playback.end_s, end_time_s);
            const auto stop = static_cast<size_t>(std::llround(std::max(end_s, 0.0) * rate));
            const size_t from = std::max(start, first);
            const size_t to = std::min(stop, first + count);
            if (from >= to) continue;
            // The volume in force moves forward with the frames: find it once, then follow the changes.
            const auto& changes = buffer.volume_changes;
            size_t next_change = 0;
            int32_t volume = 0;
            while (next_change < changes.size() && changes[next_change].time_s <= from / rate) {
                volume = changes[next_change++].volume;
            }
            double gain = AudioDevice::Gain(volume);
            for (size_t frame = from; frame < to; ++frame) {
                const double time_s = frame / rate;
                bool changed = false;
                while (next_change < changes.size() && changes[next_change].time_s <= time_s) {
                    volume = changes[next_change++].volume;
                    changed = true;
                }
                if (changed) gain = AudioDevice::Gain(volume);
                // The source position of this output frame, read by linear interpolation.
                const double position = static_cast<double>(frame - start) * buffer.samples_per_second / rate;
                auto index = static_cast<size_t>(position);
                if (!playback.looping && index >= source_frames) break;
                index %= source_frames;
                const size_t next =
                    playback.looping ? (index + 1) % source_frames : std::min(index + 1, source_frames - 1);
                const double fraction = position - std::floor(position);
                for (unsigned channel = 0; channel < channels; ++channel) {
                    const unsigned source_channel =
                        buffer.channels == 1 ? 0 : std::min<unsigned>(channel, buffer.channels - 1u);
                    const double a = buffer.pcm[index * buffer.channels + source_channel];
                    const double b = buffer.pcm[next * buffer.channels + source_channel];
                    mix[(frame - first) * channels + channel] += gain * (a + (b - a) * fraction);
                }
            }
        }
    }
    out.resize(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) out[i] = static_cast<int16_t>(std::clamp(std::round(mix[i]), -32768.0, 32767.0));
}

size_t FramesUntil(double end_time_s) {
    return end_time_s > 0 ? static_cast<size_t>(std::ceil(end_time_s * AudioDevice::kMixSamplesPerSecond)) : 0;
}

// Whether any sound plays in output frames [first, first + count): the frames MixBlock would add to,
// found the same way.
bool SoundIn(const std::deque<HostBuffer>& buffers, size_t first, size_t count, double end_time_s) {
    constexpr double rate = AudioDevice::kMixSamplesPerSecond;
    for (const HostBuffer& buffer : buffers) {
        if (buffer.pcm.size() / buffer.channels == 0) continue;
        for (const Playback& playback : buffer.playbacks) {
            const auto start = static_cast<size_t>(std::llround(std::max(playback.start_s, 0.0) * rate));
            const double end_s = std::min(playback.end_s, end_time_s);
            const auto stop = static_cast<size_t>(std::llround(std::max(end_s, 0.0) * rate));
            if (std::max(start, first) < std::min(stop, first + count)) return true;
        }
    }
    return false;
}

// The 44-byte header of a 16-bit PCM WAV file of `data_bytes` bytes of samples.
std::string WavHeader(uint32_t data_bytes) {
    std::string header = "RIFF";
    AppendLittle(header, 36 + data_bytes, 4);
    header += "WAVEfmt ";
    AppendLittle(header, 16, 4);
    AppendLittle(header, 1, 2);
    AppendLittle(header, AudioDevice::kMixChannels, 2);
    AppendLittle(header, AudioDevice::kMixSamplesPerSecond, 4);
    AppendLittle(header, AudioDevice::kMixSamplesPerSecond * AudioDevice::kMixChannels * 2, 4);
    AppendLittle(header, AudioDevice::kMixChannels * 2, 2);
    AppendLittle(header, 16, 2);
    header += "data";
    AppendLittle(header, data_bytes, 4);
    return header;
}
}  // namespace

std::vector<int16_t> AudioDevice::Mix(double end_time_s) const {
    std::vector<int16_t> out;
    MixBlock(impl_->buffers, 0, FramesUntil(end_time_s), end_time_s, out);
    return out;
}

bool AudioDevice::WriteWav(const std::string& path, double end_time_s, std::string* error) const {
    const size_t frames = FramesUntil(end_time_s);
    const uint64_t data_bytes = static_cast<uint64_t>(frames) * kMixChannels * 2;
    if (data_bytes > UINT32_MAX - 36) {
        if (error) *error = "the run is too long for one WAV file";
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    std::vector<int16_t> block;
    const std::string header = WavHeader(static_cast<uint32_t>(data_bytes));
    out.write(header.data(), static_cast<std::streamsize>(header.size()));
    // Most of a run is silent: a second in which nothing plays is written as zeros, unmixed.
    const std::vector<char> silence(size_t{kMixSamplesPerSecond} * kMixChannels * 2, 0);
    std::vector<char> bytes;
    for (size_t first = 0; first < frames && out; first += kMixSamplesPerSecond) {
        const size_t count = std::min<size_t>(kMixSamplesPerSecond, frames - first);
        const auto size = static_cast<std::streamsize>(count * kMixChannels * 2);
        if (!SoundIn(impl_->buffers, first, count, end_time_s)) {
            out.write(silence.data(), size);
            continue;
        }
        MixBlock(impl_->buffers, first, count, end_time_s, block);
        bytes.resize(block.size() * 2);
        for (size_t i = 0; i < block.size(); ++i) {
            const auto sample = static_cast<uint16_t>(block[i]);
            bytes[2 * i] = static_cast<char>(sample & 0xff);
            bytes[2 * i + 1] = static_cast<char>(sample >> 8);
        }
        out.write(bytes.data(), size);
    }
    out.flush();
    if (!out) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    return true;
}

void SetCurrentAudioDevice(AudioDevice* device) { g_current = device; }
AudioDevice* CurrentAudioDevice() { return g_current; }

}  // namespace torvik_host
