/*
 * Turns each mouse click on the EFIS controls into one push or step of the matching selector. Each
 * handler ignores the click point and the flags, hands the words concerned, from the panel state
 * or the EFIS panel state, to a function that holds the selector's logic, and reports the click as
 * handled. The handlers keep no state, so limits and toggling rules belong in the called
 * functions.
 */
#include "gauges/flight_display/gs_mouse.h"

#include "gauges/flight_display/efis_selectors.h"
#include "gauges/flight_display/gs_state.h"
#include "gauges/flight_display/minimums_selector.h"
#include "module/effects.h"
#include "state/panel_state.h"

namespace {
constexpr int32_t kHandled = 1;
using enum StepDirection;
}  // namespace

int32_t TORVIK_CALL MinimumsReferenceClick(const ClickPoint*, uint32_t) {
    // The braces bind references to the two panel words, so the reference and its start value both
    // change in the panel state although the setting is passed by value.
    MinimumsReferenceSelect({Panel().mins_baro, Panel().mins_value});
    return kHandled;
}
int32_t TORVIK_CALL MinimumsResetClick(const ClickPoint*, uint32_t) {
    MinimumsResetPush(Panel().mins_shown);
    return kHandled;
}
int32_t TORVIK_CALL MinimumsDownClick(const ClickPoint*, uint32_t) {
    MinimumsKnobStep(Panel().mins_baro, Panel().mins_value, kDown);
    return kHandled;
}
int32_t TORVIK_CALL MinimumsUpClick(const ClickPoint*, uint32_t) {
    MinimumsKnobStep(Panel().mins_baro, Panel().mins_value, kUp);
    return kHandled;
}
int32_t TORVIK_CALL BaroStdClick(const ClickPoint*, uint32_t) {
    BaroStdPush(Panel().baro_std, HostEvents());
    return kHandled;
}
int32_t TORVIK_CALL CtrClick(const ClickPoint*, uint32_t) {
    CtrPush(EfisPanel());
    return kHandled;
}
int32_t TORVIK_CALL ModeSelectorLeftClick(const ClickPoint*, uint32_t) {
    ModeSelectorStep(Panel().efis_mode_sel, kDown);
    return kHandled;
}
int32_t TORVIK_CALL ModeSelectorRightClick(const ClickPoint*, uint32_t) {
    ModeSelectorStep(Panel().efis_mode_sel, kUp);
    return kHandled;
}
int32_t TORVIK_CALL NdbButtonClick(const ClickPoint*, uint32_t) {
    MapOptionPush(EfisPanel(), kMapNdb);
    return kHandled;
}
int32_t TORVIK_CALL WptButtonClick(const ClickPoint*, uint32_t) {
    MapOptionPush(EfisPanel(), kMapWpt);
    return kHandled;
}
int32_t TORVIK_CALL ArptButtonClick(const ClickPoint*, uint32_t) {
    MapOptionPush(EfisPanel(), kMapArpt);
    return kHandled;
}
int32_t TORVIK_CALL VorButtonClick(const ClickPoint*, uint32_t) {
    MapOptionPush(EfisPanel(), kMapVor);
    return kHandled;
}
int32_t TORVIK_CALL RangeSelectorLeftClick(const ClickPoint*, uint32_t) {
    RangeSelectorStep(Panel().efis_range_sel, kDown);
    return kHandled;
}
int32_t TORVIK_CALL RangeSelectorRightClick(const ClickPoint*, uint32_t) {
    RangeSelectorStep(Panel().efis_range_sel, kUp);
    return kHandled;
}
int32_t TORVIK_CALL LeftSwitchUpClick(const ClickPoint*, uint32_t) {
    // The up click passes kDown because the direction follows the numbering of the sources, 0 VOR
    // L, 1 OFF, 2 ADF L, and not the movement of the switch.
    LeftSourceStep(EfisPanel(), kDown);
    return kHandled;
}
int32_t TORVIK_CALL LeftSwitchDownClick(const ClickPoint*, uint32_t) {
    LeftSourceStep(EfisPanel(), kUp);
    return kHandled;
}
int32_t TORVIK_CALL RightSwitchUpClick(const ClickPoint*, uint32_t) {
    RightSourceStep(EfisPanel(), kDown);
    return kHandled;
}
int32_t TORVIK_CALL RightSwitchDownClick(const ClickPoint*, uint32_t) {
    RightSourceStep(EfisPanel(), kUp);
    return kHandled;
}
