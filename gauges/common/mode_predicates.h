// Questions about the autopilot's engaged modes that several rules ask of the shared words.
#pragma once

#include <cstdint>

// VNAV or FLCH flies the vertical path.
inline bool VnavOrFlch(int32_t vnav_engaged, int32_t flch_engaged) { return vnav_engaged != 0 || flch_engaged != 0; }

// The engaged modes that may own the vertical path, as the shared words hold them.
struct VerticalPathWords {
    int32_t alt_hold_engaged = 0;
    int32_t vnav_engaged = 0;
    int32_t flch_engaged = 0;
};

// ALT HOLD, VNAV or FLCH owns the vertical path (the V/S and ALTITUDE windows follow the crew's
// selection or go blank).
inline bool AltHoldVnavOrFlch(const VerticalPathWords& words) {
    return words.alt_hold_engaged != 0 || VnavOrFlch(words.vnav_engaged, words.flch_engaged);
}
