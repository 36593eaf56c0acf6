// The shared panel words the timeline follows, by name: what the panel decided each frame.
#pragma once

#include <span>

struct PanelState;

namespace torvik_host {

struct PanelWord {
    const char* name;
    double (*read)(const PanelState& state);
};

std::span<const PanelWord> WatchedPanelWords();

}  // namespace torvik_host
