// How the flight display's rules take numbers apart: integer parts truncated toward zero, remainders
// of the integer part taken as an unsigned 32-bit number (so a negative value wraps), and limits.
#pragma once

#include <cstdint>

#include "module/numbers.h"

inline int32_t IntegerPart(double value) { return TruncateToInt32(value); }

// The integer part as an unsigned 32-bit number: -1 becomes 4294967295. Values beyond the 32-bit
// range stop at its limits, like every conversion in the module.
inline uint32_t UnsignedIntegerPart(double value) { return static_cast<uint32_t>(TruncateToInt32(value)); }

// The integer part's remainder by `divisor`, as a small number.
inline int32_t Remainder(double value, uint32_t divisor) {
    return static_cast<int32_t>(UnsignedIntegerPart(value) % divisor);
}

// Limits a value to [low, high]; a NaN passes through unchanged, for the host to draw as it may.
inline double Limit(double value, double low, double high) {
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

// A text of up to two integers: the format as the display writes it and its numbers (a format with
// fewer conversions ignores the rest, a blank text all of them).
struct NumberText {
    const char* format;
    int32_t first = 0;
    int32_t second = 0;
};
