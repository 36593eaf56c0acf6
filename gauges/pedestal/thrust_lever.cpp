#include "gauges/pedestal/thrust_lever.h"
#include "gauges/pedestal/thr_events.h"

#include "module/numbers.h"

namespace {
constexpr int32_t kFullForward = 16383;
constexpr int32_t kIdle = 0;
}  // namespace

int32_t ThrustLeverPosition(int32_t click_y) {
    // In doubles, so that no click point, however far outside the area, can overflow.
    const int32_t position = TruncateToInt32((392.0 - click_y) * 16383.0 / 387.0);
    if (position > kFullForward) return kFullForward;
    if (position < kIdle) return kIdle;
    return position;
}

void ThrustLeverSetStep(int32_t click_y, EventSink& events) {
    const int32_t position = ThrustLeverPosition(click_y);
    events.Send(thr_event::kLeftThrustLeverSet, static_cast<uint32_t>(position));
    events.Send(thr_event::kRightThrustLeverSet, static_cast<uint32_t>(position));
}
