// The real module started by the reference host: every alert sound loads from the resources.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/simulator/session.h"
#include "host/simulator/sound_slots.h"

namespace torvik_host {
namespace {

// Starts host sessions inside the test process, with and without a sound device and with a damaged
// or absent sound file, and compares what got loaded with fixed lists. This list and kSlotNames
// run in the same order, file n belonging to slot n, and both are compared as whole vectors. A
// sound added, dropped or moved therefore needs the same change at the same place in both.
const std::vector<std::string> kCatalogue = {
    "gauges\\TORVIK\\TK_100.wav",         "gauges\\TORVIK\\TK_50.wav",          "gauges\\TORVIK\\TK_40.wav",
    "gauges\\TORVIK\\TK_30.wav",          "gauges\\TORVIK\\TK_20.wav",          "gauges\\TORVIK\\TK_10.wav",
    "gauges\\TORVIK\\TK_ALT.wav",         "gauges\\TORVIK\\TK_CAT.wav",         "gauges\\TORVIK\\TK_ATWARN.wav",
    "gauges\\TORVIK\\TK_WARN.wav",        "gauges\\TORVIK\\TK_pullup.wav",      "gauges\\TORVIK\\TK_terrain.wav",
    "gauges\\TORVIK\\TK_too_low_terrain.wav", "gauges\\TORVIK\\TK_too_low_gear.wav", "gauges\\TORVIK\\TK_too_low_flap.wav",
    "gauges\\TORVIK\\TK_sink_rate.wav",   "gauges\\TORVIK\\TK_gs.wav",          "gauges\\TORVIK\\TK_minimum.wav",
    "gauges\\TORVIK\\TK_no_smoke.wav",    "gauges\\TORVIK\\TK_belt_sign.wav",   "gauges\\TORVIK\\TK_spd_brake.wav",
};

TEST(SoundSession, TheModuleLoadsAllTwentyOneAlertSoundsAtStart) {
    // The braces matter: with SessionOptions() this line would declare a function instead of a
    // session.
    Session session(SessionOptions{});
    session.Start();
    EXPECT_EQ(session.Audio().LoadedBuffers(), kCatalogue);
}

TEST(SoundSession, WithoutASoundDeviceNothingLoads) {
    SessionOptions options;
    options.sound_device = false;
    Session session(options);
    session.Start();
    EXPECT_TRUE(session.Audio().LoadedBuffers().empty());
}

const std::vector<std::string> kSlotNames = {
    "snd_100", "snd_50", "snd_40", "snd_30", "snd_20", "snd_10", "snd_alt", "snd_cat", "snd_atwarn", "snd_warn",
    "snd_pullup", "snd_terrain", "snd_too_low_terrain", "snd_too_low_gear", "snd_too_low_flap", "snd_sink_rate",
    "snd_gs", "snd_minimum", "snd_no_smoke", "snd_belt_sign", "snd_spd_brake",
};

// The slot report the host prints with --sound-slots: the device, then every slot in loading order.
std::vector<std::string> SlotsReading(const std::string& device, const std::string& every_slot,
                                      const std::string& odd_slot = "", const std::string& odd_state = "") {
    std::vector<std::string> lines = {"sound device: " + device};
    // The default odd_slot "" equals no slot name, so every line reads every_slot. With "snd_cat",
    // the eighth name, only the ninth line differs, since the device line comes first.
    for (const std::string& name : kSlotNames) lines.push_back(name + ": " + (name == odd_slot ? odd_state : every_slot));
    return lines;
}

TEST(SoundSession, TheSlotReportShowsEverySoundLoadedWithABuffer) {
    Session session(SessionOptions{});
    session.Start();
    // Stops the test here on a null panel, which the next line would dereference.
    ASSERT_NE(session.Panel(), nullptr);
    EXPECT_EQ(DescribeSoundSlots(*session.Panel()), SlotsReading("present", "loaded, with a playback buffer"));
}

TEST(SoundSession, TheSlotReportShowsEmptySlotsWithoutADevice) {
    SessionOptions options;
    options.sound_device = false;
    Session session(options);
    session.Start();
    ASSERT_NE(session.Panel(), nullptr);
    EXPECT_EQ(DescribeSoundSlots(*session.Panel()), SlotsReading("none", "empty"));
}

TEST(SoundSession, TheSlotReportTellsAFileCutShortFromAMissingOne) {
    const std::filesystem::path resources =
        std::filesystem::temp_directory_path() / ("torvik-slots-" + std::to_string(getpid()));
    // A directory left by an earlier process with the same id would make the copy below throw on
    // the first file that already exists.
    std::filesystem::remove_all(resources);
    // Works on a copy, because the test goes on to truncate and delete a sound file.
    std::filesystem::copy(std::string(TORVIK_SOURCE_DIR) + "/resources", resources, std::filesystem::copy_options::recursive);
    const std::filesystem::path sounds = resources / "gauges" / "TORVIK";
    std::filesystem::resize_file(sounds / "TK_CAT.wav", 2000);  // the data chunk claims more than is there
    std::vector<std::string> cut_short;
    {
        // The block ends this session before the file is deleted and the second session starts, so
        // each one loads its sounds from a directory in one settled state. Only the report's
        // strings outlive it.
        SessionOptions options;
        options.resources_dir = resources.string();
        Session session(options);
        session.Start();
        ASSERT_NE(session.Panel(), nullptr);
        cut_short = DescribeSoundSlots(*session.Panel());
    }
    std::filesystem::remove(sounds / "TK_CAT.wav");
    std::vector<std::string> missing;
    {
        SessionOptions options;
        options.resources_dir = resources.string();
        Session session(options);
        session.Start();
        ASSERT_NE(session.Panel(), nullptr);
        missing = DescribeSoundSlots(*session.Panel());
    }
    std::filesystem::remove_all(resources);
    // A truncated file still fills its slot, with a silent sound, while a deleted one leaves the
    // slot empty. In both cases the other twenty slots must read as loaded, so one bad file does
    // not stop the sounds after it.
    EXPECT_EQ(cut_short, SlotsReading("present", "loaded, with a playback buffer", "snd_cat",
                                      "a silent sound: its file did not load"));
    EXPECT_EQ(missing, SlotsReading("present", "loaded, with a playback buffer", "snd_cat", "empty"));
}

}  // namespace
}  // namespace torvik_host
