#include "gauges/pedestal/thr_mouse.h"

#include "gauges/pedestal/thrust_lever.h"
#include "module/effects.h"

// The area's top is the gauge's top, so the point's height within the area is the lever's height.
int32_t TORVIK_CALL ThrustLeverSet(const ClickPoint* point, uint32_t) {
    if (point != nullptr) ThrustLeverSetStep(point->y, HostEvents());
    return 1;
}
