// Creating the sound device: it binds to the simulator's main window, whichever of its names the
// running simulator has.
#include "sound/sound_device.h"

#include "platform/platform.h"
#include "state/panel_state.h"

void CreateSoundDevice() {
    SoundHandles& sounds = Panel().sounds;
    sounds.sound_device = nullptr;
    // All three are looked up every time; the first found wins.
    void* const by_title = platform::FindTopLevelWindow("Microsoft Flight Simulator 2000", nullptr);
    void* const fs98 = platform::FindTopLevelWindow(nullptr, "FS98MAIN");
    void* const mscfs = platform::FindTopLevelWindow(nullptr, "MSCFSMAIN");
    void* const window = by_title != nullptr ? by_title : fs98 != nullptr ? fs98 : mscfs;
    if (window == nullptr) return;
    SoundDevice* device = platform::CreateDefaultSoundDevice();
    if (device == nullptr) return;
    if (!platform::SetSoundCooperation(device, window, platform::kCooperationNormal)) {
        platform::ReleaseSoundDevice(device);
        return;
    }
    sounds.sound_device = device;
}
