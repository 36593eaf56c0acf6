// Creating the sound device: it binds to the simulator's main window, whichever of its names the
// running simulator has.
#include "sound/sound_device.h"

#include "platform/platform.h"

SoundDevice* CreateSoundDevice() {
    // All three are looked up every time; the first found wins.
    void* const by_title = platform::FindTopLevelWindow("Microsoft Flight Simulator 2000", nullptr);
    void* const fs98 = platform::FindTopLevelWindow(nullptr, "FS98MAIN");
    void* const mscfs = platform::FindTopLevelWindow(nullptr, "MSCFSMAIN");
    void* const window = by_title != nullptr ? by_title : fs98 != nullptr ? fs98 : mscfs;
    if (window == nullptr) return nullptr;
    SoundDevice* device = platform::CreateDefaultSoundDevice();
    if (device == nullptr) return nullptr;
    if (!platform::SetSoundCooperation(device, window, platform::kCooperationNormal)) {
        platform::ReleaseSoundDevice(device);
        return nullptr;
    }
    return device;
}
