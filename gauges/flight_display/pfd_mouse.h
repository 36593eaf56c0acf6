// The "PFD" gauge's one mouse handler: a click anywhere on the display opens or closes panel window
// 500, and the handler returns what the host answered.
#pragma once

#include "module/records.h"

inline constexpr uint32_t kPfdPanelWindow = 500;

int32_t TORVIK_CALL PfdWindowClick(const ClickPoint* point, uint32_t mouse_flags);
