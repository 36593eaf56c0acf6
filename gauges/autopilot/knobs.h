// The knobs and small controls of the mode control panel: HDG and ALTITUDE knobs, the speed window
// and speed knob, the IAS/MACH switch and the A/T button.
#pragma once

#include <cstdint>

#include "gauges/autopilot/speed_mode.h"
#include "module/step_direction.h"

class EventSink;

struct KnobState {
    double mcp_altitude_sent = 0;  // the selected altitude last sent by the ALTITUDE knob
};

struct KnobInputs {
    double present_heading_deg = 0;
    double present_altitude_ft = 0;
    double altitude_hold = 0;
    double target_airspeed_kt = 0;
    double airspeed_hold = 0;
    double mach_hold = 0;
};

inline constexpr double kHighestSelectableAltitudeFt = 50000;

// The altitude modes the ALTITUDE knob reads, as the shared words hold them.
struct AltitudeKnobWords {
    int32_t alt_hold_engaged = 0;
    int32_t vs_engaged = 0;
};

// Moves the HDG window (mcp_heading); step: -10, -1, +1 or +10 degrees.
void HeadingStep(double& mcp_heading, int32_t hdg_hold_engaged, int32_t step, const KnobInputs& inputs,
                 EventSink& events);
// Moves the ALTITUDE window (mcp_altitude); step: -1000, -100, +100 or +1000 ft.
void AltitudeStep(double& mcp_altitude, const AltitudeKnobWords& words, KnobState& state, int32_t step,
                  const KnobInputs& inputs, EventSink& events);
// The speed controls do nothing while VNAV commands the speed (vnav_speed set).
void SpeedWindowStep(int32_t vnav_speed, const SpeedModeState& mode, StepDirection direction, EventSink& events);
void SpeedKnobStep(int32_t vnav_speed, const SpeedModeState& mode, StepDirection direction, const KnobInputs& inputs,
                   EventSink& events);
void IasMachSwitch(int32_t vnav_speed, SpeedModeState& mode, const KnobInputs& inputs, EventSink& events);
// Nor does the A/T button while VNAV is engaged.
void AtPush(int32_t vnav_engaged, int32_t vnav_speed, const SpeedModeState& mode, const KnobInputs& inputs,
            EventSink& events);
