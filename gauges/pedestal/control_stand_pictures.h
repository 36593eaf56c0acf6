// The pictures of the control stand's levers and switches chosen straight from their variables: the
// flap lever at its detents, the speedbrake lever, and the two-position switches and handle (fuel
// control, parking brake). Each has a day and a night variant; the one not matching the night artwork
// is hidden.
#pragma once

#include <cstdint>

#include "gauges/pedestal/artwork_variant.h"

// The flap lever (0 to 16384 for 0 to 30 degrees): UP 0, then 1 to 6 at the detents 1 to 30.
double FlapLeverPicture(double flap_lever, Artwork variant, int32_t night_artwork);

// The speedbrake lever (0 to 16384 for 0 to 100 percent): 0 DOWN, 1 ARMED, 2 UP.
double SpeedbrakeLeverPicture(double speedbrake_lever, Artwork variant, int32_t night_artwork);

// A switch of two positions: 0 at zero, 1 when positive; a negative value is returned as it is.
double TwoPositionPicture(double value, Artwork variant, int32_t night_artwork);
