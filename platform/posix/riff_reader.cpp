// Buffered reading of RIFF files: descend into chunks by searching, read within them, ascend.
// Every size a chunk header claims is checked against the file's real size before it is used, so
// a header that lies can make a read come up short but never makes one go past the data.
#include <sys/stat.h>

#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "platform/platform.h"

struct platform::RiffFile {
    std::FILE* stream = nullptr;
    uint64_t size = 0;        // the file's real size
    uint64_t position = 0;    // where the next read starts
    uint64_t stream_at = 0;   // where the stream stands, so sequential reads need no seek
    std::vector<RiffChunk> entered;  // the chunks descended into, innermost last
};

namespace platform {

namespace {

constexpr uint32_t kChunkHeaderBytes = 8;
constexpr size_t kReadBufferBytes = 8192;

uint64_t ChunkEnd(const RiffChunk& chunk) { return static_cast<uint64_t>(chunk.data_offset) + chunk.size; }

// Chunks start on even offsets: an odd-sized chunk is followed by one pad byte.
uint64_t NextChunkAfter(const RiffChunk& chunk) { return ChunkEnd(chunk) + (chunk.size & 1u); }

bool ReadAt(RiffFile* file, uint64_t offset, void* destination, size_t bytes) {
    if (offset > file->size || bytes > file->size - offset) return false;
    if (file->stream_at != offset) {
        if (std::fseek(file->stream, static_cast<long>(offset), SEEK_SET) != 0) return false;
        file->stream_at = offset;
    }
    const size_t got = std::fread(destination, 1, bytes, file->stream);
    file->stream_at += got;
    return got == bytes;
}

uint32_t Little32(const uint8_t* bytes) {
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

// The chunk header at `offset`, if a whole one lies before `limit`.
bool HeaderAt(RiffFile* file, uint64_t offset, uint64_t limit, RiffChunk* chunk) {
    if (offset + kChunkHeaderBytes > limit) return false;
    uint8_t header[kChunkHeaderBytes];
    if (!ReadAt(file, offset, header, sizeof header)) return false;
    chunk->id = Little32(header);
    chunk->size = Little32(header + 4);
    chunk->form_type = 0;
    chunk->data_offset = static_cast<uint32_t>(offset + kChunkHeaderBytes);
    return true;
}

// Reads stop at the innermost chunk's end and at the file's end, whichever comes first.
uint64_t ReadLimit(const RiffFile* file) {
    uint64_t limit = file->size;
    if (!file->entered.empty() && ChunkEnd(file->entered.back()) < limit) limit = ChunkEnd(file->entered.back());
    return limit;
}

std::string PosixPath(const char* path) {
    std::string converted = path;
    for (char& c : converted) {
        if (c == '\\') c = '/';
    }
    return converted;
}

}  // namespace

RiffFile* OpenRiffFile(const char* path) {
    if (path == nullptr) return nullptr;
    std::FILE* stream = std::fopen(PosixPath(path).c_str(), "rb");
    if (stream == nullptr) return nullptr;
    struct stat info {};
    // RIFF offsets are 32 bits: a larger file cannot be one.
    if (fstat(fileno(stream), &info) != 0 || !S_ISREG(info.st_mode) || static_cast<uint64_t>(info.st_size) > UINT32_MAX) {
        std::fclose(stream);
        return nullptr;
    }
    auto* file = new (std::nothrow) RiffFile;
    if (file == nullptr) {
        std::fclose(stream);
        return nullptr;
    }
    std::setvbuf(stream, nullptr, _IOFBF, kReadBufferBytes);
    file->stream = stream;
    file->size = static_cast<uint64_t>(info.st_size);
    return file;
}

bool DescendIntoRiff(RiffFile* file, uint32_t form_type, RiffChunk* chunk) {
    if (file == nullptr || chunk == nullptr) return false;
    // The search runs along the top level of the file from where it stands.
    uint64_t offset = file->position;
    RiffChunk candidate;
    while (HeaderAt(file, offset, file->size, &candidate)) {
        if (candidate.id == FourCC("RIFF") && candidate.data_offset + uint64_t{4} <= file->size) {
            uint8_t form[4];
            if (!ReadAt(file, candidate.data_offset, form, sizeof form)) return false;
            candidate.form_type = Little32(form);
            if (candidate.form_type == form_type && candidate.size >= 4) {
                file->entered.push_back(candidate);
                file->position = candidate.data_offset + uint64_t{4};
                *chunk = candidate;
                return true;
            }
        }
        offset = NextChunkAfter(candidate);
    }
    return false;
}

bool DescendIntoChunk(RiffFile* file, const RiffChunk& parent, uint32_t id, RiffChunk* chunk) {
    if (file == nullptr || chunk == nullptr) return false;
    // Like the system's chunk search, it starts where the file stands (after the previous chunk
    // ascended from) and ends where the parent does.
    const uint64_t parent_start = parent.data_offset + uint64_t{parent.id == FourCC("RIFF") ? 4u : 0u};
    uint64_t offset = file->position < parent_start ? parent_start : file->position;
    uint64_t limit = ChunkEnd(parent) < file->size ? ChunkEnd(parent) : file->size;
    RiffChunk candidate;
    while (HeaderAt(file, offset, limit, &candidate)) {
        if (candidate.id == id) {
            file->entered.push_back(candidate);
            file->position = candidate.data_offset;
            *chunk = candidate;
            return true;
        }
        offset = NextChunkAfter(candidate);
    }
    return false;
}

uint32_t RiffBytesAvailable(const RiffFile* file) {
    if (file == nullptr) return 0;
    const uint64_t limit = ReadLimit(file);
    return file->position >= limit ? 0 : static_cast<uint32_t>(limit - file->position);
}

uint32_t ReadRiff(RiffFile* file, void* destination, uint32_t bytes) {
    if (file == nullptr || (destination == nullptr && bytes != 0)) return 0;
    const uint32_t available = RiffBytesAvailable(file);
    const uint32_t wanted = bytes < available ? bytes : available;
    if (wanted == 0) return 0;
    if (!ReadAt(file, file->position, destination, wanted)) return 0;
    file->position += wanted;
    return wanted;
}

bool AscendFromChunk(RiffFile* file, const RiffChunk& chunk) {
    if (file == nullptr || file->entered.empty()) return false;
    const RiffChunk& innermost = file->entered.back();
    if (innermost.id != chunk.id || innermost.data_offset != chunk.data_offset) return false;
    file->position = NextChunkAfter(innermost);
    file->entered.pop_back();
    return true;
}

void CloseRiffFile(RiffFile* file) {
    if (file == nullptr) return;
    std::fclose(file->stream);
    delete file;
}

}  // namespace platform
