// Single samples of the uncompressed encodings, against values worked out by hand from the
// encodings' definitions and from rounding half up to 16 bits, clipping at full scale.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/posix/wave_decoders.h"
#include "sound/wave_loader.h"

namespace {

using namespace platform::posix;

TEST(SampleDecoders, G711ExpandsToTheStandardValues) {
    struct Case {
        uint8_t code;
        int16_t mu_law;
        int16_t a_law;
    };
    const Case cases[] = {
        // code  mu-law  A-law    (sign, segment, step)
        {0xff, 0, 848},        // mu-law +0; A-law 0xaa after inversion: +, segment 2, step 10
        {0x7f, 0, -848},
        {0x80, 32124, 5504},   // mu-law full scale
        {0x00, -32124, -5504},
        {0xd5, 716, 8},        // A-law smallest positive step
        {0x55, -716, -8},
        {0xaa, 5372, 32256},   // A-law full scale
        {0x2a, -5372, -32256},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SampleFromMuLaw(c.code), c.mu_law) << int{c.code};
        EXPECT_EQ(SampleFromALaw(c.code), c.a_law) << int{c.code};
    }
}

TEST(SampleDecoders, WiderSamplesRoundHalfUpAndClipAtTheTop) {
    struct Case {
        int32_t pcm24;
        int16_t expected;
    };
    const Case cases[] = {
        {0x000000, 0}, {0x00007f, 0}, {0x000080, 1}, {-0x80, 0}, {-0x81, -1}, {0x7fff7f, 32767},
        {0x7fff80, 32767}, {0x7fffff, 32767}, {-0x800000, -32768}, {0x123456, 0x1234}, {0x1234c0, 0x1235},
    };
    for (const Case& c : cases) EXPECT_EQ(SampleFromPcm24(c.pcm24), c.expected) << c.pcm24;
    EXPECT_EQ(SampleFromPcm32(0x00008000), 1);
    EXPECT_EQ(SampleFromPcm32(0x00007fff), 0);
    EXPECT_EQ(SampleFromPcm32(-0x8000), 0);
    EXPECT_EQ(SampleFromPcm32(-0x8001), -1);
    EXPECT_EQ(SampleFromPcm32(INT32_MAX), 32767);
    EXPECT_EQ(SampleFromPcm32(INT32_MIN), -32768);
}

TEST(SampleDecoders, FloatsScaleByFullScaleRoundAndClip) {
    struct Case {
        double value;
        int16_t expected;
    };
    const Case cases[] = {
        {0.0, 0},
        {0.5 / 32768, 1},           // half a step rounds up
        {0.49 / 32768, 0},
        {-0.5 / 32768, 0},          // and towards zero below it
        {-0.51 / 32768, -1},
        {0.5, 16384},
        {-0.5, -16384},
        {1.0, 32767},               // full scale clips at the top
        {-1.0, -32768},
        {2.5, 32767},
        {-7.0, -32768},
        {INFINITY, 32767},
        {-INFINITY, -32768},
        {std::nan(""), -32768},     // as sox reads it
    };
    for (const Case& c : cases) EXPECT_EQ(SampleFromFloat(c.value), c.expected) << c.value;
}

TEST(WaveConversion, OnlyA16BitTargetWithTheSourcesChannelsAndRateOpens) {
    platform::WaveFormat source;
    source.format_tag = 1;
    source.channels = 2;
    source.samples_per_second = 22050;
    source.average_bytes_per_second = 88200;
    source.block_align = 4;
    source.bits_per_sample = 16;
    const platform::WaveFormat good = Pcm16FormatFor(2, 22050);
    platform::WaveConversion* stream = platform::OpenWaveConversion(source, nullptr, good);
    ASSERT_NE(stream, nullptr);
    uint32_t size = 0;
    ASSERT_TRUE(platform::WaveConversionDestinationSize(stream, 4001, &size));
    EXPECT_EQ(size, 4000u);
    EXPECT_TRUE(platform::CloseWaveConversion(stream));

    for (const platform::WaveFormat& target :
         {Pcm16FormatFor(1, 22050), Pcm16FormatFor(2, 11025), [] {
              platform::WaveFormat eight = Pcm16FormatFor(2, 22050);
              eight.bits_per_sample = 8;
              return eight;
          }()}) {
        EXPECT_EQ(platform::OpenWaveConversion(source, nullptr, target), nullptr);
    }
}

}  // namespace
