// The wave loader: find "fmt " and "data" inside the RIFF WAVE chunk, read the source format and the
// whole blocks of data, and let the platform convert them to 16-bit PCM in one step.
#include "sound/wave_loader.h"

#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace {

using platform::FourCC;

// No alert sound is anywhere near this long; a larger data chunk is refused rather than read.
constexpr uint32_t kMaxSourceDataBytes = 16u * 1024u * 1024u;

// Closes whatever is still open on every way out.
struct OpenFile {
    platform::RiffFile* file = nullptr;
    ~OpenFile() { Close(); }
    void Close() {
        platform::CloseRiffFile(file);
        file = nullptr;
    }
};
struct OpenStream {
    platform::WaveConversion* stream = nullptr;
    ~OpenStream() {
        if (stream != nullptr) platform::CloseWaveConversion(stream);
    }
    bool Close() {
        platform::WaveConversion* closing = stream;
        stream = nullptr;
        return platform::CloseWaveConversion(closing);
    }
};

uint16_t Little16(const uint8_t* bytes) { return static_cast<uint16_t>(bytes[0] | bytes[1] << 8); }
uint32_t Little32(const uint8_t* bytes) {
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

bool ReadExactly(platform::RiffFile* file, uint8_t* destination, uint32_t bytes) {
    return platform::ReadRiff(file, destination, bytes) == bytes;
}

// The data arrives through the file's read buffer, refilled until every byte is in; a refill that
// brings nothing ends the load.
bool ReadData(platform::RiffFile* file, uint8_t* destination, uint32_t bytes) {
    uint32_t done = 0;
    while (done < bytes) {
        const uint32_t got = platform::ReadRiff(file, destination + done, bytes - done);
        if (got == 0) return false;
        done += got;
    }
    return true;
}

bool Load(const char* path, ConvertedWave& wave) {
    OpenFile open;
    open.file = platform::OpenRiffFile(path);
    if (open.file == nullptr) return false;
    platform::RiffFile* file = open.file;

    platform::RiffChunk riff;
    if (!platform::DescendIntoRiff(file, FourCC("WAVE"), &riff)) return false;
    if (riff.id != FourCC("RIFF") || riff.form_type != FourCC("WAVE")) return false;

    platform::RiffChunk fmt;
    if (!platform::DescendIntoChunk(file, riff, FourCC("fmt "), &fmt)) return false;
    uint8_t head[platform::kWaveFormatHeadBytes];
    if (!ReadExactly(file, head, sizeof head)) return false;
    platform::WaveFormat source;
    source.format_tag = Little16(head);
    source.channels = Little16(head + 2);
    source.samples_per_second = Little32(head + 4);
    source.average_bytes_per_second = Little32(head + 8);
    source.block_align = Little16(head + 12);
    source.bits_per_sample = Little16(head + 14);

    // A compressed format carries its own parameters after the head, and keeps them.
    std::vector<uint8_t> extra;
    if (source.format_tag != platform::kWaveFormatPcm) {
        uint8_t size[2];
        if (!ReadExactly(file, size, sizeof size)) return false;
        source.extra_size = Little16(size);
        if (source.extra_size > platform::RiffBytesAvailable(file)) return false;
        extra.resize(source.extra_size);
        if (!ReadExactly(file, extra.data(), source.extra_size)) return false;
    }
    if (!platform::AscendFromChunk(file, fmt)) return false;

    platform::RiffChunk data;
    if (!platform::DescendIntoChunk(file, riff, FourCC("data"), &data)) return false;
    // Only whole blocks convert; a partial block at the end is dropped.
    if (source.block_align == 0) return false;
    const uint32_t data_bytes = source.block_align * (data.size / source.block_align);
    if (data_bytes > kMaxSourceDataBytes || data_bytes > platform::RiffBytesAvailable(file)) return false;
    // Not zeroed first: every byte is read from the file before it is used.
    std::unique_ptr<uint8_t[]> source_data(new uint8_t[data_bytes]);
    if (!ReadData(file, source_data.get(), data_bytes)) return false;
    open.Close();

    const platform::WaveFormat target = Pcm16FormatFor(source.channels, source.samples_per_second);

    OpenStream conversion;
    conversion.stream = platform::OpenWaveConversion(source, extra.data(), target);
    if (conversion.stream == nullptr) return false;
    uint32_t destination_bytes = 0;
    if (!platform::WaveConversionDestinationSize(conversion.stream, data_bytes, &destination_bytes)) return false;
    std::vector<uint8_t> pcm(destination_bytes);
    platform::WaveConversionHeader header;
    header.source = source_data.get();
    header.source_bytes = data_bytes;
    header.destination = pcm.data();
    header.destination_bytes = destination_bytes;
    if (!platform::ConvertWave(conversion.stream, &header)) return false;
    const uint32_t used = header.destination_used <= destination_bytes ? header.destination_used : destination_bytes;
    if (!conversion.Close()) return false;

    // The source is no longer needed; the PCM block shrinks to what the conversion used.
    source_data.reset();
    extra = {};
    pcm.resize(used);
    pcm.shrink_to_fit();
    wave.pcm = std::move(pcm);
    wave.length = used;
    wave.format = target;
    return true;
}

}  // namespace

platform::WaveFormat Pcm16FormatFor(uint16_t channels, uint32_t samples_per_second) {
    platform::WaveFormat target;
    target.format_tag = platform::kWaveFormatPcm;
    target.channels = channels;
    target.samples_per_second = samples_per_second;
    target.average_bytes_per_second = static_cast<uint32_t>(channels) * 2u * samples_per_second;
    target.block_align = static_cast<uint16_t>(channels * 2u);
    target.bits_per_sample = 16;
    target.extra_size = 0;
    return target;
}

bool LoadWaveFile(const char* path, ConvertedWave& wave) {
    wave = ConvertedWave{};
    bool loaded = false;
    try {
        loaded = Load(path, wave);
    } catch (const std::bad_alloc&) {
        loaded = false;
    }
    if (!loaded) wave = ConvertedWave{};
    return loaded;
}
