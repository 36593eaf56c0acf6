// The N2 dials, their exceedance pictures and their readouts: the upper display and the lower
// display's ENG page draw them alike, at the same places, from the same sources. Each table lists
// these rows at its own place in its chain; they are written once, here.
#pragma once

#include <cstdint>

#include "gauges/eicas/secondary_engine_elements.h"
#include "gauges/eicas/secondary_engine_rules.h"
#include "module/definition_builders.h"
#include "module/element_chain.h"

namespace n2_rows {

inline constexpr uint32_t kRightN2 = 0x284;
inline constexpr uint32_t kLeftN2 = 0x271;

// A dial's sprite turns by its source; the rotation scale is -1.
constexpr SpriteRow Dial(int32_t centre_x, int32_t centre_y, uint32_t source, ElementCallback callback) {
    return SpriteRow{centre_x, centre_y, {0, 0, nullptr}, {0, 0, nullptr}, {source, -1.0, callback}};
}
// The engine readouts: Courier New, light grey on dark blue, 22 high.
constexpr StringRow Readout(uint32_t source, uint32_t width, uint32_t maximum_length, ElementCallback callback) {
    return StringRow{{source, 0, 0}, width, 22, eicas::Rgb(250, 250, 250), eicas::Rgb(0, 56, 80), eicas::Rgb(92, 92, 92), "Courier New", 400,
                     maximum_length, callback};
}

// clang-format off
inline constexpr ElementRow kRightArc1   = Sprite({352,  136, 2, 0x87, kFailureAction3}, Dial(186, 36, kRightN2, N2ArcFirstHalf));
inline constexpr ElementRow kRightArc2   = Sprite({368,  136, 2, 0x87, kFailureAction3}, Dial(186, 36, kRightN2, N2ArcSecondHalf));
inline constexpr ElementRow kRightLimit  = Icon  ({384,  136, 2, 0x7,  kFailureAction3}, {kRightN2, 1, 0, N2ExceedancePicture});
inline constexpr ElementRow kRightHold   = Icon  ({1296, 136, 2, 0x7,  kFailureAction3}, {kRightN2, 1, 0, RightN2ExceedanceHold});
inline constexpr ElementRow kLeftArc1    = Sprite({352,  11,  2, 0x87, kFailureAction3}, Dial(61, 36, kLeftN2, N2ArcFirstHalf));
inline constexpr ElementRow kLeftArc2    = Sprite({368,  11,  2, 0x87, kFailureAction3}, Dial(61, 36, kLeftN2, N2ArcSecondHalf));
inline constexpr ElementRow kLeftLimit   = Icon  ({384,  11,  2, 0x7,  kFailureAction3}, {kLeftN2, 1, 0, N2ExceedancePicture});
inline constexpr ElementRow kLeftHold    = Icon  ({1296, 11,  2, 0x7,  kFailureAction3}, {kLeftN2, 1, 0, LeftN2ExceedanceHold});
inline constexpr ElementRow kRightTenths = String(227, 7, 0x7, kFailureAction3, Readout(kRightN2, 14, 1, N2TenthsDigit));
inline constexpr ElementRow kRightWhole  = String(184, 7, 0x7, kFailureAction3, Readout(kRightN2, 41, 3, N2WholePart));
inline constexpr ElementRow kLeftTenths  = String(102, 7, 0x7, kFailureAction3, Readout(kLeftN2, 14, 1, N2TenthsDigit));
inline constexpr ElementRow kLeftWhole   = String(60,  7, 0x7, kFailureAction3, Readout(kLeftN2, 41, 3, N2WholePart));
// clang-format on

}  // namespace n2_rows
