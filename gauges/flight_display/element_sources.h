// What the flight display's callbacks read of the element the host is drawing: the sources the host
// refreshed, by kind. The host hands every callback the element record; each kind's record begins
// with the common part.
#pragma once

#include "module/records.h"

namespace element_source {

inline StringElement* AsString(GaugeElement* element) { return reinterpret_cast<StringElement*>(element); }
inline double Text(GaugeElement* element, int index) { return AsString(element)->sources[index].value; }
inline double Icon(GaugeElement* element) { return reinterpret_cast<IconElement*>(element)->source.value; }
inline double Needle(GaugeElement* element) { return reinterpret_cast<NeedleElement*>(element)->source.value; }
inline double SliderHorizontal(GaugeElement* element) {
    return reinterpret_cast<SliderElement*>(element)->horizontal_source.value;
}
inline double SliderVertical(GaugeElement* element) {
    return reinterpret_cast<SliderElement*>(element)->vertical_source.value;
}
inline double MovingImage(GaugeElement* element) {
    return reinterpret_cast<MovingImageElement*>(element)->vertical_source.value;
}
enum SpriteAxis { kHorizontal = 0, kVertical = 1, kRotation = 2 };
inline double Sprite(GaugeElement* element, SpriteAxis axis) {
    return reinterpret_cast<SpriteElement*>(element)->sources[axis].variable.value;
}

}  // namespace element_source
