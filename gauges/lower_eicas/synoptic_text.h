// What a synoptic page's readout rule decided: the text as printed (the element keeps as much of it
// as its maximum length allows), the value the callback returns, and the text colour it sets for the
// drawing when recolour is true.
#pragma once

#include <cstdint>

#include "module/element_text.h"

struct SynopticText {
    char text[24] = {};
    double result = 0;
    bool recolour = false;
    uint32_t colour = 0;  // 0x00BBGGRR
};

// Prints with the module's own formatter; the text is cut to the struct's buffer, whatever the value.
SynopticText PrintedText(double result, const char* format, ...) TORVIK_PRINTF_FORMAT(2, 3);
