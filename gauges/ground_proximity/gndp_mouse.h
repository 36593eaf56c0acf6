// The "GNDP" gauge's three override switches: each push engages or releases the override of one
// ground-proximity alert.
#pragma once

#include "module/records.h"

int32_t TORVIK_CALL GsInhibitSwitchClick(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL FlapInhibitSwitchClick(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL GearInhibitSwitchClick(const ClickPoint* point, uint32_t mouse_flags);
