/*
 * Changes the control panel's selections in place through the references passed in; nothing is
 * sent from here, as the state code step compares the values later.
 */
#include "gauges/flight_display/efis_selectors.h"

#include "gauges/flight_display/gs_state.h"

void StepSelector(int32_t& value, int32_t highest, StepDirection direction) {
    if (direction == StepDirection::kDown) {
        if (value != 0) value -= 1;
        return;
    }
    value = value >= highest ? highest : value + 1;
}

void ModeSelectorStep(int32_t& efis_mode_sel, StepDirection direction) {
    StepSelector(efis_mode_sel, kHighestMode, direction);
}

void RangeSelectorStep(int32_t& efis_range_sel, StepDirection direction) {
    StepSelector(efis_range_sel, kHighestRange, direction);
}

void LeftSourceStep(EfisPanelState& state, StepDirection direction) {
    StepSelector(state.efis_left_source, kHighestSource, direction);
}

void RightSourceStep(EfisPanelState& state, StepDirection direction) {
    StepSelector(state.efis_right_source, kHighestSource, direction);
}

// Any non-zero value becomes 0, so the result is 0 or 1.
void CtrPush(EfisPanelState& state) { state.efis_ctr = state.efis_ctr == 0 ? 1 : 0; }

// Stored without a limit; the state code gives it one decimal digit, so 10 or more would carry
// into the CTR digit.
void MapOptionPush(EfisPanelState& state, int32_t option) { state.efis_map_option = option; }
