// The reference host's sound card, driven through the very hooks the module calls: what plays when,
// how loud, and what the mixed WAV of a run holds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/simulator/audio_device.h"

extern "C" {
// These declarations are repeated by hand and must match the definitions: with C linkage the
// linker compares names only, so a changed parameter list would still link.
void* TorvikHostSoundDevice(void);
void* TorvikHostSoundBuffer(void* device, const char* label, uint16_t channels, uint32_t samples_per_second,
                            const void* pcm16, uint32_t bytes);
void TorvikHostSoundVolume(void* buffer, int32_t volume);
void TorvikHostSoundPlay(void* buffer, int32_t looping);
void TorvikHostSoundRelease(void* buffer);
void TorvikHostSoundDeviceRelease(void* device);
}

namespace torvik_host {
namespace {

constexpr uint32_t kRate = AudioDevice::kMixSamplesPerSecond;

// A sound whose sample n is n + 1: where a playback starts and how far it got can be read off the mix.
std::vector<int16_t> Ramp(size_t samples) {
    // Samples are 16-bit, so a ramp longer than 32767 would wrap to negative values; the longest
    // one here has 3000.
    std::vector<int16_t> pcm(samples);
    for (size_t i = 0; i < samples; ++i) pcm[i] = static_cast<int16_t>(i + 1);
    return pcm;
}

// The hooks take no AudioDevice; they reach it through the current device set here. SetUp must
// therefore set it before asking for a sound device, and TearDown clears it so that the pointer
// does not outlive audio_.
class SoundCard : public ::testing::Test {
protected:
    void SetUp() override {
        SetCurrentAudioDevice(&audio_);
        device_ = TorvikHostSoundDevice();
        ASSERT_NE(device_, nullptr);
    }
    void TearDown() override { SetCurrentAudioDevice(nullptr); }

    // The hook wants the length in bytes, two per sample. Most callers pass a temporary vector
    // that is gone before Mix runs, so the device has to copy the samples during the call.
    void* Buffer(const std::string& label, const std::vector<int16_t>& pcm, uint32_t rate = kRate, uint16_t channels = 1) {
        return TorvikHostSoundBuffer(device_, label.c_str(), channels, rate, pcm.data(),
                                     static_cast<uint32_t>(pcm.size() * 2));
    }
    // The left channel of the mix at output frame `frame`.
    static int16_t At(const std::vector<int16_t>& mix, size_t frame) { return mix.at(frame * 2); }

    AudioDevice audio_;
    void* device_ = nullptr;
};

TEST_F(SoundCard, ASoundPlayedOnceRunsToItsEndThenStandsAtItsStartAgain) {
    void* ramp = Buffer("gauges\\TORVIK\\TK_100.wav", Ramp(2205));  // 0.1 s
    audio_.SetTime(0.0);
    TorvikHostSoundPlay(ramp, 0);
    audio_.SetTime(0.5);
    TorvikHostSoundPlay(ramp, 0);
    const std::vector<int16_t> mix = audio_.Mix(1.0);
    ASSERT_EQ(mix.size(), 2u * kRate);
    EXPECT_EQ(At(mix, 0), 1);
    EXPECT_EQ(At(mix, 2204), 2205);
    EXPECT_EQ(At(mix, 2205), 0);       // ended
    EXPECT_EQ(At(mix, 11024), 0);
    EXPECT_EQ(At(mix, 11025), 1);      // the second request plays it whole from its start
    EXPECT_EQ(At(mix, 11025 + 2204), 2205);
    EXPECT_EQ(At(mix, 11025 + 2205), 0);
    EXPECT_EQ(mix.at(1), mix.at(0));   // a mono sound fills both channels
    // Neither request found it playing: the first is the first, the second came after its end.
    ASSERT_EQ(audio_.Plays().size(), 2u);
    EXPECT_FALSE(audio_.Plays()[0].still_playing);
    EXPECT_FALSE(audio_.Plays()[1].still_playing);
}

TEST_F(SoundCard, ARequestWhileItPlaysChangesNothing) {
    void* ramp = Buffer("gauges\\TORVIK\\TK_100.wav", Ramp(2205));
    audio_.SetTime(0.0);
    TorvikHostSoundVolume(ramp, 100);
    TorvikHostSoundPlay(ramp, 0);
    audio_.SetTime(1.0 / 18);  // the next frame
    TorvikHostSoundVolume(ramp, 100);
    TorvikHostSoundPlay(ramp, 0);
    const std::vector<int16_t> mix = audio_.Mix(0.3);
    for (size_t frame : {0u, 1225u, 1300u, 2204u}) EXPECT_EQ(At(mix, frame), static_cast<int16_t>(frame + 1));
    EXPECT_EQ(At(mix, 2205), 0);
    ASSERT_EQ(audio_.Plays().size(), 2u);  // both requests are logged
    EXPECT_FALSE(audio_.Plays()[0].still_playing);
    EXPECT_TRUE(audio_.Plays()[1].still_playing);  // and the second says it changed nothing
}

TEST_F(SoundCard, ALoopingSoundPlaysUntilItsBufferIsReleased) {
    void* ramp = Buffer("gauges\\TORVIK\\TK_WARN.wav", Ramp(1000));
    audio_.SetTime(0.0);
    TorvikHostSoundPlay(ramp, 1);
    audio_.SetTime(0.1);
    TorvikHostSoundPlay(ramp, 1);  // still the same loop
    audio_.SetTime(0.25);
    TorvikHostSoundRelease(ramp);
    ASSERT_EQ(audio_.Plays().size(), 2u);
    EXPECT_FALSE(audio_.Plays()[0].still_playing);
    EXPECT_TRUE(audio_.Plays()[1].still_playing);  // a loop plays on past its buffer's length
    const std::vector<int16_t> mix = audio_.Mix(0.5);
    EXPECT_EQ(At(mix, 999), 1000);
    EXPECT_EQ(At(mix, 1000), 1);  // round again
    EXPECT_EQ(At(mix, 5000), 1);
    EXPECT_EQ(At(mix, 5400), 401);
    EXPECT_EQ(At(mix, 5600), 0);  // released at 0.25 s = frame 5512.5
    EXPECT_EQ(At(mix, 10000), 0);
}

TEST_F(SoundCard, VolumeValuesMapToLoudness) {
    struct Case {
        int32_t volume;
        double gain;
    };
    // Values above 0 are a percentage, held at 100; from 0 down they are hundredths of a decibel,
    // so -600 gives 10^(-6/20) = 0.501187. Full volume is thus both 0 and 100, while 1 is almost
    // silent. At -10000 the formula would give 0.00001, which the tolerance of 1e-6 rejects: the
    // gain there must be exactly zero.
    const Case cases[] = {
        {100, 1.0}, {90, 0.9}, {75, 0.75}, {1, 0.01}, {250, 1.0},  // the gauges' values: a percentage
        {0, 1.0}, {-600, 0.501187}, {-2000, 0.1}, {-10000, 0.0}, {-20000, 0.0},  // hundredths of a dB
    };
    for (const Case& c : cases) EXPECT_NEAR(AudioDevice::Gain(c.volume), c.gain, 1e-6) << c.volume;

    const std::vector<int16_t> loud(2205, 10000);
    void* callout = Buffer("gauges\\TORVIK\\TK_50.wav", loud);
    void* sign = Buffer("gauges\\TORVIK\\TK_no_smoke.wav", loud);
    audio_.SetTime(0.0);
    TorvikHostSoundVolume(callout, 90);
    TorvikHostSoundPlay(callout, 0);
    // The first sound ends after 0.1 s, so at 0.2 s, frame 4410, the second is heard alone and its
    // level can be read directly.
    audio_.SetTime(0.2);
    TorvikHostSoundVolume(sign, 75);
    TorvikHostSoundPlay(sign, 0);
    const std::vector<int16_t> mix = audio_.Mix(0.5);
    EXPECT_EQ(At(mix, 100), 9000);
    EXPECT_EQ(At(mix, 4410 + 100), 7500);
}

TEST_F(SoundCard, SoundsAtOtherRatesAndOverlappingSoundsMix) {
    // An 11025 Hz sound lasts as long in the 22050 Hz mix; two overlapping sounds add and clip.
    void* slow = Buffer("gauges\\TORVIK\\TK_10.wav", std::vector<int16_t>(1103, 20000), 11025);
    // The slow sound covers 1103 × 2 = 2206 output frames and this one 2205, so both still sound
    // at frame 2204. Their sum of 40000 has to stop at 32767; cast to 16 bits it would wrap to a
    // negative value.
    void* other = Buffer("gauges\\TORVIK\\TK_20.wav", std::vector<int16_t>(2205, 20000));
    audio_.SetTime(0.0);
    TorvikHostSoundPlay(slow, 0);
    TorvikHostSoundPlay(other, 0);
    const std::vector<int16_t> mix = audio_.Mix(0.2);
    EXPECT_EQ(At(mix, 10), 32767);
    EXPECT_EQ(At(mix, 2204), 32767);
    EXPECT_EQ(At(mix, 2206), 0);
}

TEST_F(SoundCard, EveryPlayRequestIsLoggedWithTimeFileVolumeAndLoop) {
    void* a = Buffer("gauges\\TORVIK\\TK_minimum.wav", Ramp(10));
    void* b = Buffer("gauges\\TORVIK\\TK_belt_sign.wav", Ramp(10));
    EXPECT_EQ(audio_.LoadedBuffers(),
              (std::vector<std::string>{"gauges\\TORVIK\\TK_minimum.wav", "gauges\\TORVIK\\TK_belt_sign.wav"}));
    audio_.SetTime(1.5);
    TorvikHostSoundVolume(a, 100);
    TorvikHostSoundPlay(a, 0);
    // TakeNewPlays returns just the requests since the previous call, whereas Plays keeps the
    // whole log, as the last two checks show.
    std::vector<SoundPlay> first = audio_.TakeNewPlays();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_DOUBLE_EQ(first[0].time_s, 1.5);
    EXPECT_EQ(first[0].file, "gauges\\TORVIK\\TK_minimum.wav");
    // The log holds the volume that was set on the buffer before the request.
    EXPECT_EQ(first[0].volume, 100);
    EXPECT_FALSE(first[0].looping);
    audio_.SetTime(2.0);
    TorvikHostSoundVolume(b, 75);
    TorvikHostSoundPlay(b, 1);
    std::vector<SoundPlay> second = audio_.TakeNewPlays();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].file, "gauges\\TORVIK\\TK_belt_sign.wav");
    EXPECT_EQ(second[0].volume, 75);
    EXPECT_TRUE(second[0].looping);
    EXPECT_TRUE(audio_.TakeNewPlays().empty());
    EXPECT_EQ(audio_.Plays().size(), 2u);
}

TEST_F(SoundCard, NoDeviceOrRefusedBuffersLeaveTheModuleSilent) {
    audio_.SetAcceptBuffers(false);
    // A refused buffer comes back as null and does not appear among the loaded ones.
    EXPECT_EQ(Buffer("gauges\\TORVIK\\TK_gs.wav", Ramp(10)), nullptr);
    EXPECT_TRUE(audio_.LoadedBuffers().empty());
    audio_.SetAvailable(false);
    EXPECT_EQ(TorvikHostSoundDevice(), nullptr);
    SetCurrentAudioDevice(nullptr);
    EXPECT_EQ(TorvikHostSoundDevice(), nullptr);
    // The device from SetUp is released when no current device is left; the call must simply
    // return.
    TorvikHostSoundDeviceRelease(device_);
}

TEST_F(SoundCard, TheRunIsWrittenAsAStereo16BitWav) {
    void* ramp = Buffer("gauges\\TORVIK\\TK_100.wav", Ramp(100));
    audio_.SetTime(0.0);
    TorvikHostSoundPlay(ramp, 0);
    const std::string path = ::testing::TempDir() + "/torvik_sound_card_run_" + std::to_string(getpid()) + ".wav";
    std::string error;
    ASSERT_TRUE(audio_.WriteWav(path, 0.5, &error)) << error;
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::remove(path.c_str());
    ASSERT_EQ(bytes.size(), 44u + 11025u * 4u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(bytes[22], 2);                              // channels
    EXPECT_EQ(bytes[24] | bytes[25] << 8, 22050);         // rate
    EXPECT_EQ(bytes[34], 16);                             // bits
    EXPECT_EQ(std::string(bytes.begin() + 36, bytes.begin() + 40), "data");
    EXPECT_EQ(bytes[44 + 4 * 99], 100);                   // the ramp's last sample, left channel
    EXPECT_EQ(bytes[44 + 4 * 100], 0);
    EXPECT_FALSE(audio_.WriteWav("/nonexistent-directory/run.wav", 0.5, &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(SoundCard, TheWrittenRunHoldsTheSameMixAcrossItsBlocks) {
    // The file is mixed a second at a time; a sound that spans a block boundary, and a volume change
    // in mid-sound, come out as in the mix of the whole run.
    void* ramp = Buffer("gauges\\TORVIK\\TK_30.wav", Ramp(3000), 11025);
    audio_.SetTime(0.9);
    TorvikHostSoundVolume(ramp, 100);
    TorvikHostSoundPlay(ramp, 1);
    audio_.SetTime(1.1);
    TorvikHostSoundVolume(ramp, 50);
    audio_.SetTime(2.3);
    TorvikHostSoundRelease(ramp);
    const std::vector<int16_t> mix = audio_.Mix(2.5);
    const std::string path = ::testing::TempDir() + "/torvik_sound_card_blocks_" + std::to_string(getpid()) + ".wav";
    std::string error;
    ASSERT_TRUE(audio_.WriteWav(path, 2.5, &error)) << error;
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::remove(path.c_str());
    ASSERT_EQ(bytes.size(), 44 + mix.size() * 2);
    size_t differences = 0;
    for (size_t i = 0; i < mix.size(); ++i) {
        const auto written = static_cast<int16_t>(bytes[44 + 2 * i] | bytes[45 + 2 * i] << 8);
        differences += written != mix[i];
    }
    EXPECT_EQ(differences, 0u);
    // Half volume from 1.1 s: the ramp's sample there is about (1.1 - 0.9) × 11025 = 2205.
    EXPECT_NEAR(At(mix, 24255 - 1), 2205, 2);
    EXPECT_NEAR(At(mix, 24255 + 2), 2206 / 2, 2);
}

TEST_F(SoundCard, SilentSecondsAreWrittenUnmixedAndTheFileIsTheOneWrittenAByteAtATime) {
    // Seconds with nothing playing, a sound that ends exactly where a second does, one that starts
    // exactly there, a looping sound released in mid-second and one that a volume change silences.
    void* first = Buffer("gauges\\TORVIK\\TK_100.wav", Ramp(kRate));  // one second
    void* looping = Buffer("gauges\\TORVIK\\TK_30.wav", Ramp(500));
    void* quiet = Buffer("gauges\\TORVIK\\TK_50.wav", Ramp(300));
    audio_.SetTime(2.0);
    TorvikHostSoundPlay(first, 0);
    audio_.SetTime(4.0);
    TorvikHostSoundPlay(first, 0);
    audio_.SetTime(6.25);
    TorvikHostSoundPlay(looping, 1);
    audio_.SetTime(7.5);
    TorvikHostSoundRelease(looping);
    audio_.SetTime(8.0);
    TorvikHostSoundVolume(quiet, -10000);
    TorvikHostSoundPlay(quiet, 0);
    const double end_s = 9.7;
    std::string error;
    const std::string quick = ::testing::TempDir() + "/torvik_sound_card_quick_" + std::to_string(getpid()) + ".wav";
    ASSERT_TRUE(audio_.WriteWav(quick, end_s, &error)) << error;
    std::ifstream in(quick, std::ios::binary);
    const std::vector<unsigned char> quick_bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::remove(quick.c_str());
    const size_t frames = static_cast<size_t>(std::ceil(end_s * kRate));
    ASSERT_EQ(quick_bytes.size(), 44u + frames * 4u);

    // The header of 16-bit stereo PCM at the mix's rate, field by field.
    const auto field = [&](size_t at, int bytes) {
        uint32_t value = 0;
        for (int i = bytes - 1; i >= 0; --i) value = value << 8 | quick_bytes[at + static_cast<size_t>(i)];
        return value;
    };
    EXPECT_EQ(std::string(quick_bytes.begin(), quick_bytes.begin() + 4), "RIFF");
    EXPECT_EQ(field(4, 4), 36u + frames * 4u);
    EXPECT_EQ(std::string(quick_bytes.begin() + 8, quick_bytes.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(field(16, 4), 16u);
    EXPECT_EQ(field(20, 2), 1u);  // PCM
    EXPECT_EQ(field(22, 2), 2u);  // channels
    EXPECT_EQ(field(24, 4), static_cast<uint32_t>(kRate));
    EXPECT_EQ(field(28, 4), static_cast<uint32_t>(kRate) * 4u);
    EXPECT_EQ(field(32, 2), 4u);
    EXPECT_EQ(field(34, 2), 16u);
    EXPECT_EQ(std::string(quick_bytes.begin() + 36, quick_bytes.begin() + 40), "data");
    EXPECT_EQ(field(40, 4), frames * 4u);
    // The samples are the whole run mixed at once, silent seconds included: the file's way of
    // skipping them must not change a sample.
    const std::vector<int16_t> mixed = audio_.Mix(end_s);
    ASSERT_EQ(mixed.size(), frames * 2);
    size_t differing = 0;
    for (size_t i = 0; i < mixed.size(); ++i) {
        differing += static_cast<int16_t>(field(44 + 2 * i, 2)) != mixed[i] ? 1 : 0;
    }
    EXPECT_EQ(differing, 0u);

    // The left channel at output frame `frame`, as written.
    const auto left = [&](size_t frame) {
        return static_cast<int16_t>(quick_bytes[44 + 4 * frame] | quick_bytes[45 + 4 * frame] << 8);
    };
    EXPECT_EQ(left(2 * kRate - 1), 0);
    EXPECT_EQ(left(2 * kRate), 1);
    EXPECT_EQ(left(3 * kRate - 1), static_cast<int16_t>(kRate));
    EXPECT_EQ(left(3 * kRate), 0);
    EXPECT_EQ(left(4 * kRate), 1);
    const size_t loop_start = 6 * kRate + 5513;  // 6.25 s, to the nearest frame
    EXPECT_EQ(left(loop_start - 1), 0);
    EXPECT_EQ(left(loop_start + 499), 500);
    EXPECT_EQ(left(loop_start + 500), 1);  // round again
    EXPECT_EQ(left(7 * kRate + kRate / 2), 0);
    for (size_t frame = 8 * kRate; frame < 8 * kRate + 300; ++frame) ASSERT_EQ(left(frame), 0) << frame;
}

}  // namespace
}  // namespace torvik_host
