// Which of the thrust lever pictures shows: each lever is drawn by four elements (the slider lever and
// the reverse-lever picture, each by day and by night), and exactly one of them is visible. While a
// reverse lever is raised the slider lever gives way to the reverse picture, which draws the thrust
// lever at idle. The alternate pitch trim switch's day and night sliders are chosen the same way.
//
// The gauge callback decides this before the frame's reverse frames are worked out, so it follows the
// frames of the previous frame.
#pragma once

#include <cstdint>

#include "gauges/pedestal/reverser.h"

// Positions along the gauge's element chain.
inline constexpr uint32_t kLeftLeverGroup[] = {3, 4, 5, 6};    // day lever, day reverse, night lever, night reverse
inline constexpr uint32_t kRightLeverGroup[] = {7, 8, 9, 10};  // the same for the right lever
inline constexpr uint32_t kTrimSwitchGroup[] = {23, 24};       // day, night

struct LeverVisibility {
    uint32_t left_lever_shown;   // one of kLeftLeverGroup; the other three are hidden
    uint32_t right_lever_shown;  // one of kRightLeverGroup
    uint32_t trim_switch_shown;  // one of kTrimSwitchGroup
};

LeverVisibility LeverVisibilityFor(const ReverserFrameState& frames, int32_t night_artwork);
