#include "gauges/ground_proximity/radio_altitude_callouts.h"

#include "module/effects.h"
#include "module/simulator_units.h"

namespace {
// 196.8503937 ft/min per m/s, for a speed counted in 1/256 m/s.
constexpr double kFlapScalePerPosition = 6.103888176768602e-05;  // 1 / 16383
constexpr double kFullFlapScale = 250;
constexpr double kLandingFlapScale = 175;
// A climb faster than this with the lever down (a go-around, a bounce) re-arms every callout.
constexpr double kRearmingClimbFpm = 100;

constexpr double kArmed = 1.0;
constexpr double kDisarmed = 0.0;

struct CalloutRow {
    AlertSound* SoundHandles::*sound;
    double lowest_ft;  // the window, both ends included
    double highest_ft;
    double descent_below_fpm;
};

// clang-format off
constexpr CalloutRow kCallouts[kCalloutCount] = {
    //                        window      VS below
    {&SoundHandles::snd_100, 98, 101, -100},
    {&SoundHandles::snd_50,  48, 51,  -100},
    {&SoundHandles::snd_40,  38, 41,  -100},
    {&SoundHandles::snd_30,  28, 31,  -100},
    {&SoundHandles::snd_20,  18, 21,  -50},
    {&SoundHandles::snd_10,  8,  11,  -50},
};
// clang-format on
}  // namespace

double CalloutVerticalSpeedFpm(double vertical_speed) {
    return vertical_speed * kExactFeetPerMinutePerVerticalSpeedUnit;
}

double CalloutFlapScale(double flap_position) { return flap_position * kFlapScalePerPosition * kFullFlapScale; }

double RadioAltitudeCallouts(const CalloutWords& words, CalloutState& state, const CalloutInputs& inputs,
                             SoundSink& sounds) {
    const double vs = CalloutVerticalSpeedFpm(inputs.vertical_speed);
    const double flap_scale = CalloutFlapScale(inputs.flap_position);
    // With the lever up the step does nothing at all, not even the re-arming. A lever reading that
    // is no number counts as up.
    if (!(inputs.gear_lever >= 1)) return 0;
    const double ra = words.radio_altitude;
    for (size_t i = 0; i < kCalloutCount; ++i) {
        const CalloutRow& row = kCallouts[i];
        AlertSound* sound = words.sounds.*row.sound;
        // A callout whose sound did not load is skipped entirely, so the chain waits where it is.
        const bool due = sound != nullptr && row.lowest_ft <= ra && ra <= row.highest_ft &&
                         flap_scale >= kLandingFlapScale && vs < row.descent_below_fpm &&
                         state.callout_armed[i] == kArmed;
        if (!due) continue;
        // With the alerts silenced the callout is still used up.
        if (words.alerts_enabled != 0) sounds.Play(sound, kCalloutVolume, 0);
        state.callout_armed[i] = kDisarmed;
        state.callout_armed[(i + 1) % kCalloutCount] = kArmed;
    }
    if (vs > kRearmingClimbFpm) {
        for (double& armed : state.callout_armed) armed = kArmed;
    }
    return 1;
}
