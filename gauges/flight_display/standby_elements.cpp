/*
 * Each callback reads its own element's value when called. The two readouts write it as text into
 * the element's string and also return it unformatted, while the two needles pass it through the
 * pointer scales of standby_pointers.h.
 */
#include "gauges/flight_display/standby_elements.h"

#include "gauges/flight_display/standby_pointers.h"
#include "module/element_source.h"
#include "module/element_text.h"

using namespace element_source;

double TORVIK_CALL StandbyInchesReadout(GaugeElement* element) {
    WriteElementText(AsString(element), "%.2f", Text(element, 0));
    return Text(element, 0);
}

double TORVIK_CALL StandbyHectopascalsReadout(GaugeElement* element) {
    // The window shows the first four characters: 1013.25 hPa reads 1013.
    WriteElementText(AsString(element), "%04f", Text(element, 0));
    return Text(element, 0);
}

double TORVIK_CALL AltimeterPointerNeedle(GaugeElement* element) { return AltimeterPointer(Needle(element)); }

double TORVIK_CALL AirspeedPointerNeedle(GaugeElement* element) { return AirspeedPointer(Needle(element)); }
