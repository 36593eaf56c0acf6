// The "AP" gauge's own words: kept here, read and written only by the autopilot's rules.
#pragma once

#include <cstdint>
#include <span>

#include "gauges/autopilot/autoland.h"
#include "gauges/autopilot/bank_limit.h"
#include "gauges/autopilot/command_word.h"
#include "gauges/autopilot/disconnect_alerts.h"
#include "gauges/autopilot/knobs.h"
#include "gauges/autopilot/lighting_clock.h"
#include "gauges/autopilot/mode_lights.h"
#include "gauges/autopilot/mode_state.h"
#include "gauges/autopilot/speed_mode.h"
#include "module/state_region.h"

struct AutopilotState {
    LightingClockState lighting_clock;
    ModeState modes;
    CommandWordState command_word;
    AutolandState autoland;
    SpeedModeState speed_mode;
    KnobState knobs;
    BankLimitState bank_limit;
    ModeLightState mode_lights;
    DisconnectAlertState disconnect_alerts;
};

AutopilotState& Autopilot();

// Everything the gauge keeps: its words and its variable records, for the module's reset.
std::span<const StateRegion> ApStateRegions();
