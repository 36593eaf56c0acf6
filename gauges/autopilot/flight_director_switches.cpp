/*
 * Copies the switch position into fd_switch_value before choosing the picture, so the value stays
 * current even from the picture that is hidden.
 */
#include "gauges/autopilot/flight_director_switches.h"

#include "module/pictures.h"

double FdSwitchDayPicture(double& fd_switch_value, int32_t night_artwork, double switch_position) {
    fd_switch_value = switch_position;
    return night_artwork != 0 ? kHiddenPicture : switch_position;
}

double FdSwitchNightPicture(double& fd_switch_value, int32_t night_artwork, double switch_position) {
    fd_switch_value = switch_position;
    return night_artwork != 0 ? switch_position : kHiddenPicture;
}
