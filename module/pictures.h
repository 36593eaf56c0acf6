// What an element's callback returns to hide the element: no picture at all. Any other value picks
// the picture of that number (an icon's, a sprite's, a moving image's frame).
#pragma once

#include <cstdint>

inline constexpr int32_t kHiddenPicture = -1;
