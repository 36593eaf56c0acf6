/*
 * Runs three sequencers through the same three stages in each call: decide what is wanted, send
 * the flip, check the pressure. The decision is made only from idle, so a selector moved during a
 * wait has no effect until the pressure answers. Because the stages follow one another in one
 * call, a wanted state set here turns into a wait before the call returns.
 */
#include "gauges/overhead/hydraulic_pumps.h"

#include "gauges/overhead/control_words.h"
#include "gauges/overhead/oh_events.h"
#include "module/effects.h"

// A raw 16384 is 144 psi, so the 3000 psi threshold lies near raw 341333 and the 1000 psi one near
// 113778.
double HydraulicPressurePsi(double raw) { return raw * 144 / 16384; }

namespace {
// A left or right system: its demand pump only answers while its engine runs; with the engine
// stopped the sequencer is left as it is.
void EngineSystemWants(PumpSequence& sequence, uint32_t selector, double engine_running_copy, double pump_switch) {
    if (sequence != PumpSequence::kIdle || engine_running_copy == 0) return;
    // AUTO and ON count alike; a switch that already agrees with the selector needs no flip.
    if (selector != kSelectorOff && pump_switch == 0) {
        sequence = PumpSequence::kSwitchOnWanted;
    } else if (selector == kSelectorOff && pump_switch != 0) {
        sequence = PumpSequence::kSwitchOffWanted;
    }
}

void FlipWhenWanted(PumpSequence& sequence, uint32_t system, EventSink& events) {
    if (sequence == PumpSequence::kSwitchOnWanted) {
        events.Send(oh_event::kHydraulicPumpSwitch, system);
        // The event flips rather than sets, so the state moves on at once; staying here would flip
        // the switch back on the next call.
        sequence = PumpSequence::kWaitingForPressureRise;
    } else if (sequence == PumpSequence::kSwitchOffWanted) {
        events.Send(oh_event::kHydraulicPumpSwitch, system);
        sequence = PumpSequence::kWaitingForPressureFall;
    }
}

// No time limit: a pressure that never crosses its threshold keeps the sequencer waiting.
void SettleOnPressure(PumpSequence& sequence, double pressure_psi) {
    if (sequence == PumpSequence::kWaitingForPressureRise && pressure_psi > kPumpPressureRisenPsi) {
        sequence = PumpSequence::kIdle;
    } else if (sequence == PumpSequence::kWaitingForPressureFall && pressure_psi < kPumpPressureFallenPsi) {
        sequence = PumpSequence::kIdle;
    }
}
}  // namespace

void HydraulicPumpLogic(HydraulicPumpState& state, const OverheadControls& controls, const HydraulicPumpInputs& inputs,
                        EventSink& events) {
    const double left_psi = HydraulicPressurePsi(inputs.left_pressure_raw);
    const double right_psi = HydraulicPressurePsi(inputs.right_pressure_raw);
    const double centre_psi = HydraulicPressurePsi(inputs.centre_pressure_raw);

    EngineSystemWants(state.left, controls.l_elec_pump_selector, inputs.engines.left_engine_running_copy,
                      inputs.pump_switch_1);
    EngineSystemWants(state.right, controls.r_elec_pump_selector, inputs.engines.right_engine_running_copy,
                      inputs.pump_switch_2);
    // Unlike the side systems, this one looks at electrical power instead of an engine, and losing
    // it turns the pumps off even with both controls on.
    if (state.centre == PumpSequence::kIdle) {
        const bool wanted = controls.c_elec_pumps_on != 0 && controls.c_air_pumps_selector != 0;
        if (wanted && inputs.electrical_power > 0 && inputs.pump_switch_3 == 0) {
            state.centre = PumpSequence::kSwitchOnWanted;
        } else if ((!wanted || inputs.electrical_power == 0) && inputs.pump_switch_3 != 0) {
            state.centre = PumpSequence::kSwitchOffWanted;
        }
    }

    FlipWhenWanted(state.left, 1, events);
    FlipWhenWanted(state.right, 2, events);
    FlipWhenWanted(state.centre, 3, events);

    SettleOnPressure(state.left, left_psi);
    SettleOnPressure(state.right, right_psi);
    SettleOnPressure(state.centre, centre_psi);
}
