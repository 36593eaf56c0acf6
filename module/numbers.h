// Conversions and bounded text, the only ways numbers leave the rules' doubles.
#pragma once

#include <cmath>
#include <cstdint>

// Truncates toward zero. NaN gives 0; values beyond the 32-bit range give the nearest limit, so no
// input from the simulator can make the conversion undefined. Inline: the gauges call it for most of
// their numbers, every frame.
inline int32_t TruncateToInt32(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return INT32_MAX;
    if (value <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(value);  // in range: truncation toward zero is defined
}

// The 32-bit pattern a host event carries for a double value: truncated toward zero, a negative
// value travelling as its two's complement.
uint32_t EventValue(double value);

// Milliseconds elapsed between two readings of the 32-bit millisecond clock; the unsigned difference
// keeps a timer running across the count's wrap after 49.7 days.
inline uint32_t ElapsedMilliseconds(uint32_t now, uint32_t then) { return now - then; }
