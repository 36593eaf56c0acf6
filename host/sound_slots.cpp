/*
 * Turns the sound pointers in a panel state into text, one line for the device and one per entry
 * of a fixed table. Each entry pairs a printed name with a pointer to member, so a single loop can
 * read the slots of whichever state is passed in. Nothing is kept between calls.
 */
#include "host/sound_slots.h"

#include "sound/sound_objects.h"
#include "state/panel_state.h"

namespace torvik_host {

namespace {
struct SoundSlot {
    const char* name;
    // Selects a field rather than an object, so it yields a sound only when applied to a
    // SoundHandles.
    AlertSound* SoundHandles::*slot;
};

// Name and member come from one token, so they cannot drift apart.
#define TORVIK_SOUND_SLOT(slot) SoundSlot{#slot, &SoundHandles::slot}

// The output follows this order; a slot missing here is not reported.
constexpr SoundSlot kSlots[] = {
    TORVIK_SOUND_SLOT(snd_100),          TORVIK_SOUND_SLOT(snd_50),           TORVIK_SOUND_SLOT(snd_40),
    TORVIK_SOUND_SLOT(snd_30),           TORVIK_SOUND_SLOT(snd_20),           TORVIK_SOUND_SLOT(snd_10),
    TORVIK_SOUND_SLOT(snd_alt),          TORVIK_SOUND_SLOT(snd_cat),          TORVIK_SOUND_SLOT(snd_atwarn),
    TORVIK_SOUND_SLOT(snd_warn),         TORVIK_SOUND_SLOT(snd_pullup),       TORVIK_SOUND_SLOT(snd_terrain),
    TORVIK_SOUND_SLOT(snd_too_low_terrain), TORVIK_SOUND_SLOT(snd_too_low_gear), TORVIK_SOUND_SLOT(snd_too_low_flap),
    TORVIK_SOUND_SLOT(snd_sink_rate),    TORVIK_SOUND_SLOT(snd_gs),           TORVIK_SOUND_SLOT(snd_minimum),
    TORVIK_SOUND_SLOT(snd_no_smoke),     TORVIK_SOUND_SLOT(snd_belt_sign),    TORVIK_SOUND_SLOT(snd_spd_brake),
};

#undef TORVIK_SOUND_SLOT
}  // namespace

// The sound objects are the module's, and their type information stays inside it: the sanitizers'
// check of an object's dynamic type cannot be made from here.
#if defined(__GNUC__)
__attribute__((no_sanitize("vptr")))
#endif
std::vector<std::string> DescribeSoundSlots(const PanelState& state) {
    std::vector<std::string> lines;
    lines.push_back(state.sounds.sound_device != nullptr ? "sound device: present" : "sound device: none");
    for (const SoundSlot& slot : kSlots) {
        // The objects are the module's own: read, never changed.
        const AlertSound* sound = state.sounds.*slot.slot;
        std::string shown;
        // Null must be tested first because the later branches dereference the sound; one neither
        // loaded nor buffered reports the failed load.
        if (sound == nullptr) {
            shown = "empty";
        } else if (!sound->loaded) {
            shown = "a silent sound: its file did not load";
        } else if (sound->buffer == nullptr) {
            shown = "a silent sound: loaded, but without a playback buffer";
        } else {
            shown = "loaded, with a playback buffer";
        }
        lines.push_back(std::string(slot.name) + ": " + shown);
    }
    return lines;
}

}  // namespace torvik_host
