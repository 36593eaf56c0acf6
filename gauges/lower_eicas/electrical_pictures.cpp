/*
 * Picks the ELEC page's generator network frame and formats its battery readouts.
 */
#include "gauges/lower_eicas/electrical_pictures.h"

#include "module/numbers.h"
#include "module/pictures.h"

double ApuNetworkFrame(double apu_generator, int32_t apu_running) {
    return apu_generator != 0 && apu_running != 0 ? 0 : kHiddenPicture;
}

// Text and result both come from the truncated integer: 27.9 prints "27" and returns 27.
SynopticText BatteryReadoutText(double value) {
    const int32_t shown = TruncateToInt32(value);
    return PrintedText(shown, "%02d", shown);
}
