// A wave file's sound as the playback buffers take it: 16-bit PCM with the file's channels and rate.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/platform.h"

struct ConvertedWave {
    std::vector<uint8_t> pcm;   // exactly `length` bytes
    uint32_t length = 0;
    platform::WaveFormat format;  // the target record: PCM, 16 bits, source channels and rate
};
