// The module's twenty-one sound slots as its start left them, read through the panel state view:
// whether each holds a sound, whether that sound loaded and whether it has a playback buffer.
#pragma once

#include <string>
#include <vector>

struct PanelState;

namespace torvik_host {

// One line per slot in the order the module loads them, after one for the sound device, e.g.
// "snd_100: loaded, with a playback buffer".
std::vector<std::string> DescribeSoundSlots(const PanelState& state);

}  // namespace torvik_host
