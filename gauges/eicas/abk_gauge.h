// The "ABK" gauge callback: service 2 initialises its records, service 6 looks them up and runs the
// autobrake step.
#pragma once

#include "module/records.h"

void TORVIK_CALL AbkGaugeCallback(GaugeHeader* gauge, int32_t service, uint32_t extra);
