/*
 * Formats a readout into its fixed buffer and pairs it with a result the caller supplies
 * separately.
 */
#include "gauges/lower_eicas/synoptic_text.h"

#include <cstdarg>

SynopticText PrintedText(double result, const char* format, ...) {
    SynopticText printed;
    printed.result = result;
    va_list arguments;
    va_start(arguments, format);
    WriteBoundedTextV(printed.text, sizeof printed.text, format, arguments);
    va_end(arguments);
    return printed;
}
