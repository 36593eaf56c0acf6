// The "GEAR" gauge callback: the refresh of its five records, then the ground-proximity envelopes,
// the minimums callout and the speedbrake callout, in that order.
#pragma once

#include "module/records.h"

void TORVIK_CALL GearGaugeCallback(GaugeHeader* gauge, int32_t service, uint32_t extra);
