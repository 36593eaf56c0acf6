// The "OH" gauge's mouse handlers: the selector halves, the push-button switches and the APU knob's
// left half. Each changes its word and returns 1; the per-frame logic decides what follows. The
// word a handler changes is its template argument, so each area names its own handler as the table
// does: `SelectorUp<OverheadSelector::kApu>`.
#pragma once

#include <cstdint>

#include "gauges/overhead/control_words.h"
#include "module/records.h"

int32_t StepSelector(OverheadSelector selector, uint32_t (*step)(uint32_t));
int32_t ToggleSwitch(OverheadSwitch which);

template <OverheadSelector kSelector>
int32_t TORVIK_CALL SelectorDownClick(const ClickPoint*, uint32_t) {
    return StepSelector(kSelector, SelectorDown);
}
template <OverheadSelector kSelector>
int32_t TORVIK_CALL SelectorUpClick(const ClickPoint*, uint32_t) {
    return StepSelector(kSelector, SelectorUp);
}
template <OverheadSwitch kSwitch>
int32_t TORVIK_CALL ToggleWordClick(const ClickPoint*, uint32_t) {
    return ToggleSwitch(kSwitch);
}
int32_t TORVIK_CALL ApuSelectorDownClick(const ClickPoint* point, uint32_t mouse_flags);
