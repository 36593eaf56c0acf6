// The per-frame mode logic: LNAV at 400 ft, the navigation source, the VNAV/FLCH take-over and
// schedule, the take-off speed, approach capture.
#pragma once

#include "gauges/autopilot/mode_state.h"

class EventSink;
struct PanelState;

struct ModeStepInputs {
    double altitude_hold = 0;        // 0x6c
    double on_ground = 0;            // 0x3c
    double autothrottle_active = 0;  // 0x7c
    double target_airspeed_kt = 0;   // 0x74
    double weight = 0;               // 0x317
    double present_altitude_ft = 0;  // 0x4a
    double target_altitude_ft = 0;   // 0x6d
    double airspeed_kt = 0;          // 0x3d
    double descent_speed_ms = 0;     // 0x340
    double approach_hold = 0;        // 0x70
    double nav_source_flag = 0;      // 0x350
};

inline constexpr double kLnavVnavEngageHeightFt = 400;
inline constexpr double kMinimumWeightFactor = 37;
inline constexpr double kMaximumWeightFactor = 136;

void ModeStep(PanelState& panel, ModeState& modes, const ModeStepInputs& inputs, EventSink& events);

double WeightFactor(double weight);
