// The exterior lighting strip's push-button faces: the artwork shows each button's ON legend, and
// the face picture covers it while the light is off, the day or the night face as the artwork is.
#pragma once

#include <cstdint>

// The day or the night face by the shared word night_artwork.
double UnlitCapDayPicture(int32_t night_artwork, double light_switch);
double UnlitCapNightPicture(int32_t night_artwork, double light_switch);
