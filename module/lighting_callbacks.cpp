#include "module/lighting_callbacks.h"

#include "state/panel_state.h"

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

double TORVIK_CALL LitWhenBacklight(GaugeElement*) { return Panel().backlight_on != 0 ? 1.0 : -1.0; }

double TORVIK_CALL LitWhenNight(GaugeElement*) { return Panel().night_artwork != 0 ? 1.0 : -1.0; }

double TORVIK_CALL NightPicture(GaugeElement* element) {
    return Panel().night_artwork != 0 ? ElementValue(element) : -1.0;
}

double TORVIK_CALL DayPicture(GaugeElement* element) {
    return Panel().night_artwork == 0 ? ElementValue(element) : -1.0;
}

// Unlike the others this one does not follow lighting power: the overhead's night artwork shows
// whenever its switch is on outside daytime.
double TORVIK_CALL OverheadNightArtwork(GaugeElement* element) {
    return ElementValue(element) != 0 && Panel().time_of_day != 1 ? 1.0 : -1.0;
}

double PanelLightOverlayPicture(double switch_value, double time_of_day) {
    return switch_value != 0 && time_of_day != 1 ? 0.0 : -1.0;
}

double TORVIK_CALL PanelLightOverlay(GaugeElement* element) {
    return PanelLightOverlayPicture(ElementValue(element), Panel().time_of_day);
}

// NaN is not zero: a light whose variable the simulator cannot give stays lit rather than vanishing.
double LitWhenNonZeroPicture(double value) { return value != 0 ? 0.0 : -1.0; }

double TORVIK_CALL LitWhenNonZero(GaugeElement* element) { return LitWhenNonZeroPicture(ElementValue(element)); }
