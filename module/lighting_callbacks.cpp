#include "module/lighting_callbacks.h"

#include "module/pictures.h"
#include "state/panel_state.h"

double TORVIK_CALL LitWhenBacklight(GaugeElement*) { return Panel().backlight_on != 0 ? 1.0 : kHiddenPicture; }

double TORVIK_CALL LitWhenNight(GaugeElement*) { return Panel().night_artwork != 0 ? 1.0 : kHiddenPicture; }

double TORVIK_CALL NightPicture(GaugeElement* element) {
    return Panel().night_artwork != 0 ? ElementValue(element) : kHiddenPicture;
}

double TORVIK_CALL DayPicture(GaugeElement* element) {
    return Panel().night_artwork == 0 ? ElementValue(element) : kHiddenPicture;
}

// Unlike the others this one does not follow lighting power: the overhead's night artwork shows
// whenever its switch is on outside daytime.
double TORVIK_CALL OverheadNightArtwork(GaugeElement* element) {
    return ElementValue(element) != 0 && Panel().time_of_day != 1 ? 1.0 : kHiddenPicture;
}

double PanelLightOverlayPicture(double switch_value, double time_of_day) {
    return switch_value != 0 && time_of_day != 1 ? 0.0 : kHiddenPicture;
}

double TORVIK_CALL PanelLightOverlay(GaugeElement* element) {
    return PanelLightOverlayPicture(ElementValue(element), Panel().time_of_day);
}

// NaN is not zero: a light whose variable the simulator cannot give stays lit rather than vanishing.
double LitWhenNonZeroPicture(double value) { return value != 0 ? 0.0 : kHiddenPicture; }

double TORVIK_CALL LitWhenNonZero(GaugeElement* element) { return LitWhenNonZeroPicture(ElementValue(element)); }
