// The reverse levers: how far into the reverse range each thrust lever stands, as one of five frames
// of the reverse-lever picture, and the picture itself.
#pragma once

#include <cstdint>

#include "gauges/pedestal/artwork_variant.h"

// -1 while the lever is out of the reverse range, else frame 0 (just into reverse) to 4 (full).
struct ReverserFrameState {
    int32_t reverser_frame_left = 0;
    int32_t reverser_frame_right = 0;
};

inline constexpr int32_t kNoReverseFrame = -1;

enum class LeverSide { kLeft, kRight };

// The frame for a thrust lever value (negative values are the reverse range). A value the simulator
// cannot give (NaN) counts as out of reverse.
int32_t ReverserFrame(double thrust_lever);

struct ReverserFramesInputs {
    double left_thrust_lever;
    double right_thrust_lever;
};

void ReverserFrames(ReverserFrameState& frames, const ReverserFramesInputs& inputs);

// The side's frame while the night artwork matches the variant, else hidden.
double ReverserPicture(const ReverserFrameState& frames, LeverSide side, Artwork variant, int32_t night_artwork);
