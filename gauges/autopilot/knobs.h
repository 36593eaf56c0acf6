// The knobs and small controls of the mode control panel: HDG and ALTITUDE knobs, the speed window
// and speed knob, the IAS/MACH switch and the A/T button.
#pragma once

#include <cstdint>

#include "gauges/autopilot/speed_mode.h"
#include "module/step_direction.h"

class EventSink;
struct PanelState;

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

// step: -10, -1, +1 or +10 degrees.
void HeadingStep(PanelState& panel, int32_t step, const KnobInputs& inputs, EventSink& events);
// step: -1000, -100, +100 or +1000 ft.
void AltitudeStep(PanelState& panel, KnobState& state, int32_t step, const KnobInputs& inputs, EventSink& events);
void SpeedWindowStep(const PanelState& panel, const SpeedModeState& mode, StepDirection direction, EventSink& events);
void SpeedKnobStep(const PanelState& panel, const SpeedModeState& mode, StepDirection direction,
                   const KnobInputs& inputs, EventSink& events);
void IasMachSwitch(const PanelState& panel, SpeedModeState& mode, const KnobInputs& inputs, EventSink& events);
void AtPush(const PanelState& panel, const SpeedModeState& mode, const KnobInputs& inputs, EventSink& events);
