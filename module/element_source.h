// What a callback reads of the element the host is drawing: the sources the host refreshed, by kind,
// and the text record a string's callback writes into. The host hands every callback the element
// record; each kind's record begins with the common part, so the element is the first member of its
// kind's record. Every gauge reads its sources through these, and nothing else casts an element.
#pragma once

#include <cstring>

#include "module/records.h"

namespace element_source {

template <typename Record>
Record* As(GaugeElement* element) {
    return reinterpret_cast<Record*>(element);
}

inline StringElement* AsString(GaugeElement* element) { return As<StringElement>(element); }
inline double Text(GaugeElement* element, int index = 0) { return AsString(element)->sources[index].value; }
// A text variable's value field holds a pointer to its zero-terminated text (in its first four bytes
// on a 32-bit host): the bytes are copied out as a pointer, never read as a number.
inline const char* TextSource(GaugeElement* element, int index = 0) {
    const char* text = nullptr;
    static_assert(sizeof text <= sizeof AsString(element)->sources[index].value);
    std::memcpy(&text, &AsString(element)->sources[index].value, sizeof text);
    return text;
}
inline double Icon(GaugeElement* element) { return As<IconElement>(element)->source.value; }
inline double Needle(GaugeElement* element) { return As<NeedleElement>(element)->source.value; }
inline double SliderHorizontal(GaugeElement* element) { return As<SliderElement>(element)->horizontal_source.value; }
inline double SliderVertical(GaugeElement* element) { return As<SliderElement>(element)->vertical_source.value; }
inline double MovingImageHorizontal(GaugeElement* element) {
    return As<MovingImageElement>(element)->horizontal_source.value;
}
inline double MovingImageVertical(GaugeElement* element) {
    return As<MovingImageElement>(element)->vertical_source.value;
}
enum SpriteAxis { kHorizontal = 0, kVertical = 1, kRotation = 2 };
inline double Sprite(GaugeElement* element, SpriteAxis axis) {
    return As<SpriteElement>(element)->sources[axis].variable.value;
}

}  // namespace element_source

// The value of an element's first source variable (offset 0x48 for every kind that has one), whatever
// its kind; 0 for a static image, which has none. The callbacks shared by several kinds read this.
double ElementValue(const GaugeElement* element);
