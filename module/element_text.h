// Writing a string element's text: always bounded by the element's maximum length.
#pragma once

#include <cstdarg>
#include <cstdint>

#include "module/records.h"

// Formats printf-style into the element's text buffer, keeping at most maximum_length characters
// plus the terminator, whatever the value. Does nothing while the host has given no buffer.
void WriteElementText(StringElement* element, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The same into any buffer of `capacity` bytes (capacity includes the terminator).
void WriteBoundedText(char* buffer, uint32_t capacity, const char* format, ...) __attribute__((format(printf, 3, 4)));
