/*
 * Times the three gear door boxes from changes of the gear handle. LeftMainDoorFrame must run
 * before the other two doors are drawn, because it alone updates the flags they read.
 */
#include "gauges/lower_eicas/gear_door_timer.h"
#include "module/pictures.h"

#include <cmath>

namespace {
// NaN never equals itself; a handle that reads NaN twice has not moved.
bool Changed(double gear, double previous) {
    // Without this test a NaN handle would restart the transit at every drawing and the doors
    // would never close.
    if (std::isnan(gear) && std::isnan(previous)) return false;
    return gear != previous;
}
}  // namespace

double LeftMainDoorFrame(GearDoorTimer& timer, double gear, uint32_t now_ms) {
    if (Changed(gear, timer.previous_gear)) {
        timer.transit.Start(now_ms);
        timer.left_main_door = 1;
        timer.right_main_door = 1;
        timer.nose_door = 1;
    }
    if (timer.transit.Running()) {
        const uint32_t elapsed = timer.transit.Elapsed(now_ms);
        if (elapsed > kNoseDoorTransitMs) timer.nose_door = 0;
        if (elapsed > kLeftMainDoorTransitMs) timer.left_main_door = 0;
        // This is the longest of the three transits, so the timer can stop here without leaving
        // another door's flag set.
        if (elapsed > kRightMainDoorTransitMs) {
            timer.right_main_door = 0;
            timer.transit.Stop();
        }
    }
    timer.previous_gear = gear;
    return DoorInTransitFrame(timer.left_main_door);
}

double DoorInTransitFrame(int32_t door_flag) { return door_flag != 0 ? 0 : kHiddenPicture; }
