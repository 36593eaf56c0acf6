// Showing what an EICAS readout rule decided: its text in the element's buffer, its colour when the
// rule recolours it, and the picture the callback returns.
#pragma once

#include "gauges/eicas/secondary_engine_rules.h"
#include "module/element_source.h"
#include "module/element_text.h"

namespace eicas_elements {

inline double Show(GaugeElement* element, const ReadoutText& readout) {
    StringElement* text = element_source::AsString(element);
    WriteElementText(text, readout.format, readout.number);
    if (readout.recolour) text->text_colour = readout.colour;
    return readout.result;
}

}  // namespace eicas_elements
