// The wave encodings the POSIX converter decodes to 16-bit PCM, and how each decodes. Every result
// matches what sox produces for the same file when it writes 16-bit signed PCM without dither, so a
// sound sounds the same whichever of the two prepared it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/platform.h"

namespace platform::posix {

enum class WaveEncoding {
    kPcm8,      // unsigned, offset 128
    kPcm16,
    kPcm24,
    kPcm32,
    kFloat32,
    kFloat64,
    kALaw,
    kMuLaw,
    kImaAdpcm,
    kMsAdpcm,
};

// What decoding needs to know of a source format, checked for sense.
struct WaveDecoding {
    WaveEncoding encoding = WaveEncoding::kPcm16;
    uint16_t channels = 0;
    uint16_t block_align = 0;
    uint32_t samples_per_block = 1;  // per channel; 1 for every uncompressed encoding
    std::vector<int16_t> coefficients;  // Microsoft ADPCM predictor pairs, two values per predictor
};

// The format tags of the encodings, and of the record that carries one of them inside.
inline constexpr uint16_t kFormatTagPcm = 0x0001;
inline constexpr uint16_t kFormatTagMsAdpcm = 0x0002;
inline constexpr uint16_t kFormatTagFloat = 0x0003;
inline constexpr uint16_t kFormatTagALaw = 0x0006;
inline constexpr uint16_t kFormatTagMuLaw = 0x0007;
inline constexpr uint16_t kFormatTagImaAdpcm = 0x0011;
inline constexpr uint16_t kFormatTagExtensible = 0xfffe;

// Sane bounds: no alert sound has more channels or a faster rate, and nothing larger is asked of
// the decoder whatever a file claims.
inline constexpr uint16_t kMaxChannels = 8;
inline constexpr uint32_t kMaxSamplesPerSecond = 384000;

// The decoding of `format` (with its extra bytes), or nothing when the encoding is not one of ours
// or its record makes no sense.
std::optional<WaveDecoding> ResolveWaveDecoding(const WaveFormat& format, const uint8_t* extra);

// How many 16-bit values decoding `source_bytes` yields: whole blocks only, as a partial block at
// the end of the data cannot be decoded.
uint64_t DecodedValueCount(const WaveDecoding& decoding, size_t source_bytes);

// Decodes the whole blocks of `source` into `destination`, which holds DecodedValueCount values.
void DecodeWave(const WaveDecoding& decoding, const uint8_t* source, size_t source_bytes, int16_t* destination);

// One sample of each uncompressed encoding, as sox rounds and clips it to 16 bits.
int16_t SampleFromPcm24(int32_t sample);
int16_t SampleFromPcm32(int32_t sample);
int16_t SampleFromFloat(double sample);
int16_t SampleFromALaw(uint8_t code);
int16_t SampleFromMuLaw(uint8_t code);

}  // namespace platform::posix
