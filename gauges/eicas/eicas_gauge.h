// The "EICAS" gauge callback: service 2 initialises its records, service 6 looks them up and runs
// the frame update (tick copy, leading-edge flaps, the page).
#pragma once

#include "module/records.h"

void TORVIK_CALL EicasGaugeCallback(GaugeHeader* gauge, int32_t service, uint32_t extra);
