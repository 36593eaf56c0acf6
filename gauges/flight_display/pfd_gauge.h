// The "PFD" gauge callback: service 2 initialises its records, service 6 looks them up, publishes the
// two that the ground-proximity logic reads, then runs the visibility step, the minimums blink step
// and the six annunciation timer steps.
#pragma once

#include "module/records.h"

void TORVIK_CALL PfdGaugeCallback(GaugeHeader* gauge, int32_t service, uint32_t extra);
