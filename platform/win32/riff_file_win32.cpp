// Buffered RIFF chunk reading on Windows: the multimedia file services. The file is opened with
// its own read buffer, chunks are found with the system's chunk search, and data is read straight
// out of that buffer, which the system refills whenever it runs dry. Besides the file handle only
// the bounds of the chunks entered are kept, so that no read runs past the chunk it is in.
#include <cstring>
#include <new>

#include "platform/platform.h"
#include "platform/win32/windows_headers.h"

struct platform::RiffFile {
    HMMIO handle = nullptr;
    uint32_t size = 0;  // the file's real size
    // The ends of the chunks descended into, innermost last. A wave file is two deep.
    static constexpr int kMostDepth = 8;
    uint32_t chunk_ends[kMostDepth] = {};
    int depth = 0;
};

namespace platform {

namespace {

MMCKINFO SystemChunk(const RiffChunk& chunk) {
    MMCKINFO system{};
    system.ckid = chunk.id;
    system.cksize = chunk.size;
    system.fccType = chunk.form_type;
    system.dwDataOffset = chunk.data_offset;
    return system;
}

RiffChunk OurChunk(const MMCKINFO& system) {
    RiffChunk chunk;
    chunk.id = system.ckid;
    chunk.size = system.cksize;
    chunk.form_type = system.fccType;
    chunk.data_offset = system.dwDataOffset;
    return chunk;
}

// Where the next read starts: the buffer's place in the file plus how far into it reading has come.
bool Position(const MMIOINFO& info, uint32_t* position) {
    if (info.pchBuffer == nullptr || info.pchNext < info.pchBuffer) return false;
    *position = static_cast<uint32_t>(info.lBufOffset) + static_cast<uint32_t>(info.pchNext - info.pchBuffer);
    return true;
}

uint32_t ReadLimit(const RiffFile* file) {
    uint32_t limit = file->size;
    if (file->depth > 0 && file->chunk_ends[file->depth - 1] < limit) limit = file->chunk_ends[file->depth - 1];
    return limit;
}

uint32_t ChunkEnd(const MMCKINFO& chunk) {
    const uint64_t end = static_cast<uint64_t>(chunk.dwDataOffset) + chunk.cksize;
    return end > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(end);
}

bool Enter(RiffFile* file, const MMCKINFO& chunk) {
    if (file->depth == RiffFile::kMostDepth) return false;
    file->chunk_ends[file->depth++] = ChunkEnd(chunk);
    return true;
}

}  // namespace

RiffFile* OpenRiffFile(const char* path) {
    if (path == nullptr) return nullptr;
    // mmioOpenA takes a writable name; the module's paths are constants.
    char name[MAX_PATH];
    size_t length = 0;
    while (path[length] != '\0') {
        if (length + 1 == sizeof name) return nullptr;
        name[length] = path[length];
        ++length;
    }
    name[length] = '\0';
    const HMMIO handle = mmioOpenA(name, nullptr, MMIO_READ | MMIO_ALLOCBUF | MMIO_DENYWRITE);
    if (handle == nullptr) return nullptr;
    const LONG size = mmioSeek(handle, 0, SEEK_END);
    if (size < 0 || mmioSeek(handle, 0, SEEK_SET) != 0) {
        mmioClose(handle, 0);
        return nullptr;
    }
    auto* file = new (std::nothrow) RiffFile;
    if (file == nullptr) {
        mmioClose(handle, 0);
        return nullptr;
    }
    file->handle = handle;
    file->size = static_cast<uint32_t>(size);
    return file;
}

bool DescendIntoRiff(RiffFile* file, uint32_t form_type, RiffChunk* chunk) {
    if (file == nullptr || chunk == nullptr) return false;
    MMCKINFO found{};
    found.fccType = form_type;
    if (mmioDescend(file->handle, &found, nullptr, MMIO_FINDRIFF) != MMSYSERR_NOERROR) return false;
    if (!Enter(file, found)) return false;
    *chunk = OurChunk(found);
    return true;
}

bool DescendIntoChunk(RiffFile* file, const RiffChunk& parent, uint32_t id, RiffChunk* chunk) {
    if (file == nullptr || chunk == nullptr) return false;
    const MMCKINFO system_parent = SystemChunk(parent);
    MMCKINFO found{};
    found.ckid = id;
    if (mmioDescend(file->handle, &found, &system_parent, MMIO_FINDCHUNK) != MMSYSERR_NOERROR) return false;
    if (!Enter(file, found)) return false;
    *chunk = OurChunk(found);
    return true;
}

uint32_t RiffBytesAvailable(const RiffFile* file) {
    if (file == nullptr) return 0;
    MMIOINFO info{};
    uint32_t position = 0;
    if (mmioGetInfo(file->handle, &info, 0) != MMSYSERR_NOERROR || !Position(info, &position)) return 0;
    const uint32_t limit = ReadLimit(file);
    return position >= limit ? 0 : limit - position;
}

uint32_t ReadRiff(RiffFile* file, void* destination, uint32_t bytes) {
    if (file == nullptr || (destination == nullptr && bytes != 0)) return 0;
    MMIOINFO info{};
    if (mmioGetInfo(file->handle, &info, 0) != MMSYSERR_NOERROR) return 0;
    uint32_t position = 0;
    if (!Position(info, &position)) return 0;
    const uint32_t limit = ReadLimit(file);
    const uint32_t available = position >= limit ? 0 : limit - position;
    const uint32_t wanted = bytes < available ? bytes : available;
    auto* out = static_cast<uint8_t*>(destination);
    uint32_t done = 0;
    while (done < wanted) {
        if (info.pchNext >= info.pchEndRead) {
            // The buffer is exhausted: the system refills it from the file. A refill that fails or
            // brings nothing ends the read.
            if (mmioAdvance(file->handle, &info, MMIO_READ) != MMSYSERR_NOERROR) break;
            if (info.pchNext >= info.pchEndRead) break;
        }
        const auto in_buffer = static_cast<uint32_t>(info.pchEndRead - info.pchNext);
        const uint32_t take = wanted - done < in_buffer ? wanted - done : in_buffer;
        std::memcpy(out + done, info.pchNext, take);
        info.pchNext += take;
        done += take;
    }
    mmioSetInfo(file->handle, &info, 0);
    return done;
}

bool AscendFromChunk(RiffFile* file, const RiffChunk& chunk) {
    if (file == nullptr || file->depth == 0) return false;
    MMCKINFO system = SystemChunk(chunk);
    if (mmioAscend(file->handle, &system, 0) != MMSYSERR_NOERROR) return false;
    --file->depth;
    return true;
}

void CloseRiffFile(RiffFile* file) {
    if (file == nullptr) return;
    mmioClose(file->handle, 0);
    delete file;
}

}  // namespace platform
