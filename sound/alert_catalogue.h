// The twenty-one alert sounds: which slot holds which file, and the orders of loading and destroying.
// Each slot is described once, here; the start, the stop and a host that lists the slots all read
// this one table.
#pragma once

#include <cstddef>

#include "sound/sound_handles.h"

struct AlertSoundFile {
    AlertSound* SoundHandles::*slot;
    const char* name;   // the slot's member name, as a host lists the slots
    const char* file;
    size_t stop_place;  // when the module stop destroys it (0 first): the stop has an order of its own
};

inline constexpr size_t kAlertSoundCount = 21;

// A slot and its name, written once.
#define TORVIK_ALERT_SLOT(member) &SoundHandles::member, #member

// In the order the sounds load. In the header, so that a host lists the slots from the same table.
// clang-format off
inline constexpr AlertSoundFile kAlertSoundCatalogue[kAlertSoundCount] = {
    //                                      file                                      stop
    {TORVIK_ALERT_SLOT(snd_100),             "gauges\\TORVIK\\TK_100.wav",             0},
    {TORVIK_ALERT_SLOT(snd_50),              "gauges\\TORVIK\\TK_50.wav",              1},
    {TORVIK_ALERT_SLOT(snd_40),              "gauges\\TORVIK\\TK_40.wav",              2},
    {TORVIK_ALERT_SLOT(snd_30),              "gauges\\TORVIK\\TK_30.wav",              3},
    {TORVIK_ALERT_SLOT(snd_20),              "gauges\\TORVIK\\TK_20.wav",              4},
    {TORVIK_ALERT_SLOT(snd_10),              "gauges\\TORVIK\\TK_10.wav",              5},
    {TORVIK_ALERT_SLOT(snd_alt),             "gauges\\TORVIK\\TK_ALT.wav",             6},
    // The stop destroys the caution chime after the two warnings it loads before.
    {TORVIK_ALERT_SLOT(snd_cat),             "gauges\\TORVIK\\TK_CAT.wav",             9},
    {TORVIK_ALERT_SLOT(snd_atwarn),          "gauges\\TORVIK\\TK_ATWARN.wav",          7},
    {TORVIK_ALERT_SLOT(snd_warn),            "gauges\\TORVIK\\TK_WARN.wav",            8},
    {TORVIK_ALERT_SLOT(snd_pullup),          "gauges\\TORVIK\\TK_pullup.wav",          10},
    {TORVIK_ALERT_SLOT(snd_terrain),         "gauges\\TORVIK\\TK_terrain.wav",         11},
    {TORVIK_ALERT_SLOT(snd_too_low_terrain), "gauges\\TORVIK\\TK_too_low_terrain.wav", 12},
    {TORVIK_ALERT_SLOT(snd_too_low_gear),    "gauges\\TORVIK\\TK_too_low_gear.wav",    13},
    {TORVIK_ALERT_SLOT(snd_too_low_flap),    "gauges\\TORVIK\\TK_too_low_flap.wav",    14},
    {TORVIK_ALERT_SLOT(snd_sink_rate),       "gauges\\TORVIK\\TK_sink_rate.wav",       15},
    {TORVIK_ALERT_SLOT(snd_gs),              "gauges\\TORVIK\\TK_gs.wav",              16},
    {TORVIK_ALERT_SLOT(snd_minimum),         "gauges\\TORVIK\\TK_minimum.wav",         17},
    {TORVIK_ALERT_SLOT(snd_no_smoke),        "gauges\\TORVIK\\TK_no_smoke.wav",        18},
    {TORVIK_ALERT_SLOT(snd_belt_sign),       "gauges\\TORVIK\\TK_belt_sign.wav",       19},
    {TORVIK_ALERT_SLOT(snd_spd_brake),       "gauges\\TORVIK\\TK_spd_brake.wav",       20},
};
// clang-format on

#undef TORVIK_ALERT_SLOT

namespace alert_catalogue_checks {
// Every slot once, every place of the stop once: the stop then destroys each sound exactly once.
consteval bool EverySlotAndStopPlaceOnce() {
    for (size_t i = 0; i < kAlertSoundCount; ++i) {
        for (size_t j = i + 1; j < kAlertSoundCount; ++j) {
            if (kAlertSoundCatalogue[i].slot == kAlertSoundCatalogue[j].slot) return false;
            if (kAlertSoundCatalogue[i].stop_place == kAlertSoundCatalogue[j].stop_place) return false;
        }
        if (kAlertSoundCatalogue[i].stop_place >= kAlertSoundCount) return false;
    }
    return true;
}
static_assert(EverySlotAndStopPlaceOnce());
// Every slot of the struct but the device's has its row.
static_assert(sizeof(SoundHandles) == (kAlertSoundCount + 1) * sizeof(AlertSound*));
}  // namespace alert_catalogue_checks
