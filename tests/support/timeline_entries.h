// The entries of one category of a run's timeline, in order: what a host test looks through for the
// sounds, clicks or expectations a scenario gave. Header only, for the host tests.
#pragma once

#include <string_view>
#include <vector>

#include "host/report/timeline.h"

namespace torvik_host {

inline std::vector<TimelineEntry> EntriesOf(const Timeline& timeline, std::string_view category) {
    std::vector<TimelineEntry> found;
    for (const TimelineEntry& entry : timeline.Entries()) {
        if (entry.category == category) found.push_back(entry);
    }
    return found;
}

}  // namespace torvik_host
