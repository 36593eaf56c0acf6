// Reading the source an EICAS element's rule works on, and showing what a readout rule decided.
// The host hands every callback the element record it is drawing; each kind's record begins with
// the common part.
#pragma once

#include "gauges/eicas/secondary_engine_rules.h"
#include "module/element_text.h"
#include "module/records.h"

namespace eicas_elements {

inline StringElement* AsString(GaugeElement* element) { return reinterpret_cast<StringElement*>(element); }

inline double StringSource(GaugeElement* element) { return AsString(element)->sources[0].value; }
inline double IconSource(GaugeElement* element) { return reinterpret_cast<IconElement*>(element)->source.value; }
inline double NeedleSource(GaugeElement* element) { return reinterpret_cast<NeedleElement*>(element)->source.value; }
// The dials' sprites turn: their source is the rotation's.
inline double RotationSource(GaugeElement* element) {
    return reinterpret_cast<SpriteElement*>(element)->sources[2].variable.value;
}
// The bars move vertically: their source is the vertical one.
inline double SliderVerticalSource(GaugeElement* element) {
    return reinterpret_cast<SliderElement*>(element)->vertical_source.value;
}
inline double MovingImageVerticalSource(GaugeElement* element) {
    return reinterpret_cast<MovingImageElement*>(element)->vertical_source.value;
}

inline double Show(GaugeElement* element, const ReadoutText& readout) {
    StringElement* text = AsString(element);
    WriteElementText(text, readout.format, readout.number);
    if (readout.recolour) text->text_colour = readout.colour;
    return readout.result;
}

}  // namespace eicas_elements
