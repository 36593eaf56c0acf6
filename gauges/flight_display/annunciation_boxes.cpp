/*
 * Steps annunciations from boxed to plain by a timer. Drawing a new mode starts its box, and the
 * per-frame step ends it or asks for another.
 */
#include "gauges/flight_display/annunciation_boxes.h"
#include "module/pictures.h"

double ModeAnnunciationPicture(ModeAnnunciation& annunciation, int32_t mode, int32_t boxed_picture, uint32_t now_ms) {
    if (mode == 0) {
        // The shown mode is left alone, so the next timer step finds a difference and sets kNew.
        // Even the same mode is therefore boxed again when it returns.
        annunciation.mode = 0;
        return kHiddenPicture;
    }
    annunciation.mode = mode;
    switch (annunciation.box) {
        case ModeBox::kBoxed: return boxed_picture;
        case ModeBox::kPlain: return boxed_picture + 1;
        case ModeBox::kNew: break;
    }
    annunciation.box_start.Start(now_ms);
    annunciation.shown = mode;
    annunciation.box = ModeBox::kBoxed;
    return boxed_picture;
}

void ModeBoxTimerStep(ModeAnnunciation& annunciation, uint32_t now_ms) {
    if (annunciation.box == ModeBox::kBoxed && annunciation.box_start.Elapsed(now_ms) > kBoxMs) {
        annunciation.box = ModeBox::kPlain;
    }
    // A mode that replaces one already plain is thus drawn plain for one frame, then boxed.
    if (annunciation.shown != annunciation.mode) annunciation.box = ModeBox::kNew;
}

void StartStatusBox(StatusBoxState& status, uint32_t now_ms) {
    status.box = StatusBox::kBoxed;
    status.box_start.Start(now_ms);
}

void StatusBoxTimerStep(StatusBoxState& status, uint32_t now_ms) {
    // kNone and kPlain stay as they are until StartStatusBox is called.
    if (status.box == StatusBox::kBoxed && status.box_start.Elapsed(now_ms) > kBoxMs) status.box = StatusBox::kPlain;
}
