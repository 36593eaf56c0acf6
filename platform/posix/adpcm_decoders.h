// The two ADPCM block decoders, each writing one block's samples interleaved by channel, as 16-bit
// little-endian PCM.
#pragma once

#include <cstdint>

#include "platform/posix/wave_decoders.h"

namespace platform::posix {

// Decodes one IMA ADPCM block of decoding.block_align bytes into samples_per_block × channels values.
void DecodeImaAdpcmBlock(const WaveDecoding& decoding, const uint8_t* block, uint8_t* destination);

// Decodes one Microsoft ADPCM block of decoding.block_align bytes into samples_per_block × channels values.
void DecodeMsAdpcmBlock(const WaveDecoding& decoding, const uint8_t* block, uint8_t* destination);

}  // namespace platform::posix
