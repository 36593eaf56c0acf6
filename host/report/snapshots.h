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

// Checks the request against the scenario (times within it, --png and --snapshot together) and makes
// `options` take the pictures while the scenario runs. Throws HostError for a request that cannot be met.
// The returned list receives a line per picture written and per problem met (a missing bitmap).
void TakeSnapshots(const SnapshotRequest& request, const Scenario& scenario, RunOptions& options,
                   std::vector<std::string>& notes);

}  // namespace torvik_host
