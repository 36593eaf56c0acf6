// Microsoft ADPCM: each sample is predicted from the two before it with the block's coefficient
// pair, then corrected by a signed four-bit code times an adaptive step. Channels interleave
// nibble by nibble, high nibble first.
#include <cstdint>
#include <vector>

#include "platform/posix/adpcm_decoders.h"

namespace platform::posix {

namespace {

constexpr int32_t kStepAdjust[16] = {230, 230, 230, 230, 307, 409, 512, 614, 768, 614, 512, 409, 307, 230, 230, 230};
constexpr int32_t kMinimumStep = 16;

struct ChannelState {
    int32_t coefficient1 = 0;
    int32_t coefficient2 = 0;
    int32_t step = 0;
};

// 32-bit arithmetic that wraps instead of overflowing: a hostile block can grow the step without
// bound, and sox's decoder wraps there too.
int32_t Wrap(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value))); }

int16_t Read16(const uint8_t* bytes) { return static_cast<int16_t>(bytes[0] | bytes[1] << 8); }

int16_t DecodeSample(int code, ChannelState& state, int32_t previous, int32_t before_previous) {
    const int32_t step = state.step;
    const int32_t next_step = Wrap(static_cast<int64_t>(kStepAdjust[code]) * step) >> 8;
    state.step = next_step < kMinimumStep ? kMinimumStep : next_step;

    const int32_t prediction =
        Wrap(static_cast<int64_t>(previous) * state.coefficient1 + static_cast<int64_t>(before_previous) * state.coefficient2) >> 8;
    const int32_t signed_code = code - ((code & 0x08) << 1);
    int64_t sample = static_cast<int64_t>(Wrap(static_cast<int64_t>(signed_code) * step)) + prediction;
    sample = Wrap(sample);
    if (sample > INT16_MAX) sample = INT16_MAX;
    if (sample < INT16_MIN) sample = INT16_MIN;
    return static_cast<int16_t>(sample);
}

}  // namespace

void DecodeMsAdpcmBlock(const WaveDecoding& decoding, const uint8_t* block, int16_t* destination) {
    const unsigned channels = decoding.channels;
    const unsigned predictors = static_cast<unsigned>(decoding.coefficients.size() / 2);
    ChannelState states[kMaxChannels];
    const uint8_t* in = block;
    for (unsigned ch = 0; ch < channels; ++ch) {
        unsigned predictor = *in++;
        // An unknown predictor falls back to the first, as sox does.
        if (predictor >= predictors) predictor = 0;
        states[ch].coefficient1 = decoding.coefficients[2 * predictor];
        states[ch].coefficient2 = decoding.coefficients[2 * predictor + 1];
    }
    for (unsigned ch = 0; ch < channels; ++ch, in += 2) states[ch].step = Read16(in);
    // The header holds the second sample of each channel before the first.
    for (unsigned ch = 0; ch < channels; ++ch, in += 2) destination[channels + ch] = Read16(in);
    for (unsigned ch = 0; ch < channels; ++ch, in += 2) destination[ch] = Read16(in);

    const uint32_t total = decoding.samples_per_block * channels;
    unsigned ch = 0;
    for (uint32_t out = 2 * channels; out < total; ++in) {
        for (int half = 0; half < 2 && out < total; ++half, ++out) {
            const int code = half == 0 ? (*in >> 4) : (*in & 0x0f);
            destination[out] = DecodeSample(code, states[ch], destination[out - channels], destination[out - 2 * channels]);
            if (++ch == channels) ch = 0;
        }
    }
}

}  // namespace platform::posix
