// The formats and values the module's formatter is checked with: against glibc's snprintf on Linux
// (element_text_test.cpp), and on Windows against the Linux build's own output
// (tests/windows/element_text_probe.cpp).
#pragma once

#include <cstdint>
#include <limits>

namespace element_text_cases {

inline constexpr int kIntegers[] = {
    0, 1, -1, 5, -5, 7, -7, 9, 10, -10, 42, 99, -99, 100, -100, 359, 360, 999, 1000, -999, 4095, 7777, 9999,
    -9999, 10000, 12345, -12345, 32767, -32768, 65535, 99999, 100000, -100000, 999999, 1000000, 1234567,
    INT32_MAX, INT32_MAX - 1, INT32_MIN, INT32_MIN + 1,
};

inline constexpr const char* kIntegerFormats[] = {
    // The formats of the gauges' windows and readouts (every one the gauges' sources write must be
    // here: element_text_test.cpp looks for them).
    "%03d", "%2d", "%3d", "%4d", ".%02d", "%01d", "%02d", "%04d", "%05d", "+%04d", "%+2d", "%6d", "/%03d",
    "BARO %4d", "DME %3d", "RADIO %3d", "R%2d.0", "L%2d.0", "R %1d.0", "L %1d.0", "%3d.0", " %1d.00", "%1d", "%d",
    "%i",
    // Flags, widths and precisions around them.
    "%-5d", "% d", "%+d", "% 05d", "%+05d", "%-+6d", "%.3d", "%.0d", "%+.0d", "% .0d", "%8.3d", "%-8.3d",
    "%08.3d", "%0-5d", "%.12d", "%u", "%5u", "%x", "%X", "%#x", "%#X", "%08x", "%#010x", "%-#8x", "%.0x",
    "%#.0x", "%#5.3X", "%'d",
};

inline constexpr const char* kTwoNumberFormats[] = {"%3d.%01d", "%2d.%01d", "DME%2d.%1d", "%d:%02d", "%2d%%%d"};
inline constexpr int kNumberPairs[][2] = {{0, 0}, {12, 5}, {-3, 9}, {999, 99}, {1000, -1}, {INT32_MIN, INT32_MAX}, {7, 12}};

inline constexpr double kInfinity = std::numeric_limits<double>::infinity();
inline constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kFixedValues[] = {
    // Zeros, halves that round (to even when exact, up or down as their binary value lies), values
    // with many digits, the smallest and largest doubles, and the non-numbers.
    0.0, -0.0, 0.5, -0.5, 1.5, 2.5, -2.5, 3.5, 0.05, -0.05, 0.15, 0.25, 0.35, 0.45, 0.125, 0.375, 0.0625,
    1.005, 2.675, 1.45, 1.55, 123.456, -123.456, 99.95, 99.995, 999.9995, 0.1, 1.0 / 3.0, 2.0 / 3.0, 1e-7,
    -1e-7, 4.9e-324, 2.2250738585072014e-308, 1e15, 1e16 + 1, 123456789012345678.0, 1e22, 1e23, 1e300,
    -1e300, std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(), 2147483647.5,
    -2147483648.5, 4503599627370495.5, kNan, -kNan, kInfinity, -kInfinity,
};

inline constexpr const char* kFixedFormats[] = {
    // The formats of the gauges' readouts.
    "%.1f", "%.2f", "%.3f", " %.2f", "%04f",
    // Around them: every flag, widths, precisions from none to far beyond a double's digits.
    "%f", "%F", "%.0f", "%#.0f", "%#.1f", "%10.3f", "%-10.3f", "%+.2f", "% .2f", "%010.2f", "%+010.2f",
    "%-+10.1f", "% 08.0f", "%5f", "%.17f", "%.20f", "%.40f", "%.330f", "%.1074f", "%.1080f",
};

inline constexpr const char* kTexts[] = {"", "A", "ON", "ABCD", "ABCDEFG", "V/S"};
inline constexpr const char* kTextFormats[] = {"%-4s", "%s", "%4s", "%.2s", "%-6.3s", "%.0s", "%05s", "[%s]"};

inline constexpr int kCharacters[] = {'A', 'z', ' ', '~', 0x80 + 'A'};

}  // namespace element_text_cases
