/*
 * Picks a picture for each receiver element from one reading, answering kHiddenPicture when
 * nothing should show.
 */
#include "gauges/flight_display/receiver_pictures.h"

#include "gauges/flight_display/navigation_texts.h"
#include "module/pictures.h"

double LocalizerScalePicture(double receiver_flags) { return LocalizerScaleShown(receiver_flags) ? 1 : kHiddenPicture; }

double GlideslopeScalePicture(double glideslope_received) { return glideslope_received != 0 ? 1 : kHiddenPicture; }

double MarkerBeaconPicture(double marker_beacon) {
    // Picture numbers run one below the reading, so 0 is a real picture.
    if (marker_beacon == 1) return 0;
    if (marker_beacon == 2) return 1;
    if (marker_beacon == 3) return 2;
    return kHiddenPicture;
}
