/*
 * Adapts the drum calculations to the host's callback form: each callback takes the vertical
 * source value from its element record and returns the drum position for it, keeping nothing
 * between calls.
 */
#include "gauges/flight_display/drum_elements.h"

#include "gauges/flight_display/digit_drums.h"
#include "module/element_source.h"

using element_source::MovingImageVertical;

double TORVIK_CALL SpeedUnitsDrumImage(GaugeElement* element) { return SpeedUnitsDrum(MovingImageVertical(element)); }
double TORVIK_CALL SpeedTensDrumImage(GaugeElement* element) { return SpeedTensDrum(MovingImageVertical(element)); }
double TORVIK_CALL SpeedHundredsDrumImage(GaugeElement* element) {
    return SpeedHundredsDrum(MovingImageVertical(element));
}
double TORVIK_CALL AltitudeTwentiesDrumImage(GaugeElement* element) {
    return AltitudeTwentiesDrum(MovingImageVertical(element));
}
double TORVIK_CALL AltitudeHundredsDrumImage(GaugeElement* element) {
    return AltitudeHundredsDrum(MovingImageVertical(element));
}
// At 1995 ft the drum is rolling: 1000 - 950 + 800 gives 850, halfway between digit 1 at 900 and
// digit 2 at 800.
double TORVIK_CALL AltitudeThousandsDrumImage(GaugeElement* element) {
    return AltitudeThousandsDrum(MovingImageVertical(element));
}
double TORVIK_CALL AltitudeTenThousandsDrumImage(GaugeElement* element) {
    return AltitudeTenThousandsDrum(MovingImageVertical(element));
}
