/*
 * Reduces the ground-proximity conditions to at most one alert per call, then requests its sound
 * and sets two panel words. GpwsUpdate evaluates the conditions, ChooseGpwsAlert applies priority
 * and inhibits, and WarningSound maps a warning to its sound. No timer or history is kept here, so
 * an alert ends with the first call in which it is not chosen.
 */
#include "gauges/ground_proximity/gpws_alert.h"

#include "module/effects.h"
#include "state/panel_state.h"

namespace {
AlertSound* WarningSound(const SoundHandles& sounds, GpwsAlert alert) {
    switch (alert) {
        case GpwsAlert::kPullUp: return sounds.snd_pullup;
        case GpwsAlert::kTooLowTerrain: return sounds.snd_too_low_terrain;
        case GpwsAlert::kTooLowGear: return sounds.snd_too_low_gear;
        case GpwsAlert::kTooLowFlaps: return sounds.snd_too_low_flap;
        case GpwsAlert::kSinkRate: return sounds.snd_sink_rate;
        // GpwsUpdate deals with kNone and kGlideslope itself. A new warning needs a case here, or
        // it would set the warning word with a null sound.
        default: return nullptr;
    }
}
}  // namespace

GpwsAlert ChooseGpwsAlert(const PanelState& panel, const GpwsConditions& conditions) {
    // With alerts off the result is kNone, which also makes GpwsUpdate clear both words.
    if (panel.alerts_enabled == 0) return GpwsAlert::kNone;
    // An inhibited alert is passed over, so the next one that holds sounds in its place.
    if (conditions.pull_up) return GpwsAlert::kPullUp;
    if (conditions.too_low_terrain) return GpwsAlert::kTooLowTerrain;
    // With gear inhibited, a low, fast descent can still sound sink rate. Pull up, terrain and
    // sink rate have no inhibit.
    if (conditions.too_low_gear && panel.gpws_gear_inhibit == 0) return GpwsAlert::kTooLowGear;
    if (conditions.too_low_flaps && panel.gpws_flap_inhibit == 0) return GpwsAlert::kTooLowFlaps;
    if (conditions.sink_rate) return GpwsAlert::kSinkRate;
    if (conditions.glideslope && panel.gpws_gs_inhibit == 0) return GpwsAlert::kGlideslope;
    return GpwsAlert::kNone;
}

void GpwsUpdate(PanelState& panel, const GpwsInputs& inputs, SoundSink& sounds) {
    const GpwsAlert alert = ChooseGpwsAlert(panel, EvaluateGpwsConditions(panel.radio_altitude, inputs));
    switch (alert) {
        case GpwsAlert::kNone:
            panel.gpws_warning = 0;
            panel.gpws_gs_alert = 0;
            break;
        case GpwsAlert::kGlideslope:
            // Glideslope does not count as a warning, so a warning word left from the previous
            // call is cleared.
            panel.gpws_warning = 0;
            sounds.Play(panel.sounds.snd_gs, kGpwsVolume, 0);
            panel.gpws_gs_alert = 1;
            break;
        default:
            // A warning leaves the glideslope word as it was: master caution stays lit through it.
            sounds.Play(WarningSound(panel.sounds, alert), kGpwsVolume, 0);
            panel.gpws_warning = 1;
            break;
    }
}
