// The EFIS control panel's stepping selectors (mode, range, the VOR/ADF switches), the CTR push
// button and the map-option buttons.
#pragma once

#include <cstdint>

#include "module/step_direction.h"

struct EfisPanelState;

inline constexpr int32_t kHighestMode = 2;
inline constexpr int32_t kHighestRange = 7;
inline constexpr int32_t kHighestSource = 2;

// Down lowers a value that is not 0 by 1; up raises it by 1 up to `highest`, and a value found above
// it is set to it.
void StepSelector(int32_t& value, int32_t highest, StepDirection direction);

// The mode and range selectors step the shared words efis_mode_sel and efis_range_sel.
void ModeSelectorStep(int32_t& efis_mode_sel, StepDirection direction);
void RangeSelectorStep(int32_t& efis_range_sel, StepDirection direction);
void LeftSourceStep(EfisPanelState& state, StepDirection direction);
void RightSourceStep(EfisPanelState& state, StepDirection direction);
void CtrPush(EfisPanelState& state);
void MapOptionPush(EfisPanelState& state, int32_t option);
