#include "gauges/autopilot/flight_director_switches.h"

#include "module/pictures.h"
#include "state/panel_state.h"

double FdSwitchDayPicture(PanelState& panel, double switch_position) {
    panel.fd_switch_value = switch_position;
    return panel.night_artwork != 0 ? kHiddenPicture : switch_position;
}

double FdSwitchNightPicture(PanelState& panel, double switch_position) {
    panel.fd_switch_value = switch_position;
    return panel.night_artwork != 0 ? switch_position : kHiddenPicture;
}
