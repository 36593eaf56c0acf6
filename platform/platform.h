// What the module needs of its operating system. The module's own code (sound/, gauges/) reaches
// the system only through these declarations; platform/posix/ and platform/win32/ implement them.
#pragma once

#include <cstdint>

namespace platform {

// Milliseconds on a 32-bit counter that wraps after 49.7 days; take differences with
// ElapsedMilliseconds (module/numbers.h).
uint32_t Milliseconds();

// Whether a file exists at `path`, a relative name with backslashes as the simulator writes it
// ("gauges\TORVIK\TK_100.wav"); on POSIX the backslashes become slashes.
bool FileExists(const char* path);

// Finds a top-level window by title or by class (one of the two is null). Returns an opaque
// non-null handle when found.
void* FindTopLevelWindow(const char* title, const char* window_class);

}  // namespace platform

namespace platform {

// Hands the reference host a read-only view of the shared panel state, so its timeline can show
// what the panel decided. A simulator has no such hook and nothing happens.
void ShareStateWithHost(const void* state, uint32_t size);

}  // namespace platform

// --- Sound ------------------------------------------------------------------------------------

// The platform's sound device (one per module); opaque to the module.
struct SoundDevice;

namespace platform {

// The fixed head of a wave format record as a RIFF "fmt " chunk stores it (little-endian on disk).
// A record whose format tag is not 1 (PCM) is followed by `extra_size` bytes that belong to it.
struct WaveFormat {
    uint16_t format_tag = 0;
    uint16_t channels = 0;
    uint32_t samples_per_second = 0;
    uint32_t average_bytes_per_second = 0;
    uint16_t block_align = 0;
    uint16_t bits_per_sample = 0;
    uint16_t extra_size = 0;
};

inline constexpr uint16_t kWaveFormatPcm = 1;
inline constexpr uint32_t kWaveFormatHeadBytes = 16;  // the head without the extra size

// A sound device: created for the default output, then bound to a window.
SoundDevice* CreateDefaultSoundDevice();
inline constexpr uint32_t kCooperationNormal = 1;
bool SetSoundCooperation(SoundDevice* device, void* window, uint32_t level);
void ReleaseSoundDevice(SoundDevice* device);

// A playback buffer, described as the module asks for it.
struct SoundBuffer;
struct SoundBufferDescription {
    uint32_t size = 0;
    uint32_t flags = 0;
    uint32_t buffer_bytes = 0;
    uint32_t reserved = 0;
    const WaveFormat* format = nullptr;
};
// `label` names the buffer's sound for a host that logs what plays (the wave file's path).
SoundBuffer* CreateSoundBuffer(SoundDevice* device, const SoundBufferDescription& description, const char* label);
// Locks `bytes` from `offset` for writing: up to two regions (the second when the range wraps).
bool LockSoundBuffer(SoundBuffer* buffer, uint32_t offset, uint32_t bytes, void** region1, uint32_t* bytes1,
                     void** region2, uint32_t* bytes2);
bool UnlockSoundBuffer(SoundBuffer* buffer, void* region1, uint32_t bytes1, void* region2, uint32_t bytes2);
void SetSoundBufferVolume(SoundBuffer* buffer, int32_t volume);
inline constexpr uint32_t kPlayLooping = 1;
// Plays from the buffer's current position; a buffer that is playing goes on unchanged.
void PlaySoundBuffer(SoundBuffer* buffer, uint32_t flags);
void ReleaseSoundBuffer(SoundBuffer* buffer);

// --- Buffered RIFF chunk reading ----------------------------------------------------------------

struct RiffFile;

// Four-character codes as they read in the file: FourCC("RIFF").
constexpr uint32_t FourCC(const char (&code)[5]) {
    return static_cast<uint32_t>(static_cast<uint8_t>(code[0])) |
           static_cast<uint32_t>(static_cast<uint8_t>(code[1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(code[2])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(code[3])) << 24;
}

// A chunk found by a descent: its identifier, the size its header claims, the form type of a RIFF
// chunk, and where its data starts in the file.
struct RiffChunk {
    uint32_t id = 0;
    uint32_t size = 0;
    uint32_t form_type = 0;
    uint32_t data_offset = 0;
};

// Opens `path` (backslashes as the simulator writes them) for buffered reading; null on failure.
RiffFile* OpenRiffFile(const char* path);
// Searches the top level of the file for a "RIFF" chunk of `form_type` and enters it.
bool DescendIntoRiff(RiffFile* file, uint32_t form_type, RiffChunk* chunk);
// Searches the sub-chunks of `parent` for one with identifier `id` and enters it. Like the system's
// chunk search, it starts where the file stands (at the parent's first sub-chunk, or after the
// sub-chunk last ascended from) and ends at the parent's end.
bool DescendIntoChunk(RiffFile* file, const RiffChunk& parent, uint32_t id, RiffChunk* chunk);
// Reads up to `bytes` from the current position, never past the end of the innermost chunk entered
// nor past the end of the file; returns how many bytes arrived.
uint32_t ReadRiff(RiffFile* file, void* destination, uint32_t bytes);
// How many bytes a read from here could still return.
uint32_t RiffBytesAvailable(const RiffFile* file);
// Leaves `chunk` and goes to the end of it, where the next chunk of its parent begins.
bool AscendFromChunk(RiffFile* file, const RiffChunk& chunk);
void CloseRiffFile(RiffFile* file);

// --- Conversion of a wave format to 16-bit PCM ----------------------------------------------------

struct WaveConversion;

// One conversion request: the whole source in, the destination block out.
struct WaveConversionHeader {
    const uint8_t* source = nullptr;
    uint32_t source_bytes = 0;
    uint8_t* destination = nullptr;
    uint32_t destination_bytes = 0;
    uint32_t destination_used = 0;
};

// Opens a stream from `source` (with its `source.extra_size` extra bytes at `source_extra`) to
// `target`; null when the conversion is not supported.
WaveConversion* OpenWaveConversion(const WaveFormat& source, const uint8_t* source_extra, const WaveFormat& target);
// How many destination bytes converting `source_bytes` of source needs at most.
bool WaveConversionDestinationSize(WaveConversion* stream, uint32_t source_bytes, uint32_t* destination_bytes);
// Converts the whole source of `header` in one step and sets its destination_used.
bool ConvertWave(WaveConversion* stream, WaveConversionHeader* header);
bool CloseWaveConversion(WaveConversion* stream);

}  // namespace platform
