// The "OH" gauge's own words: its control words, its timers and sequencers, and what its pictures
// remember. Kept here, read and written only by the overhead's rules.
#pragma once

#include <span>

#include "gauges/overhead/apu.h"
#include "gauges/overhead/control_words.h"
#include "gauges/overhead/engine_start.h"
#include "gauges/overhead/external_power.h"
#include "gauges/overhead/hydraulic_pumps.h"
#include "gauges/overhead/passenger_signs.h"
#include "module/state_region.h"

struct OverheadState {
    OverheadControls controls;
    ApuState apu;
    ExternalPowerState external_power;
    HydraulicPumpState hydraulic_pumps;
    EngineRunningCopies engine_running;  // written by the pump FAULT lights, read by the pump sequencers
    PassengerSignState passenger_signs;
    EngineStartState engine_start;
    double crossfeed_reading = 0;  // "(A:FUEL CROSS FEED, bool)" as last read
};

OverheadState& Overhead();

// Everything the gauge keeps: its words and its variable records, for the module's reset.
std::span<const StateRegion> OhStateRegions();
