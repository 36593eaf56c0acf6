// The "EICAS2" gauge callback: service 2 initialises its records, service 6 looks them up and shows
// the page the display select panel chose.
#pragma once

#include "module/records.h"

void TORVIK_CALL Eicas2GaugeCallback(GaugeHeader* gauge, int32_t service, uint32_t extra);
