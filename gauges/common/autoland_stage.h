// The stage of the automatic landing, as the shared word autoland_stage holds it: the "AP" gauge walks
// it, the flight display's annunciations read it.
#pragma once

#include <cstdint>

enum class AutolandStage : int32_t {
    kArmed = 0,
    kApproachSpeedSet = 1,
    kBelow1100Ft = 2,
    kBelow300Ft = 3,
    kBelow110Ft = 4,
    kFirstFlareTrim = 5,
    kSecondFlareTrim = 6,
    kThirdFlareTrim = 7,
    kRollout = 8,
    kAutopilotOff = 9,
};

inline AutolandStage AutolandStageOf(int32_t autoland_stage) { return static_cast<AutolandStage>(autoland_stage); }
