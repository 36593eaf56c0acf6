// The "RADIO" gauge's callback. The panel keeps no state: every figure is read again each time it
// is drawn, so there is nothing to install and nothing to do before a frame.
#pragma once

#include <cstdint>

#include "module/records.h"

void TORVIK_CALL RadioGaugeCallback(GaugeHeader* gauge, int32_t service, uint32_t extra);
