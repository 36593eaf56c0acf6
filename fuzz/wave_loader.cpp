// Fuzzes the wave loader with whole files: whatever the bytes, a load either fails leaving nothing,
// or succeeds with 16-bit PCM no larger than the decoders can make of the file.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "sound/wave_loader.h"

namespace {
std::string InputPath() {
    const char* dir = std::getenv("TMPDIR");
    return std::string(dir != nullptr && *dir != 0 ? dir : "/tmp") + "/torvik_fuzz_wave_" + std::to_string(getpid()) + ".wav";
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = InputPath();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return 0;
    if (size != 0 && std::fwrite(data, 1, size, file) != size) {
        std::fclose(file);
        return 0;
    }
    std::fclose(file);

    ConvertedWave wave;
    if (LoadWaveFile(path.c_str(), wave)) {
        // ADPCM gives at most four output bytes per input byte, plus one header sample per channel.
        if (wave.length != wave.pcm.size()) std::abort();
        if (wave.length > 4 * size + 64) std::abort();
        if (wave.format.bits_per_sample != 16 || wave.format.format_tag != 1) std::abort();
        if (wave.format.channels == 0 || wave.length % wave.format.block_align != 0) std::abort();
    } else if (!wave.pcm.empty() || wave.length != 0) {
        std::abort();
    }
    return 0;
}
