/*
 * Connects the digit-drum arithmetic to the host's callback signature: each callback reads its
 * element's vertical source and passes the value to one drum function. The reader casts the
 * element to a MovingImageElement, so these callbacks belong on moving images and no other kind of
 * element.
 */
#include "gauges/flight_display/drum_elements.h"

#include "gauges/flight_display/digit_drums.h"
#include "gauges/flight_display/element_sources.h"

using element_source::MovingImage;

// Drums of one readout need the same source, because each works out from its own reading when the
// digits below it make it roll.
double TORVIK_CALL SpeedUnitsDrumImage(GaugeElement* element) { return SpeedUnitsDrum(MovingImage(element)); }
double TORVIK_CALL SpeedTensDrumImage(GaugeElement* element) { return SpeedTensDrum(MovingImage(element)); }
double TORVIK_CALL SpeedHundredsDrumImage(GaugeElement* element) { return SpeedHundredsDrum(MovingImage(element)); }
double TORVIK_CALL AltitudeTwentiesDrumImage(GaugeElement* element) {
    return AltitudeTwentiesDrum(MovingImage(element));
}
double TORVIK_CALL AltitudeHundredsDrumImage(GaugeElement* element) {
    return AltitudeHundredsDrum(MovingImage(element));
}
double TORVIK_CALL AltitudeThousandsDrumImage(GaugeElement* element) {
    return AltitudeThousandsDrum(MovingImage(element));
}
double TORVIK_CALL AltitudeTenThousandsDrumImage(GaugeElement* element) {
    return AltitudeTenThousandsDrum(MovingImage(element));
}
