/*
 * Chooses at most one alert per call, plays its sound and sets the two light words. GpwsUpdate
 * evaluates the envelopes, has ChooseGpwsAlert rank the result and acts on the answer. Nothing
 * carries over between calls except what the light words hold.
 */
#include "gauges/ground_proximity/gpws_alert.h"

#include "module/effects.h"

namespace {
// The null result is for kNone and kGlideslope, which GpwsUpdate handles before it would call
// this.
AlertSound* WarningSound(const SoundHandles& sounds, GpwsAlert alert) {
    switch (alert) {
        case GpwsAlert::kPullUp: return sounds.snd_pullup;
        case GpwsAlert::kTooLowTerrain: return sounds.snd_too_low_terrain;
        case GpwsAlert::kTooLowGear: return sounds.snd_too_low_gear;
        case GpwsAlert::kTooLowFlaps: return sounds.snd_too_low_flap;
        case GpwsAlert::kSinkRate: return sounds.snd_sink_rate;
        default: return nullptr;
    }
}
}  // namespace

GpwsAlert ChooseGpwsAlert(const GpwsChoiceWords& words, const GpwsConditions& conditions) {
    // With the gate shut the answer is kNone, so GpwsUpdate clears both light words as well as
    // staying silent.
    if (words.alerts_enabled == 0) return GpwsAlert::kNone;
    // An inhibited alert is passed over, so the next one that holds sounds in its place.
    if (conditions.pull_up) return GpwsAlert::kPullUp;
    if (conditions.too_low_terrain) return GpwsAlert::kTooLowTerrain;
    // At 300 ft, 160 kt and -2000 ft/min with the gear up, both too low gear and sink rate hold:
    // this returns kTooLowGear, or kSinkRate once the gear alert is inhibited.
    if (conditions.too_low_gear && words.gpws_gear_inhibit == 0) return GpwsAlert::kTooLowGear;
    if (conditions.too_low_flaps && words.gpws_flap_inhibit == 0) return GpwsAlert::kTooLowFlaps;
    if (conditions.sink_rate) return GpwsAlert::kSinkRate;
    if (conditions.glideslope && words.gpws_gs_inhibit == 0) return GpwsAlert::kGlideslope;
    return GpwsAlert::kNone;
}

void GpwsUpdate(const GpwsChoiceWords& words, double radio_altitude_ft, GpwsLights lights, const GpwsInputs& inputs,
                const SoundHandles& handles, SoundSink& sounds) {
    const GpwsAlert alert = ChooseGpwsAlert(words, EvaluateGpwsConditions(radio_altitude_ft, inputs));
    switch (alert) {
        case GpwsAlert::kNone:
            lights.gpws_warning = 0;
            // No other branch clears this word, so once set it lasts until a call chooses no
            // alert.
            lights.gpws_gs_alert = 0;
            break;
        case GpwsAlert::kGlideslope:
            lights.gpws_warning = 0;
            sounds.Play(handles.snd_gs, kGpwsVolume, 0);
            lights.gpws_gs_alert = 1;
            break;
        default:
            // A warning leaves the glideslope word as it was: master caution stays lit through it.
            sounds.Play(WarningSound(handles, alert), kGpwsVolume, 0);
            lights.gpws_warning = 1;
            break;
    }
}
