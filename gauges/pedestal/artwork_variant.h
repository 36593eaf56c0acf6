// The control stand draws each lever and switch twice at the same place, a day and a night picture;
// exactly one of them shows, chosen by the night artwork.
#pragma once

#include <cstdint>

enum class Artwork { kDay, kNight };

inline constexpr double kHiddenPicture = -1;

// `picture` while the night artwork matches the variant (clear for day, set for night), else hidden.
constexpr double ForArtwork(Artwork variant, int32_t night_artwork, double picture) {
    const bool night = night_artwork != 0;
    return night == (variant == Artwork::kNight) ? picture : kHiddenPicture;
}
