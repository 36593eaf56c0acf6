// The control stand draws each lever and switch twice at the same place, a day and a night picture;
// exactly one of them shows, chosen by the night artwork.
#pragma once

#include <cstdint>

#include "module/pictures.h"

enum class Artwork { kDay, kNight };

// `picture` while the night artwork matches the variant (clear for day, set for night), else hidden.
constexpr double ForArtwork(Artwork variant, int32_t night_artwork, double picture) {
    const bool night = night_artwork != 0;
    return night == (variant == Artwork::kNight) ? picture : kHiddenPicture;
}
