// The "MFDC" gauge's eight page buttons. The panel has no gauge callback: a push is all it does. The
// other buttons on its picture (L INBD, LWR CTR, R INBD, AIR, CHKL, COMM, NAV, CANC/RCL) have no area.
#pragma once

#include "module/records.h"

int32_t TORVIK_CALL EngPageClick(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL StatPageClick(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL ElecPageClick(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL HydPageClick(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL FuelPageClick(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL DoorPageClick(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL GearPageClick(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL FctlPageClick(const ClickPoint* point, uint32_t mouse_flags);
