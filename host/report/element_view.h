// What one element showed in the last frame, as the host drew it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "module/records.h"

namespace torvik_host {

struct ElementView {
    const GaugeElement* element = nullptr;
    int index = 0;  // 1-based position in the gauge's tree order
    int depth = 0;  // branch level: next lists of more than one entry on the way from the root
    std::string_view name;  // the element's name in the host's catalogue; empty while it has none
    uint32_t kind = kElementStatic;
    uint32_t bitmap = kNoBitmap;
    bool hidden_flag = false;  // the hidden image-flag bit was set when the element was drawn
    bool drawn = false;        // the host drew it: not hidden, and (icons) not returning -1
    int picture = 0;           // icons: the picture shown (0-based), -1 when the callback hid it
    std::string text;          // strings: the text the callback wrote
    // Needles: [0]; sliders: horizontal, vertical; moving images: vertical in [1]; sprites: the three
    // sources. The callback's result where there is one, else the source value.
    std::array<double, 3> values{};
};

const char* ElementKindName(uint32_t kind);

}  // namespace torvik_host
