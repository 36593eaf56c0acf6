// The one sound device of the module, bound to the simulator's main window.
#pragma once

// Fills the shared sound_device, or leaves it null when there is no window, no device, or the
// device will not cooperate with the window.
void CreateSoundDevice();
