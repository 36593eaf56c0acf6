// Whether a text is UTF-8, and where it stops being so: a scenario's error names the line a bad byte
// is on (the TOML reader places one at the start of a line on the line before).
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace torvik_host {

struct TextPlace {
    size_t offset = 0;  // of the first byte that is not UTF-8
    int line = 1;       // 1-based
    int column = 1;     // 1-based, in bytes
};

// Nothing when `text` is well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
std::optional<TextPlace> FirstInvalidUtf8(std::string_view text);

}  // namespace torvik_host
