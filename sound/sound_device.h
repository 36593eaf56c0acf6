// The one sound device of the module, bound to the simulator's main window.
#pragma once

struct SoundDevice;

// The device, or null when there is no window, no device, or the device will not cooperate with
// the window.
SoundDevice* CreateSoundDevice();
