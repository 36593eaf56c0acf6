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
    int32_t previous = 0;         // the channel's last sample
    int32_t before_previous = 0;  // and the one before it
};

// 32-bit arithmetic that wraps instead of overflowing: a hostile block can grow the step without
// bound, and sox's decoder wraps there too. Unsigned 32-bit products and sums are those wrapped
// values, and come back as signed two's complement.
int32_t Signed(uint32_t value) { return static_cast<int32_t>(value); }
uint32_t Bits(int32_t value) { return static_cast<uint32_t>(value); }

int16_t Read16(const uint8_t* bytes) { return static_cast<int16_t>(bytes[0] | bytes[1] << 8); }

// Inlined into the block loops: it runs once per sample.
[[gnu::always_inline]] inline int16_t DecodeSample(int code, ChannelState& state) {
    const int32_t step = state.step;
    const int32_t next_step = Signed(Bits(kStepAdjust[code]) * Bits(step)) >> 8;
    state.step = next_step < kMinimumStep ? kMinimumStep : next_step;

    // The two products stay within 2^30 each: their sum is exact before it wraps.
    const int32_t prediction =
        Signed(Bits(state.previous) * Bits(state.coefficient1) + Bits(state.before_previous) * Bits(state.coefficient2)) >> 8;
    const int32_t signed_code = code - ((code & 0x08) << 1);
    int32_t sample = Signed(Bits(signed_code) * Bits(step) + Bits(prediction));
    if (sample > INT16_MAX) sample = INT16_MAX;
    if (sample < INT16_MIN) sample = INT16_MIN;
    state.before_previous = state.previous;
    state.previous = sample;
    return static_cast<int16_t>(sample);
}

}  // namespace

void DecodeMsAdpcmBlock(const WaveDecoding& decoding, const uint8_t* block, uint8_t* destination) {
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
    for (unsigned ch = 0; ch < channels; ++ch, in += 2) states[ch].previous = Read16(in);
    for (unsigned ch = 0; ch < channels; ++ch, in += 2) states[ch].before_previous = Read16(in);
    for (unsigned ch = 0; ch < channels; ++ch) {
        StoreSample(destination + 2 * ch, static_cast<int16_t>(states[ch].before_previous));
        StoreSample(destination + 2 * (channels + ch), static_cast<int16_t>(states[ch].previous));
    }

    const uint32_t total = decoding.samples_per_block * channels;
    if (total <= 2 * channels) return;
    uint8_t* out = destination + 4 * static_cast<size_t>(channels);
    uint8_t* const end = destination + 2 * static_cast<size_t>(total);
    if (channels == 1) {
        // Mono, the alert sounds' own: two samples to a byte, high nibble first.
        ChannelState& state = states[0];
        for (; end - out >= 4; out += 4, ++in) {
            StoreSample(out, DecodeSample(*in >> 4, state));
            StoreSample(out + 2, DecodeSample(*in & 0x0f, state));
        }
        if (out != end) StoreSample(out, DecodeSample(*in >> 4, state));
        return;
    }
    unsigned ch = 0;
    for (; out != end; ++in) {
        for (int half = 0; half < 2 && out != end; ++half, out += 2) {
            const int code = half == 0 ? (*in >> 4) : (*in & 0x0f);
            StoreSample(out, DecodeSample(code, states[ch]));
            if (++ch == channels) ch = 0;
        }
    }
}

}  // namespace platform::posix
