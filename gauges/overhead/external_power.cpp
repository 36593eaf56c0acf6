/*
 * Steps the two lights once per call, remembering between calls only the light words and the time
 * PRIMARY came on.
 */
#include "gauges/overhead/external_power.h"

void ExternalPowerLogic(ExternalPowerLights lights, ExternalPowerState& state, const ExternalPowerInputs& inputs) {
    // Parked: both engines stopped, on the ground and standing exactly still.
    const bool parked = inputs.left_engine_running == 0 && inputs.right_engine_running == 0 &&
                        inputs.on_ground != 0 && inputs.speed_ms == 0;
    if (lights.ext_power_primary_lit == 0) {
        if (!parked) {
            lights.ext_power_secondary_lit = 0;
            return;
        }
        lights.ext_power_primary_lit = 1;
        state.primary_lit.Start(inputs.now_ms);
    }
    // The test is strict: 20000 ms elapsed leaves SECONDARY dark, 20001 lights it.
    if (lights.ext_power_secondary_lit == 0 && state.primary_lit.Elapsed(inputs.now_ms) > kSecondaryExternalPowerMs) {
        lights.ext_power_secondary_lit = 1;
    }
    if (parked) return;
    // Both go out together, so parking again restarts the wait.
    lights.ext_power_primary_lit = 0;
    lights.ext_power_secondary_lit = 0;
}
