// A rule's text as the element shows it: formatted into a buffer of the element's maximum length plus
// the terminator, as the module writes every text.
#pragma once

#include <cstdint>
#include <string>

#include "gauges/flight_display/display_numbers.h"
#include "module/element_text.h"

inline std::string Rendered(const NumberText& text, uint32_t maximum_length) {
    char buffer[32] = {};
    WriteBoundedText(buffer, maximum_length + 1, text.format, text.first, text.second);
    return buffer;
}
