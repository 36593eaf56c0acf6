// The boxes of the flight mode annunciations: a newly shown mode or status is drawn boxed for 5 s
// and plain afterwards; a change of mode restarts the box.
#pragma once

#include <cstdint>

#include "module/millisecond_timer.h"

enum class ModeBox : int32_t {
    kNew = 0,    // the next picture starts a box
    kBoxed = 1,
    kPlain = 2,
};

// One mode annunciation (autothrottle, roll or pitch).
struct ModeAnnunciation {
    int32_t mode = 0;   // the mode the table gave when the picture was last drawn; 0 none
    ModeBox box = ModeBox::kNew;
    int32_t shown = 0;  // the mode whose box is running
    MillisecondTimer box_start;
};

enum class StatusBox : int32_t {
    kNone = 0,
    kBoxed = 1,
    kPlain = 2,
};

struct StatusBoxState {
    StatusBox box = StatusBox::kNone;
    MillisecondTimer box_start;
};

struct AnnunciationState {
    ModeAnnunciation thr_fma;
    ModeAnnunciation roll_fma;
    ModeAnnunciation pitch_fma;
    StatusBoxState ap_status;
    StatusBoxState fd_status;
    StatusBoxState land3_status;
};

inline constexpr uint32_t kBoxMs = 5000;

// The picture of a mode annunciation whose table gave `mode` (0: none, hidden). `boxed_picture` is
// the mode's boxed picture; its plain one follows it.
double ModeAnnunciationPicture(ModeAnnunciation& annunciation, int32_t mode, int32_t boxed_picture, uint32_t now_ms);

// Each frame, before the pictures: a box that has run more than 5 s goes plain, and a mode other
// than the one boxed starts a new box at its next picture.
void ModeBoxTimerStep(ModeAnnunciation& annunciation, uint32_t now_ms);

// Starts a status box.
void StartStatusBox(StatusBoxState& status, uint32_t now_ms);
// Each frame: a status box that has run more than 5 s goes plain. Status boxes are not reset here.
void StatusBoxTimerStep(StatusBoxState& status, uint32_t now_ms);
