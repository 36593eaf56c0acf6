// The overhead's module-owned controls: the selector and switch words its clicks change, and the
// small rules that change them. The APU selector is a shared word (other gauges show it); the rest
// are the overhead's own. Every word is a 32-bit unsigned integer, as the per-frame logic compares it.
#pragma once

#include <cstdint>

class EventSink;

// The three-position selectors (demand pumps, passenger signs, anti-ice): OFF to the left, AUTO up,
// ON to the right. The position is also the knob's picture.
inline constexpr uint32_t kSelectorOff = 0;
inline constexpr uint32_t kSelectorAuto = 1;
inline constexpr uint32_t kSelectorOn = 2;

// The APU knob: OFF, ON, START.
inline constexpr int32_t kApuOff = 0;
inline constexpr int32_t kApuOn = 1;
inline constexpr int32_t kApuStart = 2;

struct OverheadControls {
    uint32_t l_elec_pump_selector = 1;          // OFF, AUTO, ON: the L ELEC demand pump
    uint32_t r_elec_pump_selector = 1;          // OFF, AUTO, ON: the R ELEC demand pump
    uint32_t c_elec_pumps_on = 1;               // the C1 and C2 ELEC pumps, one switch for both
    uint32_t c_air_pumps_selector = 1;          // OFF, AUTO, ON: the C1 and C2 AIR demand pumps
    uint32_t no_smoking_selector = 1;           // OFF, AUTO, ON
    uint32_t seat_belts_selector = 1;           // OFF, AUTO, ON
    uint32_t l_start_selector = 1;              // START, NORM, CON
    uint32_t r_start_selector = 1;              // START, NORM, CON
    uint32_t wing_anti_ice_selector = 1;        // OFF, AUTO, ON
    uint32_t l_engine_anti_ice_selector = 1;    // OFF, AUTO, ON
    uint32_t r_engine_anti_ice_selector = 1;    // OFF, AUTO, ON
    uint32_t l_pack_on = 1;
    uint32_t r_pack_on = 1;
    uint32_t apu_bleed_on = 1;
};

// The three-position selectors of the panel, and its push-button switches.
enum class OverheadSelector {
    kApu,
    kLeftElecPump,
    kRightElecPump,
    kCentreAirPumps,
    kNoSmoking,
    kSeatBelts,
    kLeftStart,
    kRightStart,
    kWingAntiIce,
    kLeftEngineAntiIce,
    kRightEngineAntiIce,
};

enum class OverheadSwitch {
    kCentreElecPumps,
    kLeftPack,
    kRightPack,
    kApuBleed,
};

// A selector's left half: one position down, never below the first.
uint32_t SelectorDown(uint32_t word);
// Its right half: one position up, never beyond the last; a word found beyond it (compared
// unsigned) is brought back to the last position.
uint32_t SelectorUp(uint32_t word);
// A push button: on from off, off from anything else.
uint32_t ToggleWord(uint32_t word);
// The APU knob's left half (the shared word apu_selector): START back to ON quietly, ON to OFF with
// the APU stop.
void ApuSelectorDown(int32_t& apu_selector, EventSink& events);

// A selector's word: the shared word apu_selector for the APU knob, else the overhead's own.
uint32_t SelectorWord(int32_t apu_selector, const OverheadControls& controls, OverheadSelector selector);
void SetSelectorWord(int32_t& apu_selector, OverheadControls& controls, OverheadSelector selector, uint32_t word);
uint32_t& SwitchWord(OverheadControls& controls, OverheadSwitch which);
