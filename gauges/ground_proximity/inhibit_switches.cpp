/*
 * Toggles an override word and derives its legend's picture from it.
 */
#include "gauges/ground_proximity/inhibit_switches.h"
#include "module/pictures.h"

void PushInhibitSwitch(int32_t& inhibit) { inhibit = inhibit == 0 ? 1 : 0; }

double InhibitLegendPicture(int32_t inhibit) { return inhibit != 0 ? 0.0 : kHiddenPicture; }
