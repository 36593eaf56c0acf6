// The "GS" gauge's mouse handlers: each calls its rule and returns 1.
#pragma once

#include "module/records.h"

// Changing the reference also replaces the minimums value with the start value of the new
// reference, so an earlier knob setting is lost.
int32_t TORVIK_CALL MinimumsReferenceClick(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL MinimumsResetClick(const ClickPoint* point, uint32_t mouse_flags);
// A click makes one knob step, whose size depends on the reference selected at that moment: 10 ft
// for BARO, 5 ft for RADIO.
int32_t TORVIK_CALL MinimumsDownClick(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL MinimumsUpClick(const ClickPoint* point, uint32_t mouse_flags);
// Alternates between STD and the normal setting; only the click that selects STD sends an event.
int32_t TORVIK_CALL BaroStdClick(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL CtrClick(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL ModeSelectorLeftClick(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL ModeSelectorRightClick(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL NdbButtonClick(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL WptButtonClick(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL ArptButtonClick(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL VorButtonClick(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL RangeSelectorLeftClick(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL RangeSelectorRightClick(const ClickPoint* point, uint32_t mouse_flags);
// For both source switches the up handler passes kDown and the down handler passes kUp, so keep
// the pairs together when rewiring click areas.
int32_t TORVIK_CALL LeftSwitchUpClick(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL LeftSwitchDownClick(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL RightSwitchUpClick(const ClickPoint* point, uint32_t mouse_flags);
int32_t TORVIK_CALL RightSwitchDownClick(const ClickPoint* point, uint32_t mouse_flags);
