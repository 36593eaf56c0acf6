#include "host/report/snapshots.h"

#include <algorithm>
#include <fmt/format.h>
#include <memory>

#include "host/support/host_error.h"
#include "host/report/panel_picture.h"
#include "host/simulator/session.h"
#include "host/report/timeline.h"

namespace torvik_host {

std::string SnapshotPath(const std::string& png_path, double time_s, size_t snapshot_count) {
    if (snapshot_count <= 1) return png_path;
    const size_t slash = png_path.find_last_of('/');
    const size_t dot = png_path.find_last_of('.');
    const bool has_extension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    const std::string stem = has_extension ? png_path.substr(0, dot) : png_path;
    const std::string extension = has_extension ? png_path.substr(dot) : ".png";
    return fmt::format("{}-{}s{}", stem, FormatNumber(time_s), extension);
}

void TakeSnapshots(const SnapshotRequest& request, const Scenario& scenario, RunOptions& options,
                   std::vector<std::string>& notes) {
    if (request.times_s.empty() && request.png_path.empty()) {
        if (!request.gauge.empty()) throw HostError("--gauge chooses what --snapshot draws: give --snapshot T and --png FILE too");
        return;
    }
    if (request.times_s.empty()) throw HostError("--png needs at least one --snapshot T (seconds of simulated time)");
    if (request.png_path.empty()) throw HostError("--snapshot needs --png FILE, the picture to write");
    for (double time_s : request.times_s) {
        if (!(time_s >= 0) || time_s > scenario.duration_s) {
            throw HostError(fmt::format("--snapshot {}: the scenario runs from 0 to {} s", FormatNumber(time_s),
                                        FormatNumber(scenario.duration_s)));
        }
    }
    auto painter = std::make_shared<PanelPainter>(request.bitmap_dir);
    auto pending = std::make_shared<std::vector<double>>(request.times_s);
    std::sort(pending->begin(), pending->end());
    const size_t count = request.times_s.size();
    const SnapshotRequest copy = request;
    auto previous = options.after_frame;
    options.after_frame = [painter, pending, count, copy, previous, &notes](Session& session) {
        if (previous) previous(session);
        while (!pending->empty() && FrameAt(pending->front()) <= session.Sim().Frame()) {
            const double time_s = pending->front();
            pending->erase(pending->begin());
            const std::vector<GaugeFrameView>& views = session.Runner().Views();
            Picture picture;
            if (copy.gauge.empty()) {
                picture = painter->PaintPanel(views);
            } else {
                const GaugeFrameView* view = session.Runner().View(copy.gauge);
                if (view == nullptr) {
                    std::string names;
                    for (const std::string& name : session.Runner().GaugeNames()) names += (names.empty() ? "" : ", ") + name;
                    throw HostError(fmt::format("--gauge {}: the module has no such gauge (its gauges: {})", copy.gauge, names));
                }
                picture = painter->PaintGauge(*view);
            }
            const std::string path = SnapshotPath(copy.png_path, time_s, count);
            WritePng(picture, path);
            notes.push_back(fmt::format("picture at {} s ({}): {}", FormatNumber(time_s), copy.gauge.empty() ? "every gauge" : copy.gauge, path));
        }
        for (const std::string& problem : painter->Problems()) {
            if (std::find(notes.begin(), notes.end(), "warning: " + problem) == notes.end()) notes.push_back("warning: " + problem);
        }
    };
}

}  // namespace torvik_host
