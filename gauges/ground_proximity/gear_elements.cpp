/*
 * Turns the gear lever's value into its day and night pictures, of which at most one shows at a
 * time. The day callback also runs the callouts, on words in Panel() and state kept in Gear().
 */
#include "gauges/ground_proximity/gear_elements.h"

#include "gauges/ground_proximity/gear_state.h"
#include "gauges/ground_proximity/gear_variables.h"
#include "gauges/ground_proximity/radio_altitude_callouts.h"
#include "module/effects.h"
#include "module/lighting_callbacks.h"
#include "module/pictures.h"
#include "state/panel_state.h"

namespace {
// Any value from 1 up gives picture 1; 0.5 still gives picture 0.
double LeverPicture(double gear_lever) { return gear_lever >= 1 ? 1.0 : 0.0; }
}  // namespace

double TORVIK_CALL GearLeverPicture(GaugeElement* element) {
    const PanelState& panel = Panel();
    CalloutInputs inputs;
    inputs.gear_lever = ElementValue(element);
    inputs.vertical_speed = gear_variables.vertical_speed.value;
    inputs.flap_position = gear_variables.flap_position.value;
    const CalloutWords words{panel.radio_altitude, panel.alerts_enabled, panel.sounds};
    // Called before the night test, because returning early at night would stop the callouts too.
    const double picture = RadioAltitudeCallouts(words, Gear().callouts, inputs, AlertSounds());
    return panel.night_artwork != 0 ? kHiddenPicture : picture;
}

double TORVIK_CALL GearLeverNightPicture(GaugeElement* element) {
    return Panel().night_artwork != 0 ? LeverPicture(ElementValue(element)) : kHiddenPicture;
}
