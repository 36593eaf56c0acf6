// The wave loader on files built byte by byte: the chunk search, the format read, whole blocks of
// data, and every way a file can be wrong.
#include "sound/wave_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/platform/wave_test_files.h"

namespace {

using namespace wave_test;

// Block align 4 is 2 channels of 2 bytes, so a data length over 4 gives the whole blocks in the
// tests that use this format.
Bytes Fmt16BitStereo() { return FormatBody(1, 2, 11025, 4, 16); }

Bytes Sequence(size_t length) {
    Bytes bytes(length);
    // The step of 7 is odd, so the values repeat only after 256 bytes: 3, 10, 17 and so on, with
    // index 37 giving 262, stored as 6. Neighbouring bytes always differ, which makes a shifted or
    // dropped byte show up in a comparison.
    for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 3);
    return bytes;
}

class WaveLoader : public ::testing::Test {
protected:
    // Writes `file` and loads it.
    bool Load(const Bytes& file, ConvertedWave& wave) {
        // The name is the same for each load, so a test that loads more than once relies on
        // WriteFile replacing the earlier contents.
        const std::string path = dir_.File("sound.wav");
        WriteFile(path, file);
        return LoadWaveFile(path.c_str(), wave);
    }
    // GoogleTest builds a new fixture object for each test, so tests do not share this directory
    // object.
    TempDir dir_;
};

TEST_F(WaveLoader, DataIsCutToWholeBlocks) {
    // 101 bytes at block align 4: 25 whole blocks, the last byte dropped.
    const Bytes data = Sequence(101);
    ConvertedWave wave;
    ASSERT_TRUE(Load(RiffFile({{"fmt ", Fmt16BitStereo()}, {"data", data}}), wave));
    EXPECT_EQ(wave.length, 100u);
    EXPECT_EQ(wave.pcm, Bytes(data.begin(), data.begin() + 100));
}

TEST_F(WaveLoader, SixteenBitPcmComesOutWithTheSameBytesAndLength) {
    // 4000 bytes are exactly 1000 blocks of 4, so nothing is cut and the output can be compared
    // with the whole input.
    const Bytes data = Sequence(4000);
    ConvertedWave wave;
    ASSERT_TRUE(Load(RiffFile({{"fmt ", Fmt16BitStereo()}, {"data", data}}), wave));
    EXPECT_EQ(wave.pcm, data);
    EXPECT_EQ(wave.length, 4000u);
}

TEST_F(WaveLoader, EightBitMonoBecomesSixteenBitMonoAtTheSameRate) {
    // Unsigned 8-bit samples centred on 128; each becomes (sample - 128) × 256.
    const Bytes data = {0x80, 0x00, 0xff, 0x81, 0x7f, 0x40};
    // Samples are written low byte first. 0x81 is 129, which gives (129 - 128) × 256 = 256 =
    // 0x0100, stored as 00 01. The low byte is 0 throughout because each result is a multiple of
    // 256.
    const Bytes expected = {0x00, 0x00,   // 0
                            0x00, 0x80,   // -32768
                            0x00, 0x7f,   // 32512
                            0x00, 0x01,   // 256
                            0x00, 0xff,   // -256
                            0x00, 0xc0};  // -16384
    ConvertedWave wave;
    ASSERT_TRUE(Load(RiffFile({{"fmt ", FormatBody(1, 1, 8000, 1, 8)}, {"data", data}}), wave));
    EXPECT_EQ(wave.pcm, expected);
    // Six one-byte samples become six two-byte samples.
    EXPECT_EQ(wave.length, 12u);
    EXPECT_EQ(wave.format.format_tag, 1);
    EXPECT_EQ(wave.format.channels, 1);
    EXPECT_EQ(wave.format.samples_per_second, 8000u);
    // The format must describe the converted data, not the file: 8000 samples a second × 2 bytes =
    // 16000, where the file itself has a block align of 1.
    EXPECT_EQ(wave.format.average_bytes_per_second, 16000u);
    EXPECT_EQ(wave.format.block_align, 2);
    EXPECT_EQ(wave.format.bits_per_sample, 16);
    EXPECT_EQ(wave.format.extra_size, 0);
}

TEST_F(WaveLoader, TheChunkSearchSkipsOtherChunksWhereverTheyAre) {
    const Bytes data = Sequence(40);
    Bytes fact;
    Put32(fact, 10);
    // The layouts put foreign chunks before "fmt ", between "fmt " and "data", and after "data".
    // The odd sizes 27 and 3 matter most: a search that stepped by the stated size alone would
    // land on the pad byte and misread the next chunk's name.
    const std::vector<std::vector<Chunk>> layouts = {
        {{"fmt ", Fmt16BitStereo()}, {"fact", fact}, {"data", data}},
        {{"LIST", Sequence(27)}, {"fmt ", Fmt16BitStereo()}, {"data", data}},  // odd size: a pad byte follows
        {{"JUNK", Sequence(3)}, {"fmt ", Fmt16BitStereo()}, {"cue ", Sequence(12)}, {"fact", fact}, {"data", data},
         {"LIST", Sequence(9)}},
    };
    for (const auto& chunks : layouts) {
        // A new object per layout keeps the samples of one pass from satisfying the check of the
        // next.
        ConvertedWave wave;
        ASSERT_TRUE(Load(RiffFile(chunks), wave));
        EXPECT_EQ(wave.pcm, data);
    }
}

TEST_F(WaveLoader, AFormatChunkLongerThanItsRecordIsReadForTheRecordOnly) {
    // A PCM "fmt " of 18 bytes (a zero extra size written anyway) reads as the 16-byte record.
    Bytes fmt = Fmt16BitStereo();
    // Only 16 bytes are needed for the format, but the search still has to step over all 18 to
    // find "data".
    Put16(fmt, 0);
    const Bytes data = Sequence(8);
    ConvertedWave wave;
    ASSERT_TRUE(Load(RiffFile({{"fmt ", fmt}, {"data", data}}), wave));
    EXPECT_EQ(wave.pcm, data);
}

TEST_F(WaveLoader, ACompressedFormatKeepsItsExtraBytesForTheConversion) {
    // IMA ADPCM, mono: the extra bytes carry 65 samples per block, without which the block of 36
    // bytes cannot be decoded. The header sample is 1000 at step index 0; every code 0 then adds
    // 7 >> 3 = 0, so all 65 samples are 1000.
    Bytes extra;
    // A mono block of 36 bytes has a 4-byte header holding one sample, then 32 bytes of two codes
    // each: 1 + 64 = 65.
    Put16(extra, 65);
    // The first two bytes are the header sample, low byte first: 0x03e8 is 1000. The third is the
    // step index.
    Bytes block = {0xe8, 0x03, 0x00, 0x00};
    block.resize(36, 0x00);
    Bytes expected;
    for (int i = 0; i < 65; ++i) Put16(expected, 1000);
    ConvertedWave wave;
    ASSERT_TRUE(Load(RiffFile({{"fmt ", FormatBody(0x11, 1, 11025, 36, 4, true, extra)}, {"data", block}}), wave));
    EXPECT_EQ(wave.pcm, expected);

    // Microsoft ADPCM carries its own predictor coefficients: with the file's first pair (512, -256)
    // each code-0 sample continues the line through the two header samples, 100 then 200.
    Bytes ms_extra;
    // Two samples come from the block header and four from the codes, which makes 6.
    Put16(ms_extra, 6);  // samples per block
    Put16(ms_extra, 7);  // predictor pairs
    const int16_t coefficients[14] = {512, -256, 256, 0, 0, 0, 192, 64, 240, 0, 460, -208, 392, -232};
    for (int16_t c : coefficients) Put16(ms_extra, static_cast<uint16_t>(c));
    // The mono header takes 1 + 2 + 2 + 2 = 7 bytes and the codes 2 more, which is the block align
    // of 9 given to FormatBody below.
    Bytes ms_block = {0x00};       // predictor 0
    Put16(ms_block, 16);           // step
    // The later sample is stored before the earlier one, though it plays after it. The first code
    // then gives (200 × 512 + 100 × -256) / 256 = 300, and the next (300 × 512 + 200 × -256) / 256
    // = 400. A code of 0 adds nothing to the prediction, so the step does not affect the values.
    Put16(ms_block, 200);          // the second sample
    Put16(ms_block, 100);          // the first sample
    ms_block.push_back(0x00);      // four codes of 0
    ms_block.push_back(0x00);
    Bytes ms_expected;
    for (int v : {100, 200, 300, 400, 500, 600}) Put16(ms_expected, static_cast<uint16_t>(v));
    // The same wave object is loaded again, so this also checks that the 65 samples of the first
    // load are replaced and not added to.
    ASSERT_TRUE(Load(RiffFile({{"fmt ", FormatBody(0x02, 1, 11025, 9, 4, true, ms_extra)}, {"data", ms_block}}), wave));
    EXPECT_EQ(wave.pcm, ms_expected);
}

TEST_F(WaveLoader, FilesThatAreNotWhatTheyClaimFailAndLeaveNothing) {
    const Bytes data = Sequence(40);
    const Bytes fmt = Fmt16BitStereo();
    // Dropping 2 of the 16 bytes removes the bits-per-sample field, the last one in the record.
    const Bytes short_fmt(fmt.begin(), fmt.begin() + 14);
    Bytes ima_extra;
    Put16(ima_extra, 65);
    Bytes big_data_claim_file = RiffFile({{"fmt ", Fmt16BitStereo()}, {"data", data, 1000000}});
    // The data body starts at 12 + 8 + 16 + 8 = 44. Added to this size in 32 bits, that wraps
    // round to 28, which would look like a position inside the file.
    Bytes huge_data_claim_file = RiffFile({{"fmt ", Fmt16BitStereo()}, {"data", data, 0xfffffff0u}});
    Bytes truncated = RiffFile({{"fmt ", Fmt16BitStereo()}, {"data", data}});
    // 12 bytes of RIFF header and 8 of chunk header leave 10 of the 16 format bytes.
    truncated.resize(30);  // inside the "fmt " chunk
    struct Case {
        const char* what;
        Bytes file;
    };
    // Several cases turn on one number. Block align 6 disagrees with 2 channels × 2 bytes = 4. An
    // IMA block of 40 bytes holds 1 + 36 × 2 = 73 samples, not 65. The format body with IMA extra
    // bytes is 16 + 2 + 2 = 20 bytes long, so a chunk size of 18 ends before them.
    const Case cases[] = {
        {"short fmt", RiffFile({{"fmt ", short_fmt}, {"data", data}})},
        {"not RIFF", [&] {
             Bytes f = RiffFile({{"fmt ", Fmt16BitStereo()}, {"data", data}});
             // The tag becomes "RIFX", which a comparison of fewer than four letters would accept.
             f[3] = 'X';
             return f;
         }()},
        {"not WAVE", RiffFile({{"fmt ", Fmt16BitStereo()}, {"data", data}}, "AVI ")},
        {"no fmt", RiffFile({{"data", data}})},
        {"no data", RiffFile({{"fmt ", Fmt16BitStereo()}, {"fact", Sequence(4)}})},
        {"block align 0", RiffFile({{"fmt ", FormatBody(1, 2, 11025, 0, 16)}, {"data", data}})},
        {"data size past the end of the file", big_data_claim_file},
        {"data size near 4 GB", huge_data_claim_file},
        {"truncated in fmt", truncated},
        {"empty file", Bytes{}},
        {"extra size beyond the chunk", RiffFile({{"fmt ", FormatBody(0x11, 1, 11025, 36, 4, true, ima_extra), 18},
                                                  {"data", data}})},
        {"extra size 65535, none there", [&] {
             Bytes ima = FormatBody(0x11, 1, 11025, 36, 4);
             // The two bytes after the 16-byte record are read as the extra size, and here the
             // chunk ends right behind them.
             Put16(ima, 0xffff);
             return RiffFile({{"fmt ", ima}, {"data", data}});
         }()},
        {"compressed, extra size missing", RiffFile({{"fmt ", FormatBody(0x11, 1, 11025, 36, 4)}, {"data", data}})},
        {"no channels", RiffFile({{"fmt ", FormatBody(1, 0, 11025, 4, 16)}, {"data", data}})},
        {"60000 channels", RiffFile({{"fmt ", FormatBody(1, 60000, 11025, 4, 16)}, {"data", data}})},
        {"rate 0", RiffFile({{"fmt ", FormatBody(1, 2, 0, 4, 16)}, {"data", data}})},
        {"rate 4e9", RiffFile({{"fmt ", FormatBody(1, 2, 4000000000u, 4, 16)}, {"data", data}})},
        {"block align unlike the samples", RiffFile({{"fmt ", FormatBody(1, 2, 11025, 6, 16)}, {"data", data}})},
        {"12-bit PCM", RiffFile({{"fmt ", FormatBody(1, 1, 11025, 2, 12)}, {"data", data}})},
        {"MPEG layer 3", RiffFile({{"fmt ", FormatBody(0x55, 1, 11025, 1, 0, true, {})}, {"data", data}})},
        {"IMA samples per block unlike its block", RiffFile({{"fmt ", FormatBody(0x11, 1, 11025, 40, 4, true, ima_extra)},
                                                             {"data", data}})},
    };
    for (const Case& c : cases) {
        ConvertedWave wave;
        // A new wave has no samples to clear, so the 77 is what proves that a failed load resets
        // the result instead of leaving it as it was.
        wave.length = 77;
        // The case name goes into each message because the line number is the same for the whole
        // table. EXPECT lets the remaining cases run after a failure.
        EXPECT_FALSE(Load(c.file, wave)) << c.what;
        EXPECT_TRUE(wave.pcm.empty()) << c.what;
        EXPECT_EQ(wave.length, 0u) << c.what;
    }
}

TEST_F(WaveLoader, AMissingFileFails) {
    ConvertedWave wave;
    EXPECT_FALSE(LoadWaveFile(dir_.File("nothing.wav").c_str(), wave));
    EXPECT_FALSE(LoadWaveFile(nullptr, wave));
}

TEST_F(WaveLoader, BackslashedRelativePathsResolveFromTheWorkingDirectory) {
    std::filesystem::create_directories(dir_.File("gauges/TORVIK"));
    const Bytes data = Sequence(16);
    // The file is written before the directory changes, while dir_ paths still resolve from the
    // original one.
    WriteFile(dir_.File("gauges/TORVIK/TK_test.wav"), RiffFile({{"fmt ", Fmt16BitStereo()}, {"data", data}}));
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
    ConvertedWave wave;
    const bool loaded = LoadWaveFile("gauges\\TORVIK\\TK_test.wav", wave);
    // The working directory belongs to the whole process, so it is put back before the ASSERT
    // below, which would leave the test at once on failure.
    std::filesystem::current_path(previous);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(wave.pcm, data);
}

}  // namespace
