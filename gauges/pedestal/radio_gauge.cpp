/*
 * An empty gauge callback that ignores every service the host sends.
 */
#include "gauges/pedestal/radio_gauge.h"

void TORVIK_CALL RadioGaugeCallback(GaugeHeader*, int32_t, uint32_t) {}
