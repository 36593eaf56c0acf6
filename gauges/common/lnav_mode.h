// The lateral navigation mode, as the shared word lnav_mode holds it: the LNAV push chooses it by the
// EFIS mode selector, the flight display annunciates it.
#pragma once

#include <cstdint>

enum class LnavMode : int32_t {
    kOff = 0,
    kLnav = 1,  // engaged with the EFIS mode selector at MAP: annunciated LNAV
    kNav = 2,   // engaged with the selector elsewhere: annunciated NAV
};

inline LnavMode LnavModeOf(int32_t lnav_mode) { return static_cast<LnavMode>(lnav_mode); }
inline bool LnavEngaged(int32_t lnav_mode) { return LnavModeOf(lnav_mode) != LnavMode::kOff; }
inline void SetLnavMode(int32_t& lnav_mode, LnavMode mode) { lnav_mode = static_cast<int32_t>(mode); }
