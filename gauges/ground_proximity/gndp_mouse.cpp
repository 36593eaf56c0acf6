/*
 * Passes one inhibit word per click to PushInhibitSwitch and reports the click as handled. The
 * words live in the shared panel state, where the legends and ChooseGpwsAlert read them.
 */
#include "gauges/ground_proximity/gndp_mouse.h"

#include "gauges/ground_proximity/inhibit_switches.h"
#include "state/panel_state.h"

namespace {
constexpr int32_t kHandled = 1;
}  // namespace

int32_t TORVIK_CALL GsInhibitSwitchClick(const ClickPoint*, uint32_t) {
    PushInhibitSwitch(Panel().gpws_gs_inhibit);
    return kHandled;
}

int32_t TORVIK_CALL FlapInhibitSwitchClick(const ClickPoint*, uint32_t) {
    PushInhibitSwitch(Panel().gpws_flap_inhibit);
    return kHandled;
}

int32_t TORVIK_CALL GearInhibitSwitchClick(const ClickPoint*, uint32_t) {
    PushInhibitSwitch(Panel().gpws_gear_inhibit);
    return kHandled;
}
