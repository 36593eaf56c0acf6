#include "gauges/pedestal/lever_visibility.h"

namespace {
// Within a group: the day lever first, then the day reverse picture, the night lever, the night reverse.
uint32_t ShownInGroup(const uint32_t (&group)[4], int32_t frame, bool night) {
    const bool reversed = frame != kNoReverseFrame;
    return group[(night ? 2 : 0) + (reversed ? 1 : 0)];
}
}  // namespace

LeverVisibility LeverVisibilityFor(const ReverserFrameState& frames, int32_t night_artwork) {
    const bool night = night_artwork != 0;
    return {ShownInGroup(kLeftLeverGroup, frames.reverser_frame_left, night),
            ShownInGroup(kRightLeverGroup, frames.reverser_frame_right, night), kTrimSwitchGroup[night ? 1 : 0]};
}
