// IMA ADPCM: each four-bit code moves the sample by a step from an 89-entry table and moves the
// step index by the code's magnitude. The difference is built from the step's halves, as the
// reference decoder (and sox) do, not by multiplication, which would round differently.
#include <cstdint>

#include "platform/posix/adpcm_decoders.h"

namespace platform::posix {

namespace {

constexpr int32_t kStepSizes[89] = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,    28,
    31,    34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,   118,
    130,   143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,   494,
    544,   598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,
    2272,  2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,
    9493,  10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767,
};
constexpr int kIndexAdjust[8] = {-1, -1, -1, -1, 2, 4, 6, 8};
constexpr int kMaxStepIndex = 88;

void DecodeChannel(const WaveDecoding& decoding, unsigned channel, const uint8_t* block, int16_t* destination) {
    const unsigned channels = decoding.channels;
    const uint8_t* header = block + 4 * channel;
    int32_t sample = static_cast<int16_t>(header[0] | header[1] << 8);
    int index = header[2];
    // An index beyond the table starts the channel at the smallest step, as sox does.
    if (index > kMaxStepIndex) index = 0;
    destination[channel] = static_cast<int16_t>(sample);

    // After the headers, each channel has four bytes (eight codes, low nibble first) in turn.
    const uint8_t* codes = block + 4 * channels + 4 * channel;
    for (uint32_t i = 1; i < decoding.samples_per_block; ++i) {
        const uint32_t position = i - 1;
        const uint8_t byte = codes[(position / 8) * 4 * channels + (position % 8) / 2];
        const int code = (position % 2 == 0) ? (byte & 0x0f) : (byte >> 4);

        int32_t step = kStepSizes[index];
        const int magnitude = code & 0x07;
        index += kIndexAdjust[magnitude];
        if (index < 0) index = 0;
        if (index > kMaxStepIndex) index = kMaxStepIndex;

        int32_t difference = 0;
        if ((magnitude & 4) != 0) difference += step;
        step >>= 1;
        if ((magnitude & 2) != 0) difference += step;
        step >>= 1;
        if ((magnitude & 1) != 0) difference += step;
        step >>= 1;
        difference += step;

        if ((code & 0x08) != 0) {
            sample -= difference;
            if (sample < INT16_MIN) sample = INT16_MIN;
        } else {
            sample += difference;
            if (sample > INT16_MAX) sample = INT16_MAX;
        }
        destination[i * channels + channel] = static_cast<int16_t>(sample);
    }
}

}  // namespace

void DecodeImaAdpcmBlock(const WaveDecoding& decoding, const uint8_t* block, int16_t* destination) {
    for (unsigned channel = 0; channel < decoding.channels; ++channel) {
        DecodeChannel(decoding, channel, block, destination);
    }
}

}  // namespace platform::posix
