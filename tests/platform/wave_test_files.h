// Building, reading and writing wave files for the loader and converter tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wave_test {

using Bytes = std::vector<uint8_t>;

void Put16(Bytes& bytes, uint16_t value);
void Put32(Bytes& bytes, uint32_t value);
uint16_t Get16(const Bytes& bytes, size_t at);
uint32_t Get32(const Bytes& bytes, size_t at);

// A "fmt " chunk body: the 16-byte head, then (when `with_extra_size`) the extra size and extra bytes.
Bytes FormatBody(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t block_align, uint16_t bits,
                 bool with_extra_size = false, const Bytes& extra = {});

struct Chunk {
    std::string id;  // four characters
    Bytes body;
    uint32_t claimed_size = UINT32_MAX;  // the size written in the header; UINT32_MAX: the body's size
};

// A RIFF file of `form` with the chunks in order (odd chunks padded to even length).
Bytes RiffFile(const std::vector<Chunk>& chunks, const std::string& form = "WAVE");

// The chunks of a RIFF WAVE file, as found at the top level of its RIFF chunk.
std::vector<Chunk> ChunksOf(const Bytes& file);
Bytes ChunkBody(const Bytes& file, const std::string& id);  // empty when missing

Bytes ReadFile(const std::string& path);
void WriteFile(const std::string& path, const Bytes& bytes);

// A fresh directory under the test temporary directory, removed with everything in it at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// The full path of `program` on PATH, or empty.
std::string FindOnPath(const std::string& program);

// Runs a shell command; its exit status (0 = success).
int Run(const std::string& command);

}  // namespace wave_test
