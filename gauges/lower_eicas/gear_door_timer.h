// The GEAR page's door boxes: every change of the gear handle (module variable 0x14d) starts the
// doors' transit on the millisecond clock; the nose door is shown closed again after 3100 ms, the
// left main door after 4800 ms and the right main door after 5100 ms. A change during the transit
// starts it over.
#pragma once

#include <cstdint>

#include "module/millisecond_timer.h"

inline constexpr uint32_t kNoseDoorTransitMs = 3100;
inline constexpr uint32_t kLeftMainDoorTransitMs = 4800;
inline constexpr uint32_t kRightMainDoorTransitMs = 5100;

struct GearDoorTimer {
    double previous_gear = 0;  // the handle as last drawn; 0 at load, so a lowered handle counts as a change
    MillisecondTimer transit;
    int32_t left_main_door = 0;  // 1 while the door is in transit
    int32_t right_main_door = 0;
    int32_t nose_door = 0;
};

// Index 75, drawn first of the three: steps the timer with the gear handle and the clock reading of
// this drawing, and returns the left main door box (0 in transit, -1 closed).
double LeftMainDoorFrame(GearDoorTimer& timer, double gear, uint32_t now_ms);
// Indices 76 and 77 only read their door's flag as index 75 left it.
double DoorInTransitFrame(int32_t door_flag);
