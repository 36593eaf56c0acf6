/*
 * Narrows doubles to 32-bit integers, settling NaN and out-of-range values before the cast.
 */
#include "module/numbers.h"

#include <cmath>

int32_t TruncateToInt32(double value) {
    // NaN fails both comparisons below and would reach the cast.
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return INT32_MAX;
    if (value <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(value);  // in range: truncation toward zero is defined
}

// For example, -1.5 truncates to -1 and becomes 0xFFFFFFFF.
uint32_t EventValue(double value) { return static_cast<uint32_t>(TruncateToInt32(value)); }
