// The "AP" gauge's own words: kept here, read and written only by the autopilot's rules.
#pragma once

#include <cstdint>

#include "gauges/autopilot/lighting_clock.h"

struct AutopilotState {
    LightingClockState lighting_clock;
};

AutopilotState& Autopilot();
void ResetAutopilotState();
