// Decoding a whole run of source blocks, each encoding in its own loop, straight into the 16-bit
// little-endian PCM the playback buffers take. Each loop is a handful of instructions per sample:
// the alert sounds are decoded at every module start.
#include <array>
#include <cstring>

#include "platform/posix/adpcm_decoders.h"
#include "platform/posix/wave_decoders.h"

namespace platform::posix {

namespace {
// The shift left by 8 puts the sample's sign bit, bit 23, into bit 31, and the signed shift back
// copies it down. Bytes ff ff ff give 0x00ffffff, then 0xffffff00, then -1.
int32_t Signed24(const uint8_t* bytes) {
    const uint32_t value = static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                           static_cast<uint32_t>(bytes[2]) << 16;
    return static_cast<int32_t>(value << 8) >> 8;
}
// Each byte is widened to unsigned before its shift, since a top byte of 0x80 or more would
// otherwise reach the sign bit of an int.
uint32_t Little32(const uint8_t* bytes) {
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}
uint64_t Little64(const uint8_t* bytes) {
    return static_cast<uint64_t>(Little32(bytes)) | static_cast<uint64_t>(Little32(bytes + 4)) << 32;
}
float Float32(const uint8_t* bytes) {
    const uint32_t bits = Little32(bytes);
    float value;
    // Copying the bits, rather than casting the pointer, keeps to the aliasing rules and works for
    // a source at any alignment.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}
double Float64(const uint8_t* bytes) {
    const uint64_t bits = Little64(bytes);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The 256 values of an 8-bit code, expanded once by the sample decoder itself.
using CodeTable = std::array<int16_t, 256>;
template <int16_t (*Expand)(uint8_t)>
constexpr CodeTable ExpandedCodes() {
    CodeTable table{};
    // The counter is wider than a byte on purpose: a uint8_t would wrap from 255 to 0 and the loop
    // would never end.
    for (unsigned code = 0; code < 256; ++code) table[code] = Expand(static_cast<uint8_t>(code));
    return table;
}
constexpr CodeTable kALawValues = ExpandedCodes<SampleFromALaw>();
constexpr CodeTable kMuLawValues = ExpandedCodes<SampleFromMuLaw>();

void DecodeCodes(const CodeTable& table, const uint8_t* source, size_t values, uint8_t* destination) {
    for (size_t i = 0; i < values; ++i) StoreSample(destination + 2 * i, table[source[i]]);
}
}  // namespace

// Checks no sizes itself: ConvertWave has already compared the destination's size with
// DecodedValueCount, and the block count here must stay in step with that function.
void DecodeWave(const WaveDecoding& decoding, const uint8_t* source, size_t source_bytes, uint8_t* destination) {
    // The division drops a partial last block; ResolveWaveDecoding has refused a zero block_align.
    // Ten bytes of 16-bit stereo (block_align 4) make 2 blocks and 4 values, and the last two
    // bytes are ignored.
    const size_t blocks = source_bytes / decoding.block_align;
    const size_t values = blocks * decoding.channels;  // uncompressed: one value per sample
    uint8_t* out = destination;
    switch (decoding.encoding) {
        case WaveEncoding::kPcm8:
            // Recentres the unsigned byte, then scales it to 16 bits: 0 gives -32768, 128 gives 0
            // and 255 gives 32512, so the cast never overflows.
            for (size_t i = 0; i < values; ++i) StoreSample(out + 2 * i, static_cast<int16_t>((source[i] - 128) * 256));
            return;
        case WaveEncoding::kPcm16:
            // Already what the buffers take.
            if (values != 0) std::memcpy(out, source, 2 * values);
            return;
        case WaveEncoding::kPcm24:
            for (size_t i = 0; i < values; ++i) StoreSample(out + 2 * i, SampleFromPcm24(Signed24(source + 3 * i)));
            return;
        case WaveEncoding::kPcm32:
            for (size_t i = 0; i < values; ++i) {
                StoreSample(out + 2 * i, SampleFromPcm32(static_cast<int32_t>(Little32(source + 4 * i))));
            }
            return;
        case WaveEncoding::kFloat32:
            for (size_t i = 0; i < values; ++i) StoreSample(out + 2 * i, SampleFromFloat(Float32(source + 4 * i)));
            return;
        case WaveEncoding::kFloat64:
            for (size_t i = 0; i < values; ++i) StoreSample(out + 2 * i, SampleFromFloat(Float64(source + 8 * i)));
            return;
        case WaveEncoding::kALaw:
            DecodeCodes(kALawValues, source, values, out);
            return;
        case WaveEncoding::kMuLaw:
            DecodeCodes(kMuLawValues, source, values, out);
            return;
        case WaveEncoding::kImaAdpcm:
        case WaveEncoding::kMsAdpcm: {
            // Output bytes per block, as samples_per_block counts each channel separately: 505
            // samples in stereo take 2 * 505 * 2 = 2020 bytes.
            const size_t block_bytes = 2 * static_cast<size_t>(decoding.samples_per_block) * decoding.channels;
            for (size_t block = 0; block < blocks; ++block) {
                // Steps by block_align, not by the bytes the samples need, because a Microsoft
                // ADPCM block may be longer than its samples and the padding must be skipped.
                const uint8_t* in = source + block * decoding.block_align;
                uint8_t* block_out = out + block * block_bytes;
                if (decoding.encoding == WaveEncoding::kImaAdpcm) {
                    DecodeImaAdpcmBlock(decoding, in, block_out);
                } else {
                    DecodeMsAdpcmBlock(decoding, in, block_out);
                }
            }
            return;
        }
    }
}

}  // namespace platform::posix
