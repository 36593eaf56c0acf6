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

// What each four-bit code does at each step index: the signed difference it makes, built from the
// step's halves as above, and the step index it moves to. Tabled once, so that a sample costs two
// look-ups.
struct CodeEffect {
    int32_t difference;
    int32_t next_index;
};
struct CodeEffects {
    CodeEffect at[kMaxStepIndex + 1][16];
};
constexpr CodeEffects MakeCodeEffects() {
    CodeEffects effects{};
    for (int index = 0; index <= kMaxStepIndex; ++index) {
        for (int code = 0; code < 16; ++code) {
            const int magnitude = code & 0x07;
            int32_t step = kStepSizes[index];
            int32_t difference = 0;
            if ((magnitude & 4) != 0) difference += step;
            step >>= 1;
            if ((magnitude & 2) != 0) difference += step;
            step >>= 1;
            if ((magnitude & 1) != 0) difference += step;
            step >>= 1;
            difference += step;
            int next = index + kIndexAdjust[magnitude];
            if (next < 0) next = 0;
            if (next > kMaxStepIndex) next = kMaxStepIndex;
            effects.at[index][code] = {(code & 0x08) != 0 ? -difference : difference, next};
        }
    }
    return effects;
}
constexpr CodeEffects kCodeEffects = MakeCodeEffects();

// The same for a whole byte of two codes, low nibble first, at each step index: both differences and
// the step index after the second, so that a byte costs three look-ups. The step index comes
// multiplied by the row's length, ready to pick the next row.
struct ByteEffect {
    int32_t first_difference;
    int32_t second_difference;
    int32_t next_row;
};
struct ByteEffects {
    ByteEffect at[(kMaxStepIndex + 1) * 256];
};
constexpr ByteEffects MakeByteEffects() {
    ByteEffects effects{};
    for (int index = 0; index <= kMaxStepIndex; ++index) {
        for (int byte = 0; byte < 256; ++byte) {
            const CodeEffect& first = kCodeEffects.at[index][byte & 0x0f];
            const CodeEffect& second = kCodeEffects.at[first.next_index][byte >> 4];
            effects.at[index * 256 + byte] = {first.difference, second.difference, second.next_index * 256};
        }
    }
    return effects;
}
constexpr ByteEffects kByteEffects = MakeByteEffects();

int32_t Clipped(int32_t sample) {
    if (sample < INT16_MIN) return INT16_MIN;
    if (sample > INT16_MAX) return INT16_MAX;
    return sample;
}

void DecodeChannel(const WaveDecoding& decoding, unsigned channel, const uint8_t* block, uint8_t* destination) {
    const unsigned channels = decoding.channels;
    const uint8_t* header = block + 4 * channel;
    int32_t sample = static_cast<int16_t>(header[0] | header[1] << 8);
    int index = header[2];
    // An index beyond the table starts the channel at the smallest step, as sox does.
    if (index > kMaxStepIndex) index = 0;
    const size_t stride = 2 * static_cast<size_t>(channels);
    uint8_t* out = destination + 2 * static_cast<size_t>(channel);
    StoreSample(out, static_cast<int16_t>(sample));
    out += stride;

    // After the headers, each channel has four bytes (eight codes, low nibble first) in turn.
    const uint8_t* codes = block + 4 * channels + 4 * channel;
    const uint32_t coded = decoding.samples_per_block > 0 ? decoding.samples_per_block - 1 : 0;
    auto decode = [&](int code) {
        const CodeEffect& effect = kCodeEffects.at[index][code];
        index = effect.next_index;
        // A negative difference cannot pass the top, nor a positive one the bottom: clipping at
        // both ends is clipping at the one the sample moved towards.
        sample = Clipped(sample + effect.difference);
        StoreSample(out, static_cast<int16_t>(sample));
        out += stride;
    };
    uint32_t position = 0;
    // Whole groups of eight codes, a byte (two codes) at a time, then what is left of the last group.
    int32_t row = index * 256;
    for (; position + 8 <= coded; position += 8, codes += 4 * channels) {
        for (int byte = 0; byte < 4; ++byte) {
            const ByteEffect& effect = kByteEffects.at[row + codes[byte]];
            sample = Clipped(sample + effect.first_difference);
            StoreSample(out, static_cast<int16_t>(sample));
            sample = Clipped(sample + effect.second_difference);
            StoreSample(out + stride, static_cast<int16_t>(sample));
            out += 2 * stride;
            row = effect.next_row;
        }
    }
    index = row / 256;
    for (; position < coded; ++position) {
        const uint8_t byte = codes[(position % 8) / 2];
        decode((position % 2 == 0) ? (byte & 0x0f) : (byte >> 4));
    }
}

}  // namespace

void DecodeImaAdpcmBlock(const WaveDecoding& decoding, const uint8_t* block, uint8_t* destination) {
    for (unsigned channel = 0; channel < decoding.channels; ++channel) {
        DecodeChannel(decoding, channel, block, destination);
    }
}

}  // namespace platform::posix
