#include "module/lighting_callbacks.h"

#include "state/panel_state.h"

double ElementValue(const GaugeElement* element) {
    // Every kind with a source keeps its first ModuleVar right after the common part.
    const auto* source = reinterpret_cast<const ModuleVar*>(reinterpret_cast<const char*>(element) + sizeof(GaugeElement));
    return source->value;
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
