/*
 * Fits readings to the dials: altitude wraps, so 12350 ft gives 350, while airspeed stops at
 * either end.
 */
#include "gauges/flight_display/standby_pointers.h"

#include "gauges/flight_display/display_numbers.h"

double AltimeterPointer(double altitude_ft) { return Remainder(altitude_ft, 1000); }

double AirspeedPointer(double airspeed_kt) { return Limit(airspeed_kt, 30, 450); }
