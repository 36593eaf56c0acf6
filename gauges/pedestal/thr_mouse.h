// The "THR" gauge's one mouse handler; every other area sends its event straight from its record.
#pragma once

#include "module/records.h"

// Sets both thrust levers from the height of the click; the only handler that reads the click point.
int32_t TORVIK_CALL ThrustLeverSet(const ClickPoint* point, uint32_t mouse_flags);
