// Writing a string element's text: always bounded by the element's maximum length.
//
// The formatting is the module's own, not the C runtime's: the same value gives the same characters
// on every platform the module is built for (Windows' printf rounds some values differently from
// glibc's), whatever the locale, without allocating. The formats are printf's: conversions d, i, u,
// x, X, c, s, f, F and %%, the flags '-', '+', ' ', '0' and '#', a width and a precision (both may
// be '*'), and the length modifiers hh, h, l, ll, j, z and t. Output is what glibc's snprintf
// writes, cut to the buffer. At a conversion outside that set the text ends where it stands.
#pragma once

#include <cstdarg>
#include <cstdint>

#include "module/records.h"

// The compiler checks every call's arguments against the format, with the C99 rules on every target
// (on MinGW plain `printf` would mean the Windows runtime's dialect).
#if defined(__MINGW32__) && !defined(__clang__)
#define TORVIK_PRINTF_FORMAT(format_index, first_argument) \
    __attribute__((format(gnu_printf, format_index, first_argument)))
#else
#define TORVIK_PRINTF_FORMAT(format_index, first_argument) __attribute__((format(printf, format_index, first_argument)))
#endif

// Formats printf-style into the element's text buffer, keeping at most maximum_length characters
// plus the terminator, whatever the value. Does nothing while the host has given no buffer.
void WriteElementText(StringElement* element, const char* format, ...) TORVIK_PRINTF_FORMAT(2, 3);

// The same into any buffer of `capacity` bytes (capacity includes the terminator). A capacity of 0
// writes nothing.
void WriteBoundedText(char* buffer, uint32_t capacity, const char* format, ...) TORVIK_PRINTF_FORMAT(3, 4);

// The same with the arguments as a va_list.
void WriteBoundedTextV(char* buffer, uint32_t capacity, const char* format, va_list arguments);
