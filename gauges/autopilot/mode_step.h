// The per-frame mode logic: LNAV at 400 ft, the navigation source, the VNAV/FLCH take-over and
// schedule, the take-off speed, approach capture.
#pragma once

#include "gauges/autopilot/mode_state.h"

class EventSink;
struct PanelState;

struct ModeStepInputs {
    double altitude_hold = 0;
    double on_ground = 0;
    double autothrottle_active = 0;
    double target_airspeed_kt = 0;
    double weight = 0;
    double present_altitude_ft = 0;
    double target_altitude_ft = 0;
    double airspeed_kt = 0;
    double descent_speed_ms = 0;
    double approach_hold = 0;
    double nav_source_flag = 0;
};

inline constexpr double kLnavVnavEngageHeightFt = 400;
inline constexpr double kMinimumWeightFactor = 37;
inline constexpr double kMaximumWeightFactor = 136;

void ModeStep(PanelState& panel, ModeState& modes, const ModeStepInputs& inputs, EventSink& events);

double WeightFactor(double weight);
