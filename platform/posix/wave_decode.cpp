// Decoding a whole run of source blocks, each encoding in its own loop.
#include <cstring>

#include "platform/posix/adpcm_decoders.h"
#include "platform/posix/wave_decoders.h"

namespace platform::posix {

namespace {
// The three bytes come lowest first and fill the low 24 bits, so bit 23 is the sign and still has
// to be spread upwards.
int32_t Signed24(const uint8_t* bytes) {
    const uint32_t value = static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                           static_cast<uint32_t>(bytes[2]) << 16;
    // Shifting left as unsigned puts bit 23 into the sign bit, and the signed shift back copies it
    // down: ff ff ff becomes 0xffffff00, then -1.
    return static_cast<int32_t>(value << 8) >> 8;
}
int32_t Signed32(const uint8_t* bytes) {
    return static_cast<int32_t>(static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                                static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24);
}
float Float32(const uint8_t* bytes) {
    const uint32_t bits = static_cast<uint32_t>(Signed32(bytes));
    float value;
    // Copying the bits keeps the float's exact pattern, where a cast would convert the integer's
    // value instead.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}
double Float64(const uint8_t* bytes) {
    uint64_t bits = 0;
    // Starting at the last byte leaves bytes[0] lowest, so the result does not depend on the
    // machine's byte order.
    for (int i = 7; i >= 0; --i) bits = bits << 8 | bytes[i];
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}
}  // namespace

void DecodeWave(const WaveDecoding& decoding, const uint8_t* source, size_t source_bytes, int16_t* destination) {
    // The division drops a partial block at the end. It needs a non-zero block_align, which
    // ResolveWaveDecoding ensures.
    const size_t blocks = source_bytes / decoding.block_align;
    const size_t values = blocks * decoding.channels;  // uncompressed: one value per sample
    switch (decoding.encoding) {
        case WaveEncoding::kPcm8:
            // Silence is 128, so 0 becomes -32768, 128 becomes 0 and 255 becomes 32512; nothing
            // needs clipping.
            for (size_t i = 0; i < values; ++i) destination[i] = static_cast<int16_t>((source[i] - 128) * 256);
            return;
        case WaveEncoding::kPcm16:
            for (size_t i = 0; i < values; ++i) {
                // The bytes are joined as an int from 0 to 65535, and the cast brings back the
                // sign: ff ff gives 65535, then -1.
                destination[i] = static_cast<int16_t>(source[2 * i] | source[2 * i + 1] << 8);
            }
            return;
        case WaveEncoding::kPcm24:
            for (size_t i = 0; i < values; ++i) destination[i] = SampleFromPcm24(Signed24(source + 3 * i));
            return;
        case WaveEncoding::kPcm32:
            for (size_t i = 0; i < values; ++i) destination[i] = SampleFromPcm32(Signed32(source + 4 * i));
            return;
        case WaveEncoding::kFloat32:
            for (size_t i = 0; i < values; ++i) destination[i] = SampleFromFloat(Float32(source + 4 * i));
            return;
        case WaveEncoding::kFloat64:
            for (size_t i = 0; i < values; ++i) destination[i] = SampleFromFloat(Float64(source + 8 * i));
            return;
        case WaveEncoding::kALaw:
            for (size_t i = 0; i < values; ++i) destination[i] = SampleFromALaw(source[i]);
            return;
        case WaveEncoding::kMuLaw:
            for (size_t i = 0; i < values; ++i) destination[i] = SampleFromMuLaw(source[i]);
            return;
        case WaveEncoding::kImaAdpcm:
        case WaveEncoding::kMsAdpcm: {
            // Source and destination advance by different strides. A stereo IMA block of 512 bytes
            // with 505 samples per channel yields 1010 values, so block 1 reads from byte 512 and
            // writes from value 1010.
            const size_t block_values = static_cast<size_t>(decoding.samples_per_block) * decoding.channels;
            for (size_t block = 0; block < blocks; ++block) {
                const uint8_t* in = source + block * decoding.block_align;
                int16_t* out = destination + block * block_values;
                if (decoding.encoding == WaveEncoding::kImaAdpcm) {
                    DecodeImaAdpcmBlock(decoding, in, out);
                } else {
                    DecodeMsAdpcmBlock(decoding, in, out);
                }
            }
            return;
        }
    }
}

}  // namespace platform::posix
