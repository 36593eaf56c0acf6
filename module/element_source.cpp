#include "module/element_source.h"

double ElementValue(const GaugeElement* element) {
    if (element == nullptr) return 0;
    // Every kind begins with the common part, so the element is the first member of its kind's record.
    switch (element->kind) {
        case kElementNeedle: return reinterpret_cast<const NeedleElement*>(element)->source.value;
        case kElementString: return reinterpret_cast<const StringElement*>(element)->sources[0].value;
        case kElementSlider: return reinterpret_cast<const SliderElement*>(element)->horizontal_source.value;
        case kElementIcon: return reinterpret_cast<const IconElement*>(element)->source.value;
        case kElementMovingImage: return reinterpret_cast<const MovingImageElement*>(element)->horizontal_source.value;
        case kElementSprite: return reinterpret_cast<const SpriteElement*>(element)->sources[0].variable.value;
        default: return 0;
    }
}
