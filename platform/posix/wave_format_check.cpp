// Which source formats the converter accepts, and the sense checks that keep a hostile record from
// steering the decoder: every size it will use follows from the record and is checked here.
#include <cstring>

#include "platform/posix/wave_decoders.h"

namespace platform::posix {

namespace {

uint16_t Read16(const uint8_t* bytes) { return static_cast<uint16_t>(bytes[0] | bytes[1] << 8); }

// The sub-format identifier of an extensible record is the format tag followed by this fixed tail.
constexpr uint8_t kSubFormatTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                        0x00, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71};
constexpr uint16_t kExtensibleBytes = 22;

bool UncompressedLayoutFits(WaveDecoding& decoding, const WaveFormat& format, uint16_t bytes_per_sample) {
    if (format.block_align != static_cast<uint32_t>(format.channels) * bytes_per_sample) return false;
    decoding.samples_per_block = 1;
    return true;
}

// The IMA ADPCM block: a four-byte header per channel carrying the first sample, then groups of
// four bytes (eight samples) per channel, interleaved.
bool ImaLayoutFits(WaveDecoding& decoding, const WaveFormat& format, const uint8_t* parameters, uint16_t size) {
    if (format.bits_per_sample != 4 || size < 2) return false;
    const uint32_t samples_per_block = Read16(parameters);
    if (samples_per_block % 8 != 1) return false;
    const uint32_t block_bytes = (samples_per_block + 14) / 8 * 4 * format.channels;
    if (block_bytes != format.block_align) return false;
    decoding.samples_per_block = samples_per_block;
    return true;
}

// The Microsoft ADPCM block: predictor index, step and two samples per channel (seven bytes), then
// one nibble per sample. The record carries the predictor coefficients itself.
bool MsAdpcmLayoutFits(WaveDecoding& decoding, const WaveFormat& format, const uint8_t* parameters, uint16_t size) {
    if (format.bits_per_sample != 4 || size < 4) return false;
    const uint32_t samples_per_block = Read16(parameters);
    const uint32_t coefficient_pairs = Read16(parameters + 2);
    if (samples_per_block < 2) return false;
    if (coefficient_pairs < 7 || coefficient_pairs > 0x100) return false;
    if (size < 4 + 4 * coefficient_pairs) return false;
    const uint32_t block_bytes = 7u * format.channels + ((samples_per_block - 2) * format.channels + 1) / 2;
    if (block_bytes > format.block_align) return false;
    decoding.samples_per_block = samples_per_block;
    decoding.coefficients.resize(2 * coefficient_pairs);
    for (uint32_t i = 0; i < 2 * coefficient_pairs; ++i) {
        decoding.coefficients[i] = static_cast<int16_t>(Read16(parameters + 4 + 2 * i));
    }
    return true;
}

bool EncodingFits(WaveDecoding& decoding, uint16_t tag, const WaveFormat& format, const uint8_t* parameters,
                  uint16_t parameter_bytes) {
    const uint16_t bits = format.bits_per_sample;
    switch (tag) {
        case kFormatTagPcm:
            switch (bits) {
                case 8: decoding.encoding = WaveEncoding::kPcm8; break;
                case 16: decoding.encoding = WaveEncoding::kPcm16; break;
                case 24: decoding.encoding = WaveEncoding::kPcm24; break;
                case 32: decoding.encoding = WaveEncoding::kPcm32; break;
                default: return false;
            }
            return UncompressedLayoutFits(decoding, format, bits / 8);
        case kFormatTagFloat:
            if (bits == 32) {
                decoding.encoding = WaveEncoding::kFloat32;
            } else if (bits == 64) {
                decoding.encoding = WaveEncoding::kFloat64;
            } else {
                return false;
            }
            return UncompressedLayoutFits(decoding, format, bits / 8);
        case kFormatTagALaw:
        case kFormatTagMuLaw:
            if (bits != 8) return false;
            decoding.encoding = tag == kFormatTagALaw ? WaveEncoding::kALaw : WaveEncoding::kMuLaw;
            return UncompressedLayoutFits(decoding, format, 1);
        case kFormatTagImaAdpcm:
            decoding.encoding = WaveEncoding::kImaAdpcm;
            return ImaLayoutFits(decoding, format, parameters, parameter_bytes);
        case kFormatTagMsAdpcm:
            decoding.encoding = WaveEncoding::kMsAdpcm;
            return MsAdpcmLayoutFits(decoding, format, parameters, parameter_bytes);
        default:
            return false;
    }
}

}  // namespace

std::optional<WaveDecoding> ResolveWaveDecoding(const WaveFormat& format, const uint8_t* extra) {
    if (format.channels == 0 || format.channels > kMaxChannels) return std::nullopt;
    if (format.samples_per_second == 0 || format.samples_per_second > kMaxSamplesPerSecond) return std::nullopt;
    if (format.block_align == 0) return std::nullopt;
    // A PCM record has no extra bytes, whatever its extra size would say.
    const uint16_t extra_size = format.format_tag == kFormatTagPcm ? 0 : format.extra_size;
    if (extra_size != 0 && extra == nullptr) return std::nullopt;

    WaveDecoding decoding;
    decoding.channels = format.channels;
    decoding.block_align = format.block_align;
    uint16_t tag = format.format_tag;
    const uint8_t* parameters = extra;
    uint16_t parameter_bytes = extra_size;
    if (tag == kFormatTagExtensible) {
        // Valid bits, channel mask, sub-format; the sub-format's own parameters follow.
        if (extra_size < kExtensibleBytes) return std::nullopt;
        if (Read16(extra) != format.bits_per_sample) return std::nullopt;  // padded samples
        // The speaker positions (extra + 2) do not change the decoding.
        tag = Read16(extra + 6);
        if (std::memcmp(extra + 8, kSubFormatTail, sizeof kSubFormatTail) != 0) return std::nullopt;
        if (tag == kFormatTagExtensible) return std::nullopt;
        parameters = extra + kExtensibleBytes;
        parameter_bytes = static_cast<uint16_t>(extra_size - kExtensibleBytes);
    }
    if (!EncodingFits(decoding, tag, format, parameters, parameter_bytes)) return std::nullopt;
    return decoding;
}

uint64_t DecodedValueCount(const WaveDecoding& decoding, size_t source_bytes) {
    const uint64_t blocks = source_bytes / decoding.block_align;
    return blocks * decoding.samples_per_block * decoding.channels;
}

}  // namespace platform::posix
