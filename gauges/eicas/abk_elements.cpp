#include "gauges/eicas/abk_elements.h"

#include <cstring>

#include "gauges/eicas/autobrake.h"
#include "module/element_source.h"
#include "state/panel_state.h"

namespace {
// The host delivers the switch position as a 32-bit integer in the first four bytes of the value
// field, not as a double.
int32_t SwitchPosition(GaugeElement* element) {
    int32_t position = 0;
    std::memcpy(&position, &element_source::As<IconElement>(element)->source.value, sizeof position);
    return position;
}

double Knob(GaugeElement* element, bool lighting_condition) {
    return AutobrakeKnobPicture(Panel().autobrake_selector, Panel().autobrake_state, lighting_condition,
                                SwitchPosition(element));
}
}  // namespace

double TORVIK_CALL DayKnob(GaugeElement* element) { return Knob(element, Panel().night_artwork == 0); }
double TORVIK_CALL NightKnob(GaugeElement* element) { return Knob(element, Panel().night_artwork != 0); }
double TORVIK_CALL BacklightKnob(GaugeElement* element) { return Knob(element, Panel().backlight_on != 0); }
