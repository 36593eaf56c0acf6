// The automatic landing: once per approach the entry test decides whether it may take place, then
// ten stages walk it down to the runway, one stage at most per frame.
#pragma once

#include <cstdint>

#include "gauges/common/autoland_stage.h"

class EventSink;

enum class AutolandCheck : int32_t {
    kNotEvaluated = 0,
    kNotArmed = 2,  // evaluated, and the sequence armed or the deviations were too large
    kRejected = 3,
};

struct AutolandState {
    AutolandCheck autoland_check = AutolandCheck::kNotEvaluated;
    uint32_t autoland_trim_value = 0;  // running value of the last flare trim ramp
};

struct AutolandInputs {
    double autopilot_engaged = 0;
    double approach_hold = 0;
    double airspeed_hold = 0;
    double airspeed_kt = 0;
    double on_ground = 0;
    double present_heading_deg = 0;
    double course_rad = 0;
    double autoland_limit = 0;
    double deviation_narrow = 0;
    double deviation_wide = 0;
    double trim = 0;
    double flap_position = 0;  // x 30/16384 gives degrees
};

// The shared words the autoland reads.
struct AutolandWords {
    double radio_altitude = 0;   // ft
    double weight_factor = 0;    // from the mode logic, this frame
    double fd_switch_value = 0;  // the flight director switch: off ends a finished autoland
};

// The shared words it walks: whether an autoland runs, and its stage (an AutolandStage).
struct AutolandProgress {
    int32_t& autoland_active;
    int32_t& autoland_stage;
};

void AutolandStep(AutolandProgress progress, const AutolandWords& words, AutolandState& state,
                  const AutolandInputs& inputs, EventSink& events);

// x: what a heavier aircraft adds to each approach speed, 0 at factor 37 up to 15 at 136.
int32_t AutolandSpeedIncrement(double weight_factor);
double FlapAngleDeg(double flap_position);
