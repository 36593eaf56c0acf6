// The "GS" gauge callback: the panel has no variable records; each frame it sends its state code
// when the selections changed.
#pragma once

#include "module/records.h"

void TORVIK_CALL GsGaugeCallback(GaugeHeader* gauge, int32_t service, uint32_t extra);
