// Module start and stop of the aural alerts, through fake host hooks: which window the device binds
// to, what loads into which slot, what a failure leaves behind, and the order of destruction.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <type_traits>
#include <string>
#include <vector>

#include "sound/alert_sound.h"
#include "sound/sound_device.h"
#include "sound/sound_objects.h"
#include "state/panel_state.h"
#include "tests/platform/wave_test_files.h"
#include "tests/support/host_hooks_fake.h"

namespace {

using fake_host::BufferCall;
using fake_host::ScopedFakeHost;
using fake_host::WindowLookup;

// The catalogue, in loading order, as the module names the files.
const std::vector<std::string> kLoadOrder = {
    "gauges\\TORVIK\\TK_100.wav",         "gauges\\TORVIK\\TK_50.wav",          "gauges\\TORVIK\\TK_40.wav",
    "gauges\\TORVIK\\TK_30.wav",          "gauges\\TORVIK\\TK_20.wav",          "gauges\\TORVIK\\TK_10.wav",
    "gauges\\TORVIK\\TK_ALT.wav",         "gauges\\TORVIK\\TK_CAT.wav",         "gauges\\TORVIK\\TK_ATWARN.wav",
    "gauges\\TORVIK\\TK_WARN.wav",        "gauges\\TORVIK\\TK_pullup.wav",      "gauges\\TORVIK\\TK_terrain.wav",
    "gauges\\TORVIK\\TK_too_low_terrain.wav", "gauges\\TORVIK\\TK_too_low_gear.wav", "gauges\\TORVIK\\TK_too_low_flap.wav",
    "gauges\\TORVIK\\TK_sink_rate.wav",   "gauges\\TORVIK\\TK_gs.wav",          "gauges\\TORVIK\\TK_minimum.wav",
    "gauges\\TORVIK\\TK_no_smoke.wav",    "gauges\\TORVIK\\TK_belt_sign.wav",   "gauges\\TORVIK\\TK_spd_brake.wav",
};

// The stop destroys in a different order: the warning and caution chimes change places.
const std::vector<std::string> kDestroyOrder = {
    "gauges\\TORVIK\\TK_100.wav",         "gauges\\TORVIK\\TK_50.wav",          "gauges\\TORVIK\\TK_40.wav",
    "gauges\\TORVIK\\TK_30.wav",          "gauges\\TORVIK\\TK_20.wav",          "gauges\\TORVIK\\TK_10.wav",
    "gauges\\TORVIK\\TK_ALT.wav",         "gauges\\TORVIK\\TK_ATWARN.wav",      "gauges\\TORVIK\\TK_WARN.wav",
    "gauges\\TORVIK\\TK_CAT.wav",         "gauges\\TORVIK\\TK_pullup.wav",      "gauges\\TORVIK\\TK_terrain.wav",
    "gauges\\TORVIK\\TK_too_low_terrain.wav", "gauges\\TORVIK\\TK_too_low_gear.wav", "gauges\\TORVIK\\TK_too_low_flap.wav",
    "gauges\\TORVIK\\TK_sink_rate.wav",   "gauges\\TORVIK\\TK_gs.wav",          "gauges\\TORVIK\\TK_minimum.wav",
    "gauges\\TORVIK\\TK_no_smoke.wav",    "gauges\\TORVIK\\TK_belt_sign.wav",   "gauges\\TORVIK\\TK_spd_brake.wav",
};

// The tests compare this list as a whole vector, so a lookup that is added, dropped or moved fails
// them, not just one with a wrong name. Each entry fills one of the two names and leaves the other
// empty.
const std::vector<WindowLookup> kThreeLookups = {
    {"Microsoft Flight Simulator 2000", ""},
    {"", "FS98MAIN"},
    {"", "MSCFSMAIN"},
};

// The slots in the order of kLoadOrder, so index i here and index i there mean the same sound:
// index 7 is snd_cat and TK_CAT.wav. A new sound must go into both lists at the same place. The
// result is a copy of the pointers at the time of the call, so call it again after every start or
// stop; an older copy would hold destroyed sounds.
std::vector<AlertSound*> Slots() {
    const SoundHandles& s = Panel().sounds;
    return {s.snd_100,        s.snd_50,           s.snd_40,           s.snd_30,           s.snd_20,
            s.snd_10,         s.snd_alt,          s.snd_cat,          s.snd_atwarn,       s.snd_warn,
            s.snd_pullup,     s.snd_terrain,      s.snd_too_low_terrain, s.snd_too_low_gear, s.snd_too_low_flap,
            s.snd_sink_rate,  s.snd_gs,           s.snd_minimum,      s.snd_no_smoke,     s.snd_belt_sign,
            s.snd_spd_brake};
}

// The module names its files with backslashes, which are ordinary characters in a POSIX file name.
// Turning each into a slash gives a path through real directories: "gauges\TORVIK\TK_40.wav"
// becomes "gauges/TORVIK/TK_40.wav".
std::string UnixName(const std::string& module_name) {
    std::string name = module_name;
    for (char& c : name) {
        if (c == '\\') c = '/';
    }
    return name;
}

// A working directory holding a copy of the committed alert sounds, as the host lays them out.
class AlertSoundStartStop : public ::testing::Test {
protected:
    // Each test gets its own copies, so it can delete or overwrite a sound without touching the
    // committed resources.
    void SetUp() override {
        ASSERT_FALSE(dir_.path().empty());
        std::filesystem::create_directories(dir_.File("gauges/TORVIK"));
        for (const std::string& file : kLoadOrder) {
            std::filesystem::copy_file(std::string(TORVIK_SOURCE_DIR) + "/resources/" + UnixName(file),
                                       dir_.File(UnixName(file)));
        }
        // The old directory has to be read before the change, since TearDown returns to it. The
        // change itself is needed because the module's file names are relative and resolve against
        // the working directory.
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.path());
        // The panel state outlives each test, so the slots are emptied by hand. This only
        // overwrites the pointers and destroys nothing; it relies on the test before having
        // stopped its sounds.
        Panel().sounds = SoundHandles{};
    }
    // The stop comes first and also runs after tests that already stopped, where it finds empty
    // slots. The working directory is restored before dir_ is destroyed, because that removes the
    // directory the process would otherwise still be in.
    void TearDown() override {
        StopAlertSounds(Panel().sounds);
        std::filesystem::current_path(previous_);
    }
    std::string Path(const std::string& module_name) const { return dir_.File(UnixName(module_name)); }

    // Built before SetUp and destroyed after TearDown, so the releases made by the final stop
    // still reach the fake host.
    ScopedFakeHost host_;
    wave_test::TempDir dir_;
    std::filesystem::path previous_;
};

// This test leaves device_available alone and so depends on the fake host offering no device by
// default. The window lookups are still expected, as they come before the device.
TEST_F(AlertSoundStartStop, WithoutASoundDeviceEverySlotStaysNullAndEveryAlertIsSilent) {
    StartAlertSounds(Panel().sounds);
    EXPECT_EQ(Panel().sounds.sound_device, nullptr);
    for (AlertSound* slot : Slots()) EXPECT_EQ(slot, nullptr);
    EXPECT_EQ(host_->window_lookups, kThreeLookups);
    // Both calls pass a null sound, once from an empty slot and once directly, and neither may
    // reach a buffer.
    PlayAlert(Panel().sounds.snd_100, 90, 0);
    PlayAlert(nullptr, 100, 0);
    EXPECT_TRUE(host_->buffers.empty());
    EXPECT_TRUE(host_->buffer_calls.empty());
}

TEST_F(AlertSoundStartStop, WithADeviceAllTwentyOneLoadInCatalogueOrderIntoTheirSlots) {
    host_->device_available = true;
    StartAlertSounds(Panel().sounds);
    ASSERT_NE(Panel().sounds.sound_device, nullptr);
    EXPECT_EQ(host_->devices_created, 1);
    EXPECT_EQ(fake_host::BufferLabels(), kLoadOrder);
    for (AlertSound* slot : Slots()) {
        ASSERT_NE(slot, nullptr);
        EXPECT_TRUE(slot->loaded);
        EXPECT_NE(slot->buffer, nullptr);
    }
    // Each slot holds its own file: play each and see which buffer it reaches.
    const std::vector<AlertSound*> slots = Slots();
    // One PlayAlert makes two buffer calls, first the volume and then the play, so entry 1 is the
    // play. Clearing the record first makes the count of 2 belong to this sound alone. A pair of
    // swapped slots would pass the checks above but fail here: i = 7 must reach TK_CAT.wav.
    for (size_t i = 0; i < slots.size(); ++i) {
        host_->buffer_calls.clear();
        PlayAlert(slots[i], 100, 0);
        ASSERT_EQ(host_->buffer_calls.size(), 2u);
        EXPECT_EQ(host_->buffer_calls[1].label, kLoadOrder[i]);
    }
}

// The cases take windows away from the front, so the next name in lookup order has to win. The
// last case leaves out the middle one and shows that a later match does not replace an earlier
// one.
TEST_F(AlertSoundStartStop, TheDeviceBindsToTheFirstWindowFoundAtNormalCooperation) {
    struct Case {
        std::set<std::string> windows;
        int32_t bound_to;
    };
    const Case cases[] = {
        {{"Microsoft Flight Simulator 2000", "FS98MAIN", "MSCFSMAIN"}, fake_host::kTitleWindow},
        {{"FS98MAIN", "MSCFSMAIN"}, fake_host::kFs98Window},
        {{"MSCFSMAIN"}, fake_host::kMscfsWindow},
        {{"Microsoft Flight Simulator 2000", "MSCFSMAIN"}, fake_host::kTitleWindow},
    };
    for (const Case& c : cases) {
        // Forgets the lookups, cooperations and buffers of the previous case, so that the counts
        // below start from nothing. The device has to be made available again after it.
        fake_host::ResetFakeHost();
        host_->device_available = true;
        host_->windows = c.windows;
        StartAlertSounds(Panel().sounds);
        // All three are looked up every time, even after the first is found.
        EXPECT_EQ(host_->window_lookups, kThreeLookups);
        ASSERT_EQ(host_->cooperations.size(), 1u);
        EXPECT_EQ(host_->cooperations[0].window, c.bound_to);
        EXPECT_EQ(host_->cooperations[0].level, 1u);
        EXPECT_NE(Panel().sounds.sound_device, nullptr);
        EXPECT_EQ(host_->buffers.size(), 21u);
        // The next case starts into the same slots, so they must be emptied first, and while the
        // fake still knows this case's device and buffers.
        StopAlertSounds(Panel().sounds);
    }
}

TEST_F(AlertSoundStartStop, NoWindowMeansNoDeviceAndNoSounds) {
    host_->device_available = true;
    // An explicitly empty set means that no window exists. Tests that leave windows unset do get a
    // device, so an unset value is not the same as an empty one.
    host_->windows = std::set<std::string>{};
    StartAlertSounds(Panel().sounds);
    EXPECT_EQ(host_->window_lookups, kThreeLookups);
    EXPECT_EQ(host_->devices_created, 0);
    EXPECT_EQ(Panel().sounds.sound_device, nullptr);
    for (AlertSound* slot : Slots()) EXPECT_EQ(slot, nullptr);
}

// The refusal comes after the device exists, so the start itself has to release it: one created,
// one released, before any stop.
TEST_F(AlertSoundStartStop, RefusedCooperationReleasesTheDeviceAndLeavesEverySlotNull) {
    host_->device_available = true;
    host_->refuse_cooperation = true;
    StartAlertSounds(Panel().sounds);
    EXPECT_EQ(host_->devices_created, 1);
    EXPECT_EQ(host_->devices_released, 1);
    EXPECT_EQ(Panel().sounds.sound_device, nullptr);
    for (AlertSound* slot : Slots()) EXPECT_EQ(slot, nullptr);
    EXPECT_TRUE(host_->buffers.empty());
    // The stop finds nothing to release a second time.
    StopAlertSounds(Panel().sounds);
    EXPECT_EQ(host_->devices_released, 1);
}

TEST_F(AlertSoundStartStop, StopAfterAFailedStartDestroysNothingAndReleasesNoDevice) {
    StartAlertSounds(Panel().sounds);  // no device
    StopAlertSounds(Panel().sounds);
    EXPECT_EQ(host_->devices_released, 0);
    EXPECT_TRUE(host_->released_labels.empty());
}

TEST_F(AlertSoundStartStop, StopDestroysInItsOwnOrderThenReleasesTheDevice) {
    host_->device_available = true;
    StartAlertSounds(Panel().sounds);
    StopAlertSounds(Panel().sounds);
    // Compared as a sequence: TK_CAT loads at index 7 but is released at index 9, after TK_ATWARN
    // and TK_WARN.
    EXPECT_EQ(host_->released_labels, kDestroyOrder);
    EXPECT_EQ(host_->devices_released, 1);
    EXPECT_EQ(Panel().sounds.sound_device, nullptr);
    for (AlertSound* slot : Slots()) EXPECT_EQ(slot, nullptr);
    // A second stop (or a play after the stop) finds empty slots, not freed sounds.
    StopAlertSounds(Panel().sounds);
    EXPECT_EQ(host_->released_labels.size(), 21u);
    EXPECT_EQ(host_->devices_released, 1);
}

TEST_F(AlertSoundStartStop, AMissingFileLeavesItsSlotNullAndTheOthersLoad) {
    std::filesystem::remove(Path("gauges\\TORVIK\\TK_40.wav"));
    host_->device_available = true;
    StartAlertSounds(Panel().sounds);
    EXPECT_EQ(Panel().sounds.snd_40, nullptr);
    std::vector<std::string> expected = kLoadOrder;
    // TK_40 is at index 2 in both the load and the destroy order, which differ only from index 7
    // on, so the same erase serves for both lists.
    expected.erase(expected.begin() + 2);
    EXPECT_EQ(fake_host::BufferLabels(), expected);
    StopAlertSounds(Panel().sounds);
    std::vector<std::string> destroyed = kDestroyOrder;
    destroyed.erase(destroyed.begin() + 2);
    EXPECT_EQ(host_->released_labels, destroyed);
}

TEST_F(AlertSoundStartStop, ACorruptFileGivesASilentSoundInItsSlot) {
    // Twelve bytes with a RIFF head but the form JUNK where WAVE belongs. The file opens and then
    // fails to parse, which gives a sound object without a buffer, whereas a missing file gives a
    // null slot.
    wave_test::WriteFile(Path("gauges\\TORVIK\\TK_CAT.wav"), {'R', 'I', 'F', 'F', 0x10, 0, 0, 0, 'J', 'U', 'N', 'K'});
    host_->device_available = true;
    StartAlertSounds(Panel().sounds);
    AlertSound* cat = Panel().sounds.snd_cat;
    ASSERT_NE(cat, nullptr);
    EXPECT_FALSE(cat->loaded);
    EXPECT_EQ(cat->buffer, nullptr);
    EXPECT_EQ(host_->buffers.size(), 20u);
    PlayAlert(cat, 100, 0);
    EXPECT_TRUE(host_->buffer_calls.empty());
}

// The loaded flag tells that the wave was read, not that a buffer exists. It stays true here, so
// it cannot be used alone to decide whether a sound can play.
TEST_F(AlertSoundStartStop, RefusedBuffersLeaveLoadedSoundsThatPlayNothing) {
    host_->device_available = true;
    host_->refuse_buffers = true;
    StartAlertSounds(Panel().sounds);
    for (AlertSound* slot : Slots()) {
        ASSERT_NE(slot, nullptr);
        EXPECT_TRUE(slot->loaded);
    }
    PlayAlert(Panel().sounds.snd_warn, 100, 0);
    EXPECT_TRUE(host_->buffer_calls.empty());
}

TEST_F(AlertSoundStartStop, PlayAlertHandsTheVolumeOverUnchangedAndLoopsOnAnyNonZeroFlag) {
    host_->device_available = true;
    StartAlertSounds(Panel().sounds);
    const std::string minimum = "gauges\\TORVIK\\TK_minimum.wav";
    struct Case {
        int32_t volume;
        int32_t loop;
        int32_t looping;
    };
    // Volumes pass through as they are, even -2500, while the loop flag is reduced to 0 or 1: both
    // 7 and -1 are recorded as 1.
    const Case cases[] = {{100, 0, 0}, {90, 0, 0}, {75, 0, 0}, {-2500, 0, 0}, {100, 1, 1}, {100, 7, 1}, {100, -1, 1}};
    for (const Case& c : cases) {
        host_->buffer_calls.clear();
        PlayAlert(Panel().sounds.snd_minimum, c.volume, c.loop);
        const std::vector<BufferCall> expected = {{BufferCall::kVolume, minimum, c.volume},
                                                  {BufferCall::kPlay, minimum, c.looping}};
        EXPECT_EQ(host_->buffer_calls, expected) << "volume " << c.volume << ", loop " << c.loop;
    }
}

TEST_F(AlertSoundStartStop, TwoPlaysInSuccessiveFramesOnlyRequestPlayNeverStopOrRewind) {
    // The module asks for playback twice and nothing else; the sound card keeps the first playback
    // running (see the host's audio device tests).
    host_->device_available = true;
    StartAlertSounds(Panel().sounds);
    const std::string label = "gauges\\TORVIK\\TK_100.wav";
    host_->milliseconds = 1000;
    PlayAlert(Panel().sounds.snd_100, 90, 0);
    // 55 ms later is about one frame at 18 frames a second.
    host_->milliseconds = 1055;
    PlayAlert(Panel().sounds.snd_100, 90, 0);
    const std::vector<BufferCall> expected = {{BufferCall::kVolume, label, 90},
                                              {BufferCall::kPlay, label, 0},
                                              {BufferCall::kVolume, label, 90},
                                              {BufferCall::kPlay, label, 0}};
    EXPECT_EQ(host_->buffer_calls, expected);
    // The second play must reuse the buffer of the first, not release it and make another.
    EXPECT_TRUE(host_->released_labels.empty());
}

TEST_F(AlertSoundStartStop, ABufferHoldsTheFilesPcmWithItsChannelsAndRate) {
    // TK_ALT is stored as 16-bit PCM: the buffer must hold exactly its data chunk. TK_belt_sign is
    // stereo IMA ADPCM at 22050 Hz.
    host_->device_available = true;
    StartAlertSounds(Panel().sounds);
    const wave_test::Bytes alt_data = wave_test::ChunkBody(wave_test::ReadFile(Path("gauges\\TORVIK\\TK_ALT.wav")), "data");
    // The checks sit inside a loop that matches labels, so without these two flags a missing or
    // renamed buffer would let the test pass with nothing compared.
    bool saw_alt = false;
    bool saw_belt = false;
    for (const fake_host::Buffer& buffer : host_->buffers) {
        if (buffer.label == "gauges\\TORVIK\\TK_ALT.wav") {
            saw_alt = true;
            EXPECT_EQ(buffer.pcm, alt_data);
            EXPECT_EQ(buffer.channels, 1);
            EXPECT_EQ(buffer.samples_per_second, 22050u);
        }
        if (buffer.label == "gauges\\TORVIK\\TK_belt_sign.wav") {
            saw_belt = true;
            EXPECT_EQ(buffer.channels, 2);
            EXPECT_EQ(buffer.samples_per_second, 22050u);
            // A stereo 16-bit frame takes 2 channels * 2 bytes = 4 bytes, so any remainder would
            // mean a frame cut short.
            EXPECT_EQ(buffer.pcm.size() % 4, 0u);
        }
    }
    EXPECT_TRUE(saw_alt);
    EXPECT_TRUE(saw_belt);
}

TEST_F(AlertSoundStartStop, TheBufferDescriptionIsAStaticBufferOfThePcmLength) {
    host_->device_available = true;
    StartAlertSounds(Panel().sounds);
    const AlertSound* sound = Panel().sounds.snd_belt_sign;
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->description.size, 20u);
    EXPECT_EQ(sound->description.flags, 0x100e2u);
    // The length is that of the converted PCM, not of the smaller ADPCM data in the file.
    EXPECT_EQ(sound->description.buffer_bytes, sound->wave.length);
    EXPECT_EQ(sound->description.reserved, 0u);
    ASSERT_NE(sound->description.format, nullptr);
    // The format describes the converted sound: the file stores 4-bit ADPCM, yet the tag is 1 with
    // 16 bits, 4 bytes a frame and 2 * 2 * 22050 = 88200 bytes a second.
    const platform::WaveFormat& format = *sound->description.format;
    EXPECT_EQ(format.format_tag, 1);
    EXPECT_EQ(format.channels, 2);
    EXPECT_EQ(format.samples_per_second, 22050u);
    EXPECT_EQ(format.average_bytes_per_second, 2u * 2u * 22050u);
    EXPECT_EQ(format.block_align, 4);
    EXPECT_EQ(format.bits_per_sample, 16);
    EXPECT_EQ(format.extra_size, 0);
}

TEST(AlertSoundObject, HasAVirtualDestructorAndDestroyAcceptsNull) {
    // A class that derives from AlertSound can be deleted through a base pointer only while the
    // destructor is virtual. Losing it stops the build here.
    static_assert(std::has_virtual_destructor_v<AlertSound>);
    static_assert(std::is_polymorphic_v<AlertSound>);
    DestroySound(nullptr);
}

// Runs without the fixture, so it sets up its own fake host and empties the slots itself. The path
// is absolute, so the working directory does not matter.
TEST(AlertSoundObject, LoadSoundWithoutADeviceOrWithoutAFileGivesNull) {
    ScopedFakeHost host;
    Panel().sounds = SoundHandles{};
    const std::string alt = std::string(TORVIK_SOURCE_DIR) + "/resources/gauges/TORVIK/TK_ALT.wav";
    EXPECT_EQ(LoadSound(Panel().sounds.sound_device, alt.c_str()), nullptr);  // no device
    host->device_available = true;
    // Stored in the panel state so that StopAlertSounds can release it at the end.
    Panel().sounds.sound_device = CreateSoundDevice();
    ASSERT_NE(Panel().sounds.sound_device, nullptr);
    EXPECT_EQ(LoadSound(Panel().sounds.sound_device, (alt + ".missing").c_str()), nullptr);
    AlertSound* sound = LoadSound(Panel().sounds.sound_device, alt.c_str());
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->loaded);
    // This sound was never put into a slot, so the stop below would not find it and the test has
    // to destroy it.
    DestroySound(sound);
    // The label is the path exactly as it was given to LoadSound.
    EXPECT_EQ(host->released_labels, std::vector<std::string>{alt});
    StopAlertSounds(Panel().sounds);
    EXPECT_EQ(host->devices_released, 1);
}

}  // namespace
