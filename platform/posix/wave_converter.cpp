// The conversion stream: any supported encoding to 16-bit PCM with the source's channels and rate,
// the whole source in one step. 16-bit PCM passes through the same path unchanged.
#include <new>
#include <utility>

#include "platform/platform.h"
#include "platform/posix/wave_decoders.h"

struct platform::WaveConversion {
    posix::WaveDecoding decoding;
};

namespace platform {

namespace {
// No alert sound comes near this; a larger request is refused rather than attempted.
constexpr uint64_t kMaxDestinationBytes = 256u * 1024u * 1024u;

bool TargetFits(const WaveFormat& source, const WaveFormat& target) {
    return target.format_tag == kWaveFormatPcm && target.bits_per_sample == 16 && target.channels == source.channels &&
           target.samples_per_second == source.samples_per_second &&
           target.block_align == static_cast<uint32_t>(source.channels) * 2 &&
           target.average_bytes_per_second == static_cast<uint64_t>(source.samples_per_second) * source.channels * 2;
}
}  // namespace

WaveConversion* OpenWaveConversion(const WaveFormat& source, const uint8_t* source_extra, const WaveFormat& target) {
    if (!TargetFits(source, target)) return nullptr;
    auto decoding = posix::ResolveWaveDecoding(source, source_extra);
    if (!decoding) return nullptr;
    return new (std::nothrow) WaveConversion{std::move(*decoding)};
}

bool WaveConversionDestinationSize(WaveConversion* stream, uint32_t source_bytes, uint32_t* destination_bytes) {
    if (stream == nullptr || destination_bytes == nullptr) return false;
    const uint64_t bytes = posix::DecodedValueCount(stream->decoding, source_bytes) * 2;
    if (bytes > kMaxDestinationBytes) return false;
    *destination_bytes = static_cast<uint32_t>(bytes);
    return true;
}

bool ConvertWave(WaveConversion* stream, WaveConversionHeader* header) {
    if (stream == nullptr || header == nullptr) return false;
    if (header->source == nullptr && header->source_bytes != 0) return false;
    const uint64_t needed = posix::DecodedValueCount(stream->decoding, header->source_bytes) * 2;
    if (needed > header->destination_bytes || needed > kMaxDestinationBytes) return false;
    if (needed != 0 && header->destination == nullptr) return false;
    if (needed != 0) posix::DecodeWave(stream->decoding, header->source, header->source_bytes, header->destination);
    header->destination_used = static_cast<uint32_t>(needed);
    return true;
}

bool CloseWaveConversion(WaveConversion* stream) {
    if (stream == nullptr) return false;
    delete stream;
    return true;
}

}  // namespace platform
