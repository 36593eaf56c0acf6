// A run in machine-readable form: the timeline as JSON lines (one object per entry; the schema is in
// docs/scenarios.md) and the watched values as CSV (one row per frame), for scripts and plots.
#pragma once

#include <string>

#include "host/scenario/scenario_runner.h"

namespace torvik_host {

// One JSON object per line, one line per timeline entry, in order.
std::string TimelineJsonLines(const Timeline& timeline);
// "time_s,frame,<one column per watched value>", then one row per frame.
std::string WatchCsv(const Timeline& timeline, const std::vector<WatchSample>& samples);

// Before a run: HostError naming the option and the file when `path` could not be written at the end
// of it (no such folder, a folder there, no permission). A file that is not there yet is not left behind.
void CheckOutputFile(const std::string& path, const std::string& option);

// Writes `text` to `path`; HostError naming the file and `what` it is when it cannot.
void WriteTextFile(const std::string& path, const std::string& text, const std::string& what);

}  // namespace torvik_host
