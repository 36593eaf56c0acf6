// `torvik-host run ... --snapshot T --png FILE [--gauge NAME]`: pictures of the panel at given
// moments of a run, taken after the frame at or after each time.
#pragma once

#include <string>
#include <vector>

#include "host/scenario/scenario.h"
#include "host/scenario/scenario_runner.h"

namespace torvik_host {

struct SnapshotRequest {
    std::vector<double> times_s;
    std::string png_path;
    std::string gauge;       // empty: every gauge, laid out
    std::string bitmap_dir;
};

// The file a snapshot goes to: FILE itself for a single snapshot; with several, the time is put before
// the extension ("panel.png" at 12.5 s becomes "panel-12.5s.png").
std::string SnapshotPath(const std::string& png_path, double time_s, size_t snapshot_count);

// Checks the request against the scenario (times within it, --png and --snapshot together, every PNG
// path writable, a bitmaps folder that holds bitmaps) and makes `options` take the pictures while the
// scenario runs. Throws HostError for a request that cannot be met. `notes` receives a line per picture
// written; `warnings` every problem met, before the run (bitmaps the folder lacks) and during it (a
// bitmap that cannot be read), each once.
void TakeSnapshots(const SnapshotRequest& request, const Scenario& scenario, RunOptions& options,
                   std::vector<std::string>& notes, std::vector<std::string>& warnings);

// Before the run: HostError for a folder that is not there or holds no catalogue of bitmaps; a warning
// for the bitmaps its catalogue lists that are not in it.
std::vector<std::string> CheckBitmapFolder(const std::string& folder);

}  // namespace torvik_host
