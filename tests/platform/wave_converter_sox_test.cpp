// The converter against sox: for every encoding we decode, sox writes a file, sox converts it to
// 16-bit PCM without dither, and our loader must produce the same samples, byte for byte.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

#include "sound/wave_loader.h"
#include "tests/platform/wave_test_files.h"

namespace {

using namespace wave_test;

// The sub-format tail every extensible record carries after its format tag.
const Bytes kSubFormatTail = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71};

Bytes ReplaceChunk(const Bytes& file, const std::string& id, const Bytes& body) {
    std::vector<Chunk> chunks = ChunksOf(file);
    for (Chunk& chunk : chunks) {
        if (chunk.id == id) chunk.body = body;
    }
    return RiffFile(chunks);
}

// The same sound, its format record rewritten as WAVE_FORMAT_EXTENSIBLE carrying the original tag
// and the original parameters after the 22 extensible bytes.
Bytes AsExtensible(const Bytes& file) {
    const Bytes fmt = ChunkBody(file, "fmt ");
    const uint16_t tag = Get16(fmt, 0);
    Bytes parameters;
    if (fmt.size() >= 18) parameters.assign(fmt.begin() + 18, fmt.begin() + 18 + Get16(fmt, 16));
    Bytes extra;
    Put16(extra, Get16(fmt, 14));  // valid bits = bits per sample
    Put32(extra, Get16(fmt, 2) == 1 ? 0x4u : 0x3u);
    Put16(extra, tag);
    extra.insert(extra.end(), kSubFormatTail.begin(), kSubFormatTail.end());
    extra.insert(extra.end(), parameters.begin(), parameters.end());
    Bytes body(fmt.begin(), fmt.begin() + 16);
    body[0] = 0xfe;
    body[1] = 0xff;
    Put16(body, static_cast<uint16_t>(extra.size()));
    body.insert(body.end(), extra.begin(), extra.end());
    return ReplaceChunk(file, "fmt ", body);
}

// The same sound with a plain format record (sox writes 24- and 32-bit PCM as extensible).
Bytes AsPlainFormat(const Bytes& file) {
    const Bytes fmt = ChunkBody(file, "fmt ");
    Bytes body(fmt.begin(), fmt.begin() + 16);
    if (Get16(fmt, 0) == 0xfffe) {
        body[0] = fmt.at(24);
        body[1] = fmt.at(25);
    }
    if (Get16(body, 0) != 1) Put16(body, 0);
    return ReplaceChunk(file, "fmt ", body);
}

// Float samples pushed past full scale, and one of each special value, so clipping and the odd
// cases are compared too.
Bytes WithFloatsBeyondFullScale(const Bytes& file) {
    const Bytes fmt = ChunkBody(file, "fmt ");
    Bytes data = ChunkBody(file, "data");
    const bool is_double = Get16(fmt, 14) == 64;
    const size_t width = is_double ? 8 : 4;
    for (size_t at = 0; at + width <= data.size(); at += width) {
        const size_t index = at / width;
        double value;
        if (is_double) {
            std::memcpy(&value, &data[at], 8);
        } else {
            float f;
            std::memcpy(&f, &data[at], 4);
            value = f;
        }
        value *= 1.7;
        if (index == 5) value = INFINITY;
        if (index == 6) value = -INFINITY;
        if (index == 7) value = 1.0;
        if (index == 8) value = -1.0;
        if (index == 9) value = 32767.5 / 32768.0;
        if (index == 10) value = -32768.5 / 32768.0;
        if (index == 11) value = NAN;
        if (is_double) {
            std::memcpy(&data[at], &value, 8);
        } else {
            const float f = static_cast<float>(value);
            std::memcpy(&data[at], &f, 4);
        }
    }
    return ReplaceChunk(file, "data", data);
}

struct SoxCase {
    std::string name;
    std::string encoding;  // sox output options
    std::function<Bytes(const Bytes&)> rewrite;  // applied to the file sox wrote, or null
    // sox reads no ADPCM inside an extensible record: then the reference is sox's reading of the
    // file as it wrote it, which carries the same sound.
    bool reference_before_rewrite = false;
};

class ConverterMatchesSox : public ::testing::TestWithParam<SoxCase> {};

std::string Sox() {
    const std::string sox = FindOnPath("sox");
    if (sox.empty()) ADD_FAILURE() << "sox is not on PATH: these tests compare the converter with sox (apt-get install sox)";
    return sox;
}

void Compare(const std::string& sox, const TempDir& dir, const std::string& name, int channels, int rate,
             const SoxCase& c) {
    SCOPED_TRACE(name);
    const std::string source = dir.File(name + "_source.wav");
    const std::string reference = dir.File(name + "_reference.wav");
    // A sweep under full-scale noise and a full-scale square wave: every rounding and both clip ends.
    const std::string synth = " synth 0.2 whitenoise synth 0.2 sine mix 200-4000 synth 0.2 square amod 5 50 ";
    ASSERT_EQ(Run("'" + sox + "' -R -n -r " + std::to_string(rate) + " -c " + std::to_string(channels) + " " + c.encoding +
                  " '" + source + "'" + synth + " gain -n -0.01 2>/dev/null"),
              0)
        << "sox could not write " << c.encoding;
    const std::string read_back = [&] {
        return "'" + sox + "' -D '" + source + "' -b 16 -e signed-integer '" + reference + "' 2>/dev/null";
    }();
    if (c.reference_before_rewrite) {
        ASSERT_EQ(Run(read_back), 0) << "sox could not read back " << c.encoding;
    }
    if (c.rewrite) WriteFile(source, c.rewrite(ReadFile(source)));
    if (!c.reference_before_rewrite) {
        ASSERT_EQ(Run(read_back), 0) << "sox could not read back " << c.encoding;
    }
    const Bytes expected_fmt = ChunkBody(ReadFile(reference), "fmt ");
    const Bytes expected = ChunkBody(ReadFile(reference), "data");
    ASSERT_GE(expected_fmt.size(), 16u);
    ASSERT_GT(expected.size(), 100u);

    ConvertedWave wave;
    ASSERT_TRUE(LoadWaveFile(source.c_str(), wave));
    EXPECT_EQ(wave.format.channels, Get16(expected_fmt, 2));
    EXPECT_EQ(wave.format.samples_per_second, Get32(expected_fmt, 4));
    EXPECT_EQ(wave.format.bits_per_sample, 16);
    ASSERT_EQ(wave.length, expected.size());
    ASSERT_EQ(wave.pcm.size(), expected.size());
    size_t differences = 0;
    size_t first = 0;
    for (size_t i = 0; i + 1 < expected.size(); i += 2) {
        if (wave.pcm[i] != expected[i] || wave.pcm[i + 1] != expected[i + 1]) {
            if (differences++ == 0) first = i / 2;
        }
    }
    EXPECT_EQ(differences, 0u) << "first differing sample " << first << ": ours "
                               << static_cast<int16_t>(Get16(wave.pcm, first * 2)) << ", sox "
                               << static_cast<int16_t>(Get16(expected, first * 2));
}

TEST_P(ConverterMatchesSox, MonoAndStereoSampleForSample) {
    const std::string sox = Sox();
    ASSERT_FALSE(sox.empty());
    TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    Compare(sox, dir, "mono", 1, 11025, GetParam());
    Compare(sox, dir, "stereo", 2, 22050, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    EveryEncoding, ConverterMatchesSox,
    ::testing::Values(
        SoxCase{"Pcm8", "-e unsigned-integer -b 8", nullptr},
        SoxCase{"Pcm16", "-e signed-integer -b 16", nullptr},
        SoxCase{"Pcm24", "-e signed-integer -b 24", AsPlainFormat},
        SoxCase{"Pcm32", "-e signed-integer -b 32", AsPlainFormat},
        SoxCase{"Float32", "-e floating-point -b 32", nullptr},
        SoxCase{"Float64", "-e floating-point -b 64", nullptr},
        SoxCase{"Float32BeyondFullScale", "-e floating-point -b 32", WithFloatsBeyondFullScale},
        SoxCase{"Float64BeyondFullScale", "-e floating-point -b 64", WithFloatsBeyondFullScale},
        SoxCase{"ALaw", "-e a-law", nullptr},
        SoxCase{"MuLaw", "-e u-law", nullptr},
        SoxCase{"ImaAdpcm", "-e ima-adpcm", nullptr},
        SoxCase{"MsAdpcm", "-e ms-adpcm", nullptr},
        SoxCase{"ExtensiblePcm8", "-e unsigned-integer -b 8", AsExtensible},
        SoxCase{"ExtensiblePcm16", "-e signed-integer -b 16", AsExtensible},
        SoxCase{"ExtensiblePcm24AsSoxWritesIt", "-e signed-integer -b 24", nullptr},
        SoxCase{"ExtensiblePcm32AsSoxWritesIt", "-e signed-integer -b 32", nullptr},
        SoxCase{"ExtensibleFloat32", "-e floating-point -b 32", AsExtensible},
        SoxCase{"ExtensibleFloat64", "-e floating-point -b 64", AsExtensible},
        SoxCase{"ExtensibleALaw", "-e a-law", AsExtensible},
        SoxCase{"ExtensibleMuLaw", "-e u-law", AsExtensible},
        SoxCase{"ExtensibleImaAdpcm", "-e ima-adpcm", AsExtensible, true},
        SoxCase{"ExtensibleMsAdpcm", "-e ms-adpcm", AsExtensible, true}),
    [](const ::testing::TestParamInfo<SoxCase>& info) { return info.param.name; });

}  // namespace
