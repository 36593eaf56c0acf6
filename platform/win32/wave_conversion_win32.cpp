// Conversion to 16-bit PCM on Windows: the Audio Compression Manager, whichever of its drivers
// takes the source format, the whole source in one step with one stream header.
#include <cstring>
#include <new>

#include "platform/platform.h"
#include "platform/win32/windows_headers.h"

namespace platform {

namespace {
HACMSTREAM Stream(WaveConversion* stream) { return reinterpret_cast<HACMSTREAM>(stream); }

constexpr size_t kFormatRecordBytes = 18;  // a WAVEFORMATEX without the format's own extra bytes

// The record as the ACM reads it: the 18-byte head, then the extra bytes of a compressed format.
void WriteRecord(const WaveFormat& format, uint16_t extra_size, uint8_t* record) {
    WAVEFORMATEX head{};
    head.wFormatTag = format.format_tag;
    head.nChannels = format.channels;
    head.nSamplesPerSec = format.samples_per_second;
    head.nAvgBytesPerSec = format.average_bytes_per_second;
    head.nBlockAlign = format.block_align;
    head.wBitsPerSample = format.bits_per_sample;
    head.cbSize = extra_size;
    static_assert(sizeof head == kFormatRecordBytes);
    std::memcpy(record, &head, kFormatRecordBytes);
}
}  // namespace

WaveConversion* OpenWaveConversion(const WaveFormat& source, const uint8_t* source_extra, const WaveFormat& target) {
    const uint16_t extra_size = source.format_tag == kWaveFormatPcm ? 0 : source.extra_size;
    if (extra_size != 0 && source_extra == nullptr) return nullptr;
    auto* source_record = new (std::nothrow) uint8_t[kFormatRecordBytes + extra_size];
    if (source_record == nullptr) return nullptr;
    WriteRecord(source, extra_size, source_record);
    if (extra_size != 0) std::memcpy(source_record + kFormatRecordBytes, source_extra, extra_size);
    uint8_t target_record[kFormatRecordBytes];
    WriteRecord(target, 0, target_record);

    // No particular driver, no filter, no callback: the conversion runs while the call waits. The
    // ACM keeps its own copies of both records.
    HACMSTREAM stream = nullptr;
    const MMRESULT opened =
        acmStreamOpen(&stream, nullptr, reinterpret_cast<WAVEFORMATEX*>(source_record),
                      reinterpret_cast<WAVEFORMATEX*>(target_record), nullptr, 0, 0, ACM_STREAMOPENF_NONREALTIME);
    delete[] source_record;
    if (opened != MMSYSERR_NOERROR || stream == nullptr) return nullptr;
    return reinterpret_cast<WaveConversion*>(stream);
}

bool WaveConversionDestinationSize(WaveConversion* stream, uint32_t source_bytes, uint32_t* destination_bytes) {
    if (stream == nullptr || destination_bytes == nullptr) return false;
    DWORD size = 0;
    if (acmStreamSize(Stream(stream), source_bytes, &size, ACM_STREAMSIZEF_SOURCE) != MMSYSERR_NOERROR) return false;
    *destination_bytes = size;
    return true;
}

bool ConvertWave(WaveConversion* stream, WaveConversionHeader* header) {
    if (stream == nullptr || header == nullptr) return false;
    ACMSTREAMHEADER system{};
    system.cbStruct = sizeof system;
    system.pbSrc = const_cast<LPBYTE>(header->source);
    system.cbSrcLength = header->source_bytes;
    system.pbDst = header->destination;
    system.cbDstLength = header->destination_bytes;
    if (acmStreamPrepareHeader(Stream(stream), &system, 0) != MMSYSERR_NOERROR) return false;
    // The source holds whole blocks only: the driver converts every one of them.
    const MMRESULT converted = acmStreamConvert(Stream(stream), &system, ACM_STREAMCONVERTF_BLOCKALIGN);
    header->destination_used = system.cbDstLengthUsed;
    const MMRESULT released = acmStreamUnprepareHeader(Stream(stream), &system, 0);
    return converted == MMSYSERR_NOERROR && released == MMSYSERR_NOERROR;
}

bool CloseWaveConversion(WaveConversion* stream) {
    if (stream == nullptr) return false;
    return acmStreamClose(Stream(stream), 0) == MMSYSERR_NOERROR;
}

}  // namespace platform
