/*
 * Holds the stepping rules for the overhead's selectors and switches, and maps each enumerator to
 * the word that stores its position. SelectorDown, SelectorUp and ToggleWord only compute a new
 * value; SetSelectorWord stores one, and SwitchWord hands out the word itself. The APU knob lives
 * outside OverheadControls as a shared signed word, so it is passed separately and has its own
 * step down, which can send an event.
 */
#include "gauges/overhead/control_words.h"

#include "gauges/overhead/oh_events.h"
#include "module/effects.h"

// Stops at kSelectorOff; the word is unsigned, so a step below zero would wrap to a huge value.
uint32_t SelectorDown(uint32_t word) { return word != kSelectorOff ? word - 1 : word; }

// A word already beyond kSelectorOn is pulled back to it.
uint32_t SelectorUp(uint32_t word) { return word < kSelectorOn ? word + 1 : kSelectorOn; }

uint32_t ToggleWord(uint32_t word) { return word == 0 ? 1 : 0; }

void ApuSelectorDown(int32_t& apu_selector, EventSink& events) {
    // Positions above ON step down silently, and only the step from ON to OFF sends the stop
    // event. The comparison is unsigned, so a negative word also counts as above ON.
    if (static_cast<uint32_t>(apu_selector) > static_cast<uint32_t>(kApuOn)) {
        apu_selector -= 1;
    } else if (apu_selector == kApuOn) {
        apu_selector = kApuOff;
        events.Send(oh_event::kApuStop, 1);
    }
}

namespace {
// The overhead's own selector words; the APU knob is not among them.
template <typename Controls>
auto* OwnSelector(Controls& controls, OverheadSelector selector) {
    using Word = decltype(&controls.l_elec_pump_selector);
    // Being a template, this one mapping serves both the const reader and the writer; Word picks
    // up the constness of the controls.
    switch (selector) {
        // The cast gives this return the same type as the others, which the deduced return type
        // requires.
        case OverheadSelector::kApu: return static_cast<Word>(nullptr);
        case OverheadSelector::kLeftElecPump: return &controls.l_elec_pump_selector;
        case OverheadSelector::kRightElecPump: return &controls.r_elec_pump_selector;
        case OverheadSelector::kCentreAirPumps: return &controls.c_air_pumps_selector;
        case OverheadSelector::kNoSmoking: return &controls.no_smoking_selector;
        case OverheadSelector::kSeatBelts: return &controls.seat_belts_selector;
        case OverheadSelector::kLeftStart: return &controls.l_start_selector;
        case OverheadSelector::kRightStart: return &controls.r_start_selector;
        case OverheadSelector::kWingAntiIce: return &controls.wing_anti_ice_selector;
        case OverheadSelector::kLeftEngineAntiIce: return &controls.l_engine_anti_ice_selector;
        case OverheadSelector::kRightEngineAntiIce: return &controls.r_engine_anti_ice_selector;
    }
    return static_cast<Word>(nullptr);
}
}  // namespace

uint32_t SelectorWord(int32_t apu_selector, const OverheadControls& controls, OverheadSelector selector) {
    // The APU knob is a shared word, held as a signed one; the rules read the same 32 bits unsigned.
    if (selector == OverheadSelector::kApu) return static_cast<uint32_t>(apu_selector);
    // kApu has to be handled before this point, since OwnSelector returns null for it and the
    // result is dereferenced.
    return *OwnSelector(controls, selector);
}

void SetSelectorWord(int32_t& apu_selector, OverheadControls& controls, OverheadSelector selector, uint32_t word) {
    if (selector == OverheadSelector::kApu) {
        apu_selector = static_cast<int32_t>(word);
        return;
    }
    *OwnSelector(controls, selector) = word;
}

// Returns a reference, so a caller can read the switch and change it in place.
uint32_t& SwitchWord(OverheadControls& controls, OverheadSwitch which) {
    switch (which) {
        case OverheadSwitch::kCentreElecPumps: return controls.c_elec_pumps_on;
        case OverheadSwitch::kLeftPack: return controls.l_pack_on;
        case OverheadSwitch::kRightPack: return controls.r_pack_on;
        case OverheadSwitch::kApuBleed: break;
    }
    // Reached by kApuBleed, and by any value the switch does not list, because a reference must
    // always name some word.
    return controls.apu_bleed_on;
}
