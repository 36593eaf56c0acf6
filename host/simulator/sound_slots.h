// The module's twenty-one sound slots as its start left them, read through the panel state view:
// whether each holds a sound, whether that sound loaded and whether it has a playback buffer.
#pragma once

#include <string>
#include <vector>

#include "host/simulator/audio_device.h"

struct PanelState;

namespace torvik_host {

// One line per slot in the order the module loads them, after one for the sound device, e.g.
// "snd_100: loaded, with a playback buffer".
std::vector<std::string> DescribeSoundSlots(const PanelState& state);

// One line per buffer the module filled, in order: its file, format, length and a checksum of its
// samples, e.g. "gauges\TORVIK\TK_ALT.wav: 1 channel at 22050 Hz, 22050 samples, checksum 0x1234abcd".
std::vector<std::string> DescribeSoundBuffers(const AudioDevice& audio);

}  // namespace torvik_host
