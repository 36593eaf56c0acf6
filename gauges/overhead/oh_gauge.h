// The "OH" gauge's callback: look-ups, then the six systems steps in their fixed order.
#pragma once

#include <cstdint>

#include "module/records.h"

void TORVIK_CALL OhGaugeCallback(GaugeHeader* gauge, int32_t service, uint32_t extra);
