#include "host/support/utf8.h"

namespace torvik_host {

namespace {
// The length of the well-formed sequence that starts at `at`, or 0 when none does.
size_t SequenceLength(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    if (first < 0x80) return 1;
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        if (first == 0xE0) low = 0xA0;   // no overlong three-byte forms
        if (first == 0xED) high = 0x9F;  // no surrogates
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        if (first == 0xF0) low = 0x90;   // no overlong four-byte forms
        if (first == 0xF4) high = 0x8F;  // nothing past U+10FFFF
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (size_t i = 2; i < length; ++i) {
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
    }
    return length;
}
}  // namespace

std::optional<TextPlace> FirstInvalidUtf8(std::string_view text) {
    TextPlace place;
    for (size_t at = 0; at < text.size();) {
        const size_t length = SequenceLength(text, at);
        if (length == 0) {
            place.offset = at;
            return place;
        }
        if (text[at] == '\n') {
            ++place.line;
            place.column = 1;
        } else {
            place.column += static_cast<int>(length == 1 ? 1 : length);
        }
        at += length;
    }
    return std::nullopt;
}

}  // namespace torvik_host
