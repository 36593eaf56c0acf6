#include "module/element_text.h"

#include <cstdio>

namespace {
void WriteBoundedTextV(char* buffer, uint32_t capacity, const char* format, va_list arguments) {
    if (buffer == nullptr || capacity == 0) return;
    std::vsnprintf(buffer, capacity, format, arguments);
}
}  // namespace

void WriteElementText(StringElement* element, const char* format, ...) {
    if (element == nullptr || element->text_buffer == nullptr) return;
    va_list arguments;
    va_start(arguments, format);
    WriteBoundedTextV(element->text_buffer, element->maximum_length + 1u, format, arguments);
    va_end(arguments);
}

void WriteBoundedText(char* buffer, uint32_t capacity, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    WriteBoundedTextV(buffer, capacity, format, arguments);
    va_end(arguments);
}
