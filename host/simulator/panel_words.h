// The shared panel words the timeline follows, by name: what the panel decided each frame.
#pragma once

#include <span>
#include <string_view>

struct PanelState;

namespace torvik_host {

struct PanelWord {
    const char* name;
    double (*read)(const PanelState& state);
};

std::span<const PanelWord> WatchedPanelWords();

// Every shared word, by name, for a scenario that watches one.
std::span<const PanelWord> EveryPanelWord();
// Null when there is no word of that name.
const PanelWord* FindPanelWord(std::string_view name);

}  // namespace torvik_host
