#include "gauges/autopilot/ap_state.h"

namespace {
constinit AutopilotState g_autopilot_state{};
}

AutopilotState& Autopilot() { return g_autopilot_state; }

void ResetAutopilotState() { g_autopilot_state = AutopilotState{}; }
