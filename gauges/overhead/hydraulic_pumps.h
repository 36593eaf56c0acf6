// The three hydraulic demand-pump sequencers: each turns its selector and the system's conditions
// into flips of the simulator's pump switch, one flip at a time, waiting for the pressure to answer
// before it looks at the selector again.
#pragma once

#include <cstdint>

class EventSink;
struct OverheadControls;

enum class PumpSequence : int32_t {
    kIdle = 0,
    kSwitchOnWanted = 1,
    kWaitingForPressureRise = 2,
    kSwitchOffWanted = 3,
    kWaitingForPressureFall = 4,
};

// The engines' running values as the pump FAULT lights last drew them.
struct EngineRunningCopies {
    double left_engine_running_copy = 0;
    double right_engine_running_copy = 0;
};

struct HydraulicPumpState {
    PumpSequence left = PumpSequence::kIdle;
    PumpSequence right = PumpSequence::kIdle;
    PumpSequence centre = PumpSequence::kIdle;
    // The simulator's pump switches as last read: a failed evaluation keeps the last reading.
    double pump_switch[3] = {0, 0, 0};
};

struct HydraulicPumpInputs {
    double left_pressure_raw = 0;  // psi = raw x 144 / 16384
    double right_pressure_raw = 0;
    double centre_pressure_raw = 0;
    double pump_switch_1 = 0;      // "(A:Hydraulic Switch:1, bool)", the left system
    double pump_switch_2 = 0;      // the right system
    double pump_switch_3 = 0;      // the centre system
    double electrical_power = 0;   // above 0 when powered
    EngineRunningCopies engines;
};

// A system is pressurised above this and has lost its pressure below the other.
inline constexpr double kPumpPressureRisenPsi = 3000;
inline constexpr double kPumpPressureFallenPsi = 1000;

double HydraulicPressurePsi(double raw);

void HydraulicPumpLogic(HydraulicPumpState& state, const OverheadControls& controls, const HydraulicPumpInputs& inputs,
                        EventSink& events);
