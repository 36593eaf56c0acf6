// The "EICAS" gauge's mouse handlers: the upper half toggles the engine page, the lower half the
// panel window 502.
#pragma once

#include "module/records.h"

inline constexpr uint32_t kEicasPanelWindow = 502;

int32_t TORVIK_CALL EnginePageToggleClick(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL PanelWindowToggleClick(const ClickPoint* point, uint32_t mouse_flags);
