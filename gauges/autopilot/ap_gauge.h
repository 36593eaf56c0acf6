// The "AP" gauge's callback: look-ups, the tick copy, then the update steps in their fixed order.
#pragma once

#include <cstdint>

#include "module/records.h"

void TORVIK_CALL ApGaugeCallback(GaugeHeader* gauge, int32_t service, uint32_t extra);
