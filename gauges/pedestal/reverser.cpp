/*
 * Sorts both thrust levers into reverse frames, keeps them in shared state and picks one side's
 * frame for drawing.
 */
#include "gauges/pedestal/reverser.h"

int32_t ReverserFrame(double thrust_lever) {
    const double v = thrust_lever;
    // Written as a negation so that NaN, which fails every comparison, leaves here instead of
    // falling through to frame 4.
    if (!(v < 0)) return kNoReverseFrame;
    // The limits are exclusive: -199 gives frame 0, -200 already gives frame 1.
    if (v > -200) return 0;
    if (v > -1000) return 1;
    if (v > -2000) return 2;
    if (v > -3000) return 3;
    return 4;
}

void ReverserFrames(ReverserFrameState& frames, const ReverserFramesInputs& inputs) {
    frames.reverser_frame_left = ReverserFrame(inputs.left_thrust_lever);
    frames.reverser_frame_right = ReverserFrame(inputs.right_thrust_lever);
}

double ReverserPicture(const ReverserFrameState& frames, LeverSide side, Artwork variant, int32_t night_artwork) {
    const int32_t frame = side == LeverSide::kLeft ? frames.reverser_frame_left : frames.reverser_frame_right;
    return ForArtwork(variant, night_artwork, frame);
}
