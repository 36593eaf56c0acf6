// One sample of each uncompressed encoding to 16 bits, rounded and clipped exactly as sox does it:
// sox first widens every sample to 32 bits, then rounds half up to 16 bits and clips at the top.
// Inline, as the decoding loops call them once per sample.
#pragma once

#include <cmath>
#include <cstdint>

namespace platform::posix {

// From a 32-bit sample: add half of the dropped 16 bits and keep the top 16; only the positive end
// can overflow, and it clips.
constexpr int16_t SampleFromWide(int32_t sample) {
    if (sample > INT32_MAX - 0x8000) return INT16_MAX;
    return static_cast<int16_t>((static_cast<int64_t>(sample) + 0x8000) >> 16);
}

constexpr int16_t SampleFromPcm24(int32_t sample) {
    return SampleFromWide(static_cast<int32_t>(static_cast<uint32_t>(sample) << 8));
}

constexpr int16_t SampleFromPcm32(int32_t sample) { return SampleFromWide(sample); }

inline int16_t SampleFromFloat(double sample) {
    // Full scale is 1.0 = 2^31 on the 32-bit scale, rounded half away from zero and clipped there.
    const double scaled = sample * 2147483648.0;
    int32_t wide;
    if (std::isnan(scaled)) {
        // sox's float-to-integer conversion yields the x86 "integer indefinite" here.
        wide = INT32_MIN;
    } else if (scaled < 0) {
        // Above -2^31 - 0.5 the rounded value truncates to at least INT32_MIN: the conversion is defined.
        wide = scaled <= INT32_MIN - 0.5 ? INT32_MIN : static_cast<int32_t>(scaled - 0.5);
    } else {
        // Below 2^31 - 0.5 it truncates to at most INT32_MAX.
        wide = scaled >= INT32_MAX + 0.5 ? INT32_MAX : static_cast<int32_t>(scaled + 0.5);
    }
    return SampleFromWide(wide);
}

// G.711 expansion: a sign bit, a three-bit segment (exponent) and a four-bit step within it.
constexpr int16_t SampleFromALaw(uint8_t code) {
    const uint8_t value = code ^ 0x55;
    int32_t magnitude = (value & 0x0f) << 4;
    const int segment = (value & 0x70) >> 4;
    if (segment == 0) {
        magnitude += 8;
    } else {
        magnitude += 0x108;
        magnitude <<= segment - 1;
    }
    return static_cast<int16_t>((value & 0x80) != 0 ? magnitude : -magnitude);
}

constexpr int16_t SampleFromMuLaw(uint8_t code) {
    constexpr int32_t kBias = 0x84;
    const uint8_t value = static_cast<uint8_t>(~code);
    int32_t magnitude = ((value & 0x0f) << 3) + kBias;
    magnitude <<= (value & 0x70) >> 4;
    return static_cast<int16_t>((value & 0x80) != 0 ? kBias - magnitude : magnitude - kBias);
}

}  // namespace platform::posix
