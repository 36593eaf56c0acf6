// The reference host's sound card: it implements the module's sound hooks, logs every play request
// that reaches a buffer, and mixes what plays, in simulated time, into a WAV file of the whole run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace torvik_host {

struct SoundPlay {
    double time_s = 0;     // simulated time of the request
    std::string file;      // the wave file's path as the module names it
    int32_t volume = 0;    // as handed to the buffer's volume control
    bool looping = false;
    bool still_playing = false;  // the buffer was playing: the request changed nothing
};

class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Whether TorvikHostSoundDevice hands out a device (false: the module runs silent).
    void SetAvailable(bool available);
    // Whether buffers are accepted (false: every TorvikHostSoundBuffer is refused).
    void SetAcceptBuffers(bool accept);
    // Simulated time, set by the simulator before each frame.
    void SetTime(double seconds);

    // Labels of the buffers the module created, in order.
    std::vector<std::string> LoadedBuffers() const;
    // What each of those buffers holds, in the same order.
    struct BufferContents {
        std::string label;
        uint16_t channels = 0;
        uint32_t samples_per_second = 0;
        const std::vector<int16_t>* pcm = nullptr;  // interleaved; valid while the device lives
    };
    std::vector<BufferContents> Buffers() const;
    // Every play request that reached a buffer, in order.
    const std::vector<SoundPlay>& Plays() const;
    // Plays recorded since the last call (for the timeline).
    std::vector<SoundPlay> TakeNewPlays();

    // Mixes the run from time 0 to `end_time_s` into a 16-bit PCM WAV file, a second of sound at a
    // time, a second in which nothing plays written as zeros without mixing it. False on a write error.
    bool WriteWav(const std::string& path, double end_time_s, std::string* error) const;

    // The mix itself: interleaved stereo at kMixSamplesPerSecond, from time 0 to `end_time_s`.
    static constexpr uint32_t kMixSamplesPerSecond = 22050;
    static constexpr uint16_t kMixChannels = 2;
    std::vector<int16_t> Mix(double end_time_s) const;

    // The loudness of a buffer volume value, as a factor on the samples' amplitude: 1 to 100 are a
    // percentage of full scale, above 100 is full scale, and 0 and below are an attenuation in
    // hundredths of a decibel as DirectSound counts it (-10000 and below: silent).
    static double Gain(int32_t volume);

    // What the sound hooks do, on behalf of the module. Buffers are opaque handles that know their
    // device, so a buffer is always played and released on the device that made it.
    void* OpenDevice();
    void ReleaseDevice();
    void* CreateBuffer(const char* label, uint16_t channels, uint32_t samples_per_second, const void* pcm16,
                       uint32_t bytes);
    static void SetBufferVolume(void* buffer, int32_t volume);
    static void PlayBuffer(void* buffer, bool looping);
    static void ReleaseBuffer(void* buffer);

    struct Impl;

private:
    Impl* impl_;
};

// The device the hooks talk to; null means no device (every alert silent).
void SetCurrentAudioDevice(AudioDevice* device);
AudioDevice* CurrentAudioDevice();

}  // namespace torvik_host
