#include "gauges/pedestal/control_stand_pictures.h"

#include <cstdint>
#include <initializer_list>

#include "module/numbers.h"

namespace {
// The flap angles the lever has a picture for, in whole degrees as the lever's value truncates to them.
struct FlapPicture {
    uint32_t from_deg;
    uint32_t to_deg;
    double picture;
};
// clang-format off
constexpr FlapPicture kFlapPictures[] = {
    {0, 0, 0},    // UP
    {1, 6, 1},    // 1 (and 5, whose value truncates to 4)
    {7, 12, 2},
    {15, 15, 3},
    {20, 20, 4},
    {25, 25, 5},
    {30, 30, 6},
};
// clang-format on
constexpr uint32_t kFullFlapDeg = 30;
constexpr double kFullFlapPicture = 6;
constexpr double kFlapUpPicture = 0;

// Angles between the pictured ones (13, 14, 16 to 19, 21 to 24, 26 to 29) show the picture of the
// nearest pictured angle. A flap handle spaced evenly over its seven detents (16384 x n / 6) stands
// at values that truncate to 19, 24 and 29 degrees at the detents 20, 25 and 30: the nearest picture
// is exactly the detent the lever is in, and a lever between detents shows the one it is closest to.
double NearestFlapPicture(uint32_t angle_deg) {
    double picture = kFlapUpPicture;
    uint32_t best_distance = UINT32_MAX;
    for (const FlapPicture& pictured : kFlapPictures) {
        for (uint32_t deg : {pictured.from_deg, pictured.to_deg}) {
            const uint32_t distance = deg > angle_deg ? deg - angle_deg : angle_deg - deg;
            if (distance < best_distance) {
                best_distance = distance;
                picture = pictured.picture;
            }
        }
    }
    return picture;
}

double FlapLeverIndex(double flap_lever) {
    // Taken as an unsigned number, a negative angle lands far above 30.
    const uint32_t a = static_cast<uint32_t>(TruncateToInt32(flap_lever * 30 / 16384));
    for (const FlapPicture& pictured : kFlapPictures) {
        if (a >= pictured.from_deg && a <= pictured.to_deg) return pictured.picture;
    }
    // A lever beyond full flap shows full flap; one behind UP (a negative value, whose bit pattern is
    // above the signed range) shows UP.
    if (a > static_cast<uint32_t>(INT32_MAX)) return kFlapUpPicture;
    if (a > kFullFlapDeg) return kFullFlapPicture;
    return NearestFlapPicture(a);
}

constexpr double kSpeedbrakePercentPerUnit = 0.006103515625;  // 100 / 16384
constexpr double kSpeedbrakeArmedLimitPct = 35;

double SpeedbrakeLeverIndex(double speedbrake_lever) {
    const double p = speedbrake_lever * kSpeedbrakePercentPerUnit;
    if (p == 0) return 0;                                  // DOWN
    if (p > 0 && p <= kSpeedbrakeArmedLimitPct) return 1;  // ARMED
    // Beyond 35 percent, below 0, or a value that is no number at all.
    return 2;  // UP
}

double TwoPositionIndex(double value) {
    if (value == 0) return 0;
    if (value > 0) return 1;
    if (value < 0) return value;
    // NaN: neither position is told; the switch shows its first one rather than a picture number
    // that is no number.
    return 0;
}
}  // namespace

double FlapLeverPicture(double flap_lever, Artwork variant, int32_t night_artwork) {
    return ForArtwork(variant, night_artwork, FlapLeverIndex(flap_lever));
}

double SpeedbrakeLeverPicture(double speedbrake_lever, Artwork variant, int32_t night_artwork) {
    return ForArtwork(variant, night_artwork, SpeedbrakeLeverIndex(speedbrake_lever));
}

double TwoPositionPicture(double value, Artwork variant, int32_t night_artwork) {
    return ForArtwork(variant, night_artwork, TwoPositionIndex(value));
}
