/*
 * Turns wave files into byte vectors and back, and gives the tests the temporary directory, file
 * access and shell commands they need around them. RiffFile and ChunksOf mirror each other, so a
 * test can read a file, change one chunk's body and write the whole again. Numbers go through
 * Put16 and Get16, which makes the layout little-endian on any machine. Missing files, chunks and
 * programs come back as empty values, which callers must check.
 */
#include "tests/platform/wave_test_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace wave_test {

// Low byte first: 0x1234 is appended as 34 12. Put32 relies on this order for both of its halves.
void Put16(Bytes& bytes, uint16_t value) {
    bytes.push_back(static_cast<uint8_t>(value));
    bytes.push_back(static_cast<uint8_t>(value >> 8));
}
void Put32(Bytes& bytes, uint32_t value) {
    Put16(bytes, static_cast<uint16_t>(value));
    Put16(bytes, static_cast<uint16_t>(value >> 16));
}
// at() throws std::out_of_range on a record that is too short, so a test fails there instead of
// reading past the end.
uint16_t Get16(const Bytes& bytes, size_t at) { return static_cast<uint16_t>(bytes.at(at) | bytes.at(at + 1) << 8); }
uint32_t Get32(const Bytes& bytes, size_t at) { return Get16(bytes, at) | static_cast<uint32_t>(Get16(bytes, at + 2)) << 16; }

Bytes FormatBody(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t block_align, uint16_t bits, bool with_extra_size,
                 const Bytes& extra) {
    Bytes body;
    Put16(body, tag);
    Put16(body, channels);
    Put32(body, rate);
    // Average bytes per second: 22050 Hz with 4-byte blocks gives 88200.
    Put32(body, rate * block_align);
    Put16(body, block_align);
    Put16(body, bits);
    if (with_extra_size) {
        Put16(body, static_cast<uint16_t>(extra.size()));
        body.insert(body.end(), extra.begin(), extra.end());
    }
    return body;
}

Bytes RiffFile(const std::vector<Chunk>& chunks, const std::string& form) {
    Bytes inside(form.begin(), form.end());
    for (const Chunk& chunk : chunks) {
        inside.insert(inside.end(), chunk.id.begin(), chunk.id.end());
        // A claimed size changes only the header: the body, and the padding after it, still follow
        // the real length.
        Put32(inside, chunk.claimed_size != UINT32_MAX ? chunk.claimed_size : static_cast<uint32_t>(chunk.body.size()));
        inside.insert(inside.end(), chunk.body.begin(), chunk.body.end());
        if (chunk.body.size() % 2 != 0) inside.push_back(0);
    }
    Bytes file = {'R', 'I', 'F', 'F'};
    // The RIFF size counts the form and the chunks, not these first 8 bytes.
    Put32(file, static_cast<uint32_t>(inside.size()));
    file.insert(file.end(), inside.begin(), inside.end());
    return file;
}

std::vector<Chunk> ChunksOf(const Bytes& file) {
    std::vector<Chunk> chunks;
    // Skips "RIFF", the size and the form without checking them.
    size_t at = 12;
    while (at + 8 <= file.size()) {
        Chunk chunk;
        chunk.id.assign(file.begin() + static_cast<long>(at), file.begin() + static_cast<long>(at + 4));
        const uint32_t size = Get32(file, at + 4);
        // A chunk that claims more than the file holds keeps the bytes that are there.
        const size_t end = std::min(file.size(), at + 8 + size);
        chunk.body.assign(file.begin() + static_cast<long>(at + 8), file.begin() + static_cast<long>(end));
        chunks.push_back(chunk);
        // Steps over the pad byte too: a 5-byte body advances 14.
        at += 8 + size + (size & 1);
    }
    return chunks;
}

Bytes ChunkBody(const Bytes& file, const std::string& id) {
    for (const Chunk& chunk : ChunksOf(file)) {
        if (chunk.id == id) return chunk.body;
    }
    return {};
}

// A file that cannot be opened reads as empty.
Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TempDir::TempDir() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base != nullptr && *base != 0 ? base : "/tmp") + "/torvik_sound_XXXXXX";
    // mkdtemp overwrites the X's in place, so it needs a writable, null-terminated copy. On
    // failure path_ stays empty.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back(0);
    if (mkdtemp(name.data()) != nullptr) path_ = name.data();
}

TempDir::~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

std::string FindOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (path == nullptr) return {};
    std::stringstream dirs(path);
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        if (dir.empty()) continue;
        const std::string candidate = dir + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

int Run(const std::string& command) { return std::system(command.c_str()); }

}  // namespace wave_test
