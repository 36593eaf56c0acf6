/*
 * Picks the cover face for a light button: a switch value of 0 shows exactly one face, day or
 * night, and any other value hides both.
 */
#include "gauges/overhead/unlit_caps.h"

#include "module/pictures.h"

double UnlitCapDayPicture(int32_t night_artwork, double light_switch) {
    return light_switch == 0 && night_artwork == 0 ? 1 : kHiddenPicture;
}

double UnlitCapNightPicture(int32_t night_artwork, double light_switch) {
    return light_switch == 0 && night_artwork != 0 ? 1 : kHiddenPicture;
}
