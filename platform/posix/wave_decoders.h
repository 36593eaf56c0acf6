// The wave encodings the POSIX converter decodes to 16-bit PCM, and how each decodes. Every result
// matches what sox produces for the same file when it writes 16-bit signed PCM without dither, so a
// sound sounds the same whichever of the two prepared it.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/platform.h"
#include "platform/posix/sample_decoders.h"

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

// Decodes the whole blocks of `source` into `destination`, which holds DecodedValueCount values as
// 16-bit little-endian PCM (two bytes each, at any alignment).
void DecodeWave(const WaveDecoding& decoding, const uint8_t* source, size_t source_bytes, uint8_t* destination);

// Writes one 16-bit value little-endian, as the playback buffers take it.
inline void StoreSample(uint8_t* destination, int16_t value) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(destination, &value, sizeof value);  // one store
    } else {
        const auto bits = static_cast<uint16_t>(value);
        destination[0] = static_cast<uint8_t>(bits & 0xff);
        destination[1] = static_cast<uint8_t>(bits >> 8);
    }
}

}  // namespace platform::posix
