/*
 * Gives the host the frame or offset for the control stand's moving pictures. Day and night twins
 * call the same rule with a different artwork variant, and the panel's night setting is read
 * afresh on each call. Most callbacks work from their own element's source, but the reverse levers
 * show frames that the gauge callback stored earlier in the shared control stand state. The trim
 * switch callback also steps that state.
 */
#include "gauges/pedestal/thr_elements.h"

#include "gauges/pedestal/control_stand_pictures.h"
#include "gauges/pedestal/reverser.h"
#include "gauges/pedestal/thr_state.h"
#include "gauges/pedestal/thr_variables.h"
#include "gauges/pedestal/trim.h"
#include "module/lighting_callbacks.h"
#include "state/panel_state.h"

namespace {
// The reverse lever rows carry source 0, so the element is ignored and the side picks the stored
// frame.
double ReverseLever(LeverSide side, Artwork variant) {
    return ReverserPicture(ControlStand().reverser_frames, side, variant, Panel().night_artwork);
}
}  // namespace

double TORVIK_CALL ReverseLeverLeftDay(GaugeElement*) { return ReverseLever(LeverSide::kLeft, Artwork::kDay); }

double TORVIK_CALL ReverseLeverLeftNight(GaugeElement*) { return ReverseLever(LeverSide::kLeft, Artwork::kNight); }

double TORVIK_CALL ReverseLeverRightDay(GaugeElement*) { return ReverseLever(LeverSide::kRight, Artwork::kDay); }

double TORVIK_CALL ReverseLeverRightNight(GaugeElement*) { return ReverseLever(LeverSide::kRight, Artwork::kNight); }

// Serves the pointers on both trim scales; their rows name the same source, so both get the same
// offset.
double TORVIK_CALL TrimPointerSlider(GaugeElement* element) {
    return TrimPointer(element_source::SliderVertical(element));
}

double TORVIK_CALL FlapLeverDay(GaugeElement* element) {
    return FlapLeverPicture(ElementValue(element), Artwork::kDay, Panel().night_artwork);
}

double TORVIK_CALL FlapLeverNight(GaugeElement* element) {
    return FlapLeverPicture(ElementValue(element), Artwork::kNight, Panel().night_artwork);
}

// Shared by both fuel control switches and the parking brake: the element's own source (0x82, 0xa5
// or 0x143) decides which one is read.
double TORVIK_CALL TwoPositionDay(GaugeElement* element) {
    return TwoPositionPicture(ElementValue(element), Artwork::kDay, Panel().night_artwork);
}

double TORVIK_CALL TwoPositionNight(GaugeElement* element) {
    return TwoPositionPicture(ElementValue(element), Artwork::kNight, Panel().night_artwork);
}

double TORVIK_CALL SpeedbrakeLeverDay(GaugeElement* element) {
    return SpeedbrakeLeverPicture(ElementValue(element), Artwork::kDay, Panel().night_artwork);
}

double TORVIK_CALL SpeedbrakeLeverNight(GaugeElement* element) {
    return SpeedbrakeLeverPicture(ElementValue(element), Artwork::kNight, Panel().night_artwork);
}

// Both switch pictures step the same words each frame; only one of them is visible.
double TORVIK_CALL TrimSwitchSlider(GaugeElement* element) {
    // Held by reference, so the step made here is still there for the twin's call and the next
    // frame.
    ControlStandState& stand = ControlStand();
    TrimSwitchInputs inputs;
    // The frame's copied tick, not a fresh reading, so both twins measure the hold time from the
    // same moment.
    inputs.thr_tick = stand.thr_tick;
    inputs.pitch_trim = element_source::SliderVertical(element);
    inputs.autopilot_engaged = thr_variables.autopilot_engaged.value;
    return TrimSwitchOffset(stand.trim_switch, inputs);
}
