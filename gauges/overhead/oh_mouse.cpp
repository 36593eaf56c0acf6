/*
 * Clicks write straight into the shared panel and overhead words, and each handler reports itself
 * as handled.
 */
#include "gauges/overhead/oh_mouse.h"

#include "gauges/overhead/oh_state.h"
#include "module/effects.h"
#include "state/panel_state.h"

namespace {
constexpr int32_t kHandled = 1;
}

int32_t StepSelector(OverheadSelector selector, uint32_t (*step)(uint32_t)) {
    int32_t& apu_selector = Panel().apu_selector;
    OverheadControls& controls = Overhead().controls;
    // The step sees the old word and its result replaces it: SelectorUp turns AUTO, 1, into ON, 2,
    // and leaves 2 alone.
    SetSelectorWord(apu_selector, controls, selector, step(SelectorWord(apu_selector, controls, selector)));
    return kHandled;
}

int32_t ToggleSwitch(OverheadSwitch which) {
    uint32_t& word = SwitchWord(Overhead().controls, which);
    word = ToggleWord(word);
    return kHandled;
}

int32_t TORVIK_CALL ApuSelectorDownClick(const ClickPoint*, uint32_t) {
    ApuSelectorDown(Panel().apu_selector, HostEvents());
    return kHandled;
}
