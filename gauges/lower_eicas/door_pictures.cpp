/*
 * Turns exit and door mode values into picture numbers; the exit pictures write the flags the
 * marks read, so they must run first.
 */
#include "gauges/lower_eicas/door_pictures.h"
#include "module/pictures.h"

#include <cstddef>

double ExitPictureFrame(ExitOpenFlags& flags, int32_t exit, double exit_open) {
    const int32_t open = exit_open != 0 ? 1 : 0;
    // An exit number out of range sets no flag but still gets its picture.
    if (exit >= 0 && exit < kExitCount) flags.open[static_cast<std::size_t>(exit)] = open;
    return open != 0 ? 0 : kHiddenPicture;
}

double DoorModeMarksFrame(const ExitOpenFlags& flags, double door_mode) {
    for (int32_t open : flags.open) {
        if (open != 0) return kHiddenPicture;
    }
    return door_mode == 0 ? 0 : 1;
}
