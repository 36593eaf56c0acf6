/*
 * Times an alert by tick difference; raising it again restarts the hold.
 */
#include "gauges/autopilot/tick_alert.h"

void RaiseTickAlert(int32_t& alert, double& raised_tick, double now_tick) {
    alert = 1;
    raised_tick = now_tick;
}

void ExpireTickAlert(int32_t& alert, double raised_tick, double now_tick) {
    if (alert != 0 && now_tick - raised_tick > kAlertHoldTicks) alert = 0;
}
