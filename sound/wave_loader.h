// Reading a RIFF WAVE file of any encoding the platform converts, into 16-bit PCM.
#pragma once

#include "sound/converted_wave.h"

// Loads the wave file at `path` (relative, with backslashes as the simulator writes them). On
// failure `wave` is left empty and nothing else stays behind.
bool LoadWaveFile(const char* path, ConvertedWave& wave);

// The target record for a source of `channels` at `samples_per_second`.
platform::WaveFormat Pcm16FormatFor(uint16_t channels, uint32_t samples_per_second);
