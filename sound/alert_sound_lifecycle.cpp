// Module start and stop for the aural alerts.
#include "platform/platform.h"
#include "sound/alert_catalogue.h"
#include "sound/alert_sound.h"
#include "sound/sound_device.h"
#include "sound/sound_objects.h"

void StartAlertSounds(SoundHandles& sounds) {
    sounds.sound_device = CreateSoundDevice();
    for (const AlertSoundFile& entry : kAlertSoundCatalogue) {
        sounds.*entry.slot = LoadSound(sounds.sound_device, entry.file);
    }
}

void StopAlertSounds(SoundHandles& sounds) {
    for (size_t place = 0; place < kAlertSoundCount; ++place) {
        for (const AlertSoundFile& entry : kAlertSoundCatalogue) {
            if (entry.stop_place != place || sounds.*entry.slot == nullptr) continue;
            DestroySound(sounds.*entry.slot);
            // A destroyed sound leaves no pointer behind: a second stop, or a play after the stop,
            // finds an empty slot instead of freed memory.
            sounds.*entry.slot = nullptr;
        }
    }
    if (sounds.sound_device != nullptr) {
        platform::ReleaseSoundDevice(sounds.sound_device);
        sounds.sound_device = nullptr;
    }
}
