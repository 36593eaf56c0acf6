/*
 * Passes the panel's night artwork word and the element's own value to the picture rules for unlit
 * button faces.
 */
#include "gauges/overhead/moh_elements.h"

#include "gauges/overhead/unlit_caps.h"
#include "module/lighting_callbacks.h"
#include "state/panel_state.h"

double TORVIK_CALL UnlitCapDay(GaugeElement* element) {
    return UnlitCapDayPicture(Panel().night_artwork, ElementValue(element));
}

double TORVIK_CALL UnlitCapNight(GaugeElement* element) {
    return UnlitCapNightPicture(Panel().night_artwork, ElementValue(element));
}
