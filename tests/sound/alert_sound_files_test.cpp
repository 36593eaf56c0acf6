// The committed alert sounds: all twenty-one load, they use every encoding that Windows converts
// and no other, and the script in the repository makes exactly these files.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "sound/alert_catalogue.h"
#include "sound/wave_loader.h"
#include "tests/platform/wave_test_files.h"

namespace {

using namespace wave_test;

std::string CommittedPath(const char* module_name) {
    std::string name = module_name;
    for (char& c : name) {
        if (c == '\\') c = '/';
    }
    return std::string(TORVIK_SOURCE_DIR) + "/resources/" + name;
}

std::string BaseName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

TEST(AlertSoundFiles, EveryCatalogueFileLoadsAsShortSixteenBitPcm) {
    for (const AlertSoundFile& entry : kAlertSoundCatalogue) {
        ConvertedWave wave;
        ASSERT_TRUE(LoadWaveFile(CommittedPath(entry.file).c_str(), wave)) << entry.file;
        EXPECT_GT(wave.length, 2000u) << entry.file;
        const double seconds = static_cast<double>(wave.length) / wave.format.average_bytes_per_second;
        EXPECT_LT(seconds, 2.0) << entry.file;
        EXPECT_TRUE(wave.format.samples_per_second == 11025 || wave.format.samples_per_second == 22050) << entry.file;
    }
}

TEST(AlertSoundFiles, TheFilesUseEveryEncodingWindowsConvertsAndNoOther) {
    // (format tag, bits per sample) as stored: 8- and 16-bit PCM, A-law, mu-law, IMA ADPCM and
    // Microsoft ADPCM, the encodings the Audio Compression Manager converts on every Windows. Any
    // other (24- or 32-bit PCM, floating point) would leave the alert silent in the simulator.
    std::set<std::pair<int, int>> kinds;
    for (const AlertSoundFile& entry : kAlertSoundCatalogue) {
        const Bytes fmt = ChunkBody(ReadFile(CommittedPath(entry.file)), "fmt ");
        ASSERT_GE(fmt.size(), 16u) << entry.file;
        kinds.insert({Get16(fmt, 0), Get16(fmt, 14)});
    }
    const std::set<std::pair<int, int>> expected = {{1, 8}, {1, 16}, {6, 8}, {7, 8}, {0x11, 4}, {2, 4}};
    EXPECT_EQ(kinds, expected);
}

TEST(AlertSoundFiles, TheScriptMakesTheCommittedFilesBitForBit) {
    for (const char* tool : {"sox", "espeak-ng"}) {
        ASSERT_FALSE(FindOnPath(tool).empty())
            << tool << " is not on PATH: the alert sounds are made with sox and espeak-ng (apt-get install sox espeak-ng)";
    }
    // Other versions of the tools voice and round a little differently: then there is nothing to
    // compare bit for bit with.
    const std::string script = "'" + std::string(TORVIK_SOURCE_DIR) + "/scripts/make_alert_sounds.sh'";
    if (wave_test::Run(script + " --same-tools >/dev/null") != 0) {
        GTEST_SKIP() << "espeak-ng or sox is another version than the one the committed sounds were made with";
    }
    TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    ASSERT_EQ(wave_test::Run("'" + std::string(TORVIK_SOURCE_DIR) + "/scripts/make_alert_sounds.sh' '" + dir.path() + "' >/dev/null"), 0);
    for (const AlertSoundFile& entry : kAlertSoundCatalogue) {
        const std::string committed = CommittedPath(entry.file);
        const Bytes made = ReadFile(dir.File(BaseName(committed)));
        ASSERT_FALSE(made.empty()) << entry.file;
        EXPECT_TRUE(made == ReadFile(committed)) << entry.file << " differs from what the script makes";
    }
}

}  // namespace
