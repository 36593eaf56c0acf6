// The per-frame mode logic: LNAV at 400 ft, the navigation source, the VNAV/FLCH take-over and
// schedule, the take-off speed, approach capture.
#pragma once

#include <cstdint>

#include "gauges/autopilot/mode_state.h"

class EventSink;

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

// The shared words the mode logic reads.
struct ModeStepWords {
    int32_t lnav_mode = 0;      // a LnavMode
    double radio_altitude = 0;  // ft
    double mcp_altitude = 0;    // the ALTITUDE window, sent at the VNAV/FLCH take-over
    double mcp_vs = 0;          // the V/S window: the schedule sends nothing while it reads 0
};

// The shared words the mode logic writes (and reads): VNAV's speed at the take-over, VNAV and FLCH
// ending at approach capture, and the weight factor that the take-off speed and the autoland use.
struct ModeStepOutputs {
    int32_t& vnav_engaged;
    int32_t& vnav_speed;
    int32_t& flch_engaged;
    double& weight_factor;
};

void ModeStep(ModeStepOutputs outputs, const ModeStepWords& words, ModeState& modes, const ModeStepInputs& inputs,
              EventSink& events);

double WeightFactor(double weight);
