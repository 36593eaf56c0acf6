// The module's sound device and its twenty-one alert sounds, one slot each. The module start fills
// the slots and the module stop empties them; the shared panel state keeps the one set of slots, so
// the gauges that play an alert and a host that lists the slots see the same handles.
#pragma once

class AlertSound;
struct SoundDevice;

struct SoundHandles {
    SoundDevice* sound_device = nullptr;
    AlertSound* snd_100 = nullptr;
    AlertSound* snd_50 = nullptr;
    AlertSound* snd_40 = nullptr;
    AlertSound* snd_30 = nullptr;
    AlertSound* snd_20 = nullptr;
    AlertSound* snd_10 = nullptr;
    AlertSound* snd_alt = nullptr;
    AlertSound* snd_cat = nullptr;
    AlertSound* snd_atwarn = nullptr;
    AlertSound* snd_warn = nullptr;
    AlertSound* snd_pullup = nullptr;
    AlertSound* snd_terrain = nullptr;
    AlertSound* snd_too_low_terrain = nullptr;
    AlertSound* snd_too_low_gear = nullptr;
    AlertSound* snd_too_low_flap = nullptr;
    AlertSound* snd_sink_rate = nullptr;
    AlertSound* snd_gs = nullptr;
    AlertSound* snd_minimum = nullptr;
    AlertSound* snd_no_smoke = nullptr;
    AlertSound* snd_belt_sign = nullptr;
    AlertSound* snd_spd_brake = nullptr;
    bool operator==(const SoundHandles&) const = default;
};
