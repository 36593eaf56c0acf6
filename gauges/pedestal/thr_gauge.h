// The "THR" gauge's callback: look-ups, the tick copy, the lever visibility (on the previous frame's
// reverse frames), then the reverse frames of this frame.
#pragma once

#include <cstdint>

#include "module/records.h"

void TORVIK_CALL ThrGaugeCallback(GaugeHeader* gauge, int32_t service, uint32_t extra);
