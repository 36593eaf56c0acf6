/*
 * Installs a hook on a scenario run that paints the panel, or one gauge, at requested simulated
 * times and writes each picture as a PNG. TakeSnapshots checks the request first, so a bad time or
 * bitmaps folder ends in a HostError before the run begins; it then wraps whatever after_frame
 * hook the options already hold. The hook keeps one painter and one shrinking list of due times
 * across frames, and reports through the caller's notes and warnings. SnapshotPath names the files
 * both in the check and in the hook, so the two agree.
 */
#include "host/report/snapshots.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <memory>

#include "host/support/host_error.h"
#include "host/report/panel_picture.h"
#include "host/report/run_exports.h"
#include "host/simulator/session.h"
#include "host/report/timeline.h"

namespace torvik_host {

// A dot starts an extension only when it comes after the last slash: "out.d/panel" at 12.5 s
// becomes "out.d/panel-12.5s.png", with ".png" supplied, rather than being cut at "out". A single
// snapshot keeps its path untouched, with or without an extension.
std::string SnapshotPath(const std::string& png_path, double time_s, size_t snapshot_count) {
    if (snapshot_count <= 1) return png_path;
    const size_t slash = png_path.find_last_of('/');
    const size_t dot = png_path.find_last_of('.');
    const bool has_extension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    const std::string stem = has_extension ? png_path.substr(0, dot) : png_path;
    const std::string extension = has_extension ? png_path.substr(dot) : ".png";
    return fmt::format("{}-{}s{}", stem, FormatNumber(time_s), extension);
}

namespace {
struct BitmapCount {
    size_t listed = 0;
    std::vector<std::string> missing;  // numbers the catalogue lists that have no file
};

BitmapCount CountBitmaps(const std::string& folder) {
    // The build draws them into build/<preset>/resources/bitmaps, with the catalogue beside them.
    std::error_code error;
    // The error_code overloads keep a filesystem failure from throwing its own exception: a path
    // that cannot be examined counts as no folder and ends in the HostError below.
    if (!std::filesystem::is_directory(folder, error)) {
        throw HostError(fmt::format("--bitmaps {}: {}", folder,
                                    std::filesystem::exists(folder, error) ? "is a file, not a folder of bitmaps"
                                                                           : "no such folder"));
    }
    std::ifstream catalogue(folder + "/catalogue.tsv");
    if (!catalogue) {
        throw HostError(fmt::format("--bitmaps {}: holds no catalogue.tsv, so no bitmaps the build drew (the build "
                                    "draws them into build/<preset>/resources/bitmaps)",
                                    folder));
    }
    BitmapCount count;
    for (std::string line; std::getline(catalogue, line);) {
        const size_t tab = line.find('\t');
        // A row counts when it starts with a digit and has a tab, which passes over headings and
        // blank lines. The text before the tab names the file, so a row that begins with 5696
        // calls for 5696.bmp.
        if (line.empty() || line[0] < '0' || line[0] > '9' || tab == std::string::npos) continue;
        ++count.listed;
        const std::string number = line.substr(0, tab);
        if (!std::filesystem::is_regular_file(folder + "/" + number + ".bmp", error)) count.missing.push_back(number);
    }
    return count;
}
}  // namespace

std::vector<std::string> CheckBitmapFolder(const std::string& folder) {
    const BitmapCount count = CountBitmaps(folder);
    const std::vector<std::string>& missing = count.missing;
    const size_t listed = count.listed;
    if (missing.empty()) return {};
    std::string some;
    // At most five numbers are named: with 7 absent, the text lists five and ends in ", ...",
    // while the count still says 7.
    for (size_t i = 0; i < missing.size() && i < 5; ++i) some += (i == 0 ? "" : ", ") + missing[i];
    return {fmt::format("--bitmaps {}: {} of the {} bitmaps its catalogue lists are not there ({}{}); the pictures "
                        "leave them out",
                        folder, missing.size(), listed, some, missing.size() > 5 ? ", ..." : "")};
}

void TakeSnapshots(const SnapshotRequest& request, const Scenario& scenario, RunOptions& options,
                   std::vector<std::string>& notes, std::vector<std::string>& warnings) {
    if (request.times_s.empty() && request.png_path.empty()) return;
    if (request.times_s.empty()) throw HostError("--png needs at least one --snapshot T (seconds of simulated time)");
    if (request.png_path.empty()) throw HostError("--snapshot needs --png FILE, the picture to write");
    for (double time_s : request.times_s) {
        // The negated comparison also refuses NaN, for which time_s >= 0 is false. Both 0 and the
        // full duration are accepted.
        if (!(time_s >= 0) || time_s > scenario.duration_s) {
            throw HostError(fmt::format("--snapshot {}: the scenario runs from 0 to {} s", FormatNumber(time_s),
                                        FormatNumber(scenario.duration_s)));
        }
    }
    for (double time_s : request.times_s)
        CheckOutputFile(SnapshotPath(request.png_path, time_s, request.times_s.size()), "--png");
    for (std::string& warning : CheckBitmapFolder(request.bitmap_dir)) warnings.push_back(std::move(warning));
    // A bitmap the check above has already named is not named again each time a picture lacks it.
    auto known_missing = std::make_shared<std::vector<std::string>>();
    // The folder is counted again because CheckBitmapFolder hands back a finished sentence, not
    // the numbers. The colon closes the number, so "bitmap 12:" does not match a problem about
    // bitmap 123.
    for (const std::string& number : CountBitmaps(request.bitmap_dir).missing) known_missing->push_back("bitmap " + number + ":");
    auto painter = std::make_shared<PanelPainter>(request.bitmap_dir);
    // Held by shared pointer because the hook's own captures are const, and so that copies of the
    // hook take times off the same list.
    auto pending = std::make_shared<std::vector<double>>(request.times_s);
    std::sort(pending->begin(), pending->end());
    const size_t count = request.times_s.size();
    const SnapshotRequest copy = request;
    auto previous = options.after_frame;
    // notes and warnings are captured by reference, so both vectors must outlive the hook; the
    // request is copied and need not.
    options.after_frame = [painter, pending, count, copy, previous, known_missing, &notes, &warnings](Session& session) {
        if (previous) previous(session);
        // A loop rather than a single test, since two close times can fall due in the same frame
        // and each needs its picture. Sorting made the front the earliest time.
        while (!pending->empty() && FrameAt(pending->front()) <= session.Sim().Frame()) {
            const double time_s = pending->front();
            pending->erase(pending->begin());
            const std::vector<GaugeFrameView>& views = session.Runner().Views();
            Picture picture;
            if (copy.gauge.empty()) {
                picture = painter->PaintPanel(views);
            } else {
                // Gauge names come from the session's runner, so an unknown one is noticed when
                // the first picture falls due, and the error leaves through the hook.
                const GaugeFrameView* view = session.Runner().View(copy.gauge);
                if (view == nullptr) {
                    std::string names;
                    for (const std::string& name : session.Runner().GaugeNames()) names += (names.empty() ? "" : ", ") + name;
                    throw HostError(fmt::format("--gauge {}: the module has no such gauge (its gauges: {})", copy.gauge, names));
                }
                picture = painter->PaintGauge(*view);
            }
            // count is the full number of times, not what is left in pending, so this is the path
            // that was checked before the run.
            const std::string path = SnapshotPath(copy.png_path, time_s, count);
            WritePng(picture, path);
            notes.push_back(fmt::format("picture at {} s ({}): {}", FormatNumber(time_s), copy.gauge.empty() ? "every gauge" : copy.gauge, path));
        }
        // The painter's problems are gone through after every frame, picture or not, so a text
        // already in warnings must not be added again.
        for (const std::string& problem : painter->Problems()) {
            const bool named = std::any_of(known_missing->begin(), known_missing->end(), [&](const std::string& start) {
                return problem.rfind(start + " ", 0) == 0;
            });
            if (!named && std::find(warnings.begin(), warnings.end(), problem) == warnings.end()) warnings.push_back(problem);
        }
    };
}

}  // namespace torvik_host
