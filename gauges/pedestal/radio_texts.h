// The radio panel's figures: each rule turns the number the simulator gives into the text its window
// shows (a printf-style format and its one argument) and the number the element callback returns.
// Numbers shown as whole numbers are truncated toward zero, so 359.9 shows 359, never 360.
#pragma once

#include <cstdint>

// A figure shown as a whole number ("%6d", "%04d", "%03d").
struct WholeNumberText {
    const char* format;
    int32_t number;
    double result;
};

// A figure shown with its decimals ("%.3f", "%.1f").
struct DecimalText {
    const char* format;
    double number;
    double result;
};

// Longest text of each window, in characters.
inline constexpr uint32_t kComFrequencyLength = 6;
inline constexpr uint32_t kTransponderCodeLength = 4;
inline constexpr uint32_t kNavFrequencyLength = 7;
inline constexpr uint32_t kAdfFrequencyLength = 6;
inline constexpr uint32_t kCourseLength = 3;
inline constexpr uint32_t kRadialLength = 3;

// A communication radio's frequency in kilohertz, whole kilohertz right-aligned in six places
// (118.000 MHz shows 118000).
WholeNumberText ComFrequencyText(double frequency_khz);
// A navigation radio's frequency in megahertz, always with three decimals.
DecimalText NavFrequencyText(double frequency_mhz);
// An ADF's frequency in kilohertz, always with one decimal.
DecimalText AdfFrequencyText(double frequency_khz);
// The transponder code, four digits with leading zeros.
WholeNumberText TransponderCodeText(double code);
// The NAV 1 course in degrees; 0 shows as 360.
WholeNumberText CourseText(double course_deg);
// A radial given in 1/65536 of a full circle, shown in degrees; a negative angle is taken once round
// the circle, and nothing wraps above 360.
WholeNumberText RadialText(double radial_units);
