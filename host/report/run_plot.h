// `torvik-host run ... --plot FILE.png`: the watched values drawn against simulated time, one graph
// each, with the moments the panel played a sound, changed a mode (a shared panel word), sent an
// event or was clicked marked across every graph. Drawn by gnuplot (Debian's gnuplot-nox, its
// pngcairo terminal), which the host runs as a program and feeds the data on its standard input.
#pragma once

#include <string>
#include <vector>

#include "host/scenario/scenario_runner.h"
#include "host/report/timeline.h"

namespace torvik_host {

// The marks, by the timeline category they come from, and the colour each is drawn in.
struct PlotMarkKind {
    const char* category;  // "sound", "panel", "event", "click"
    const char* legend;    // "sound played", ...
    const char* colour;    // "#aa44cc"
};
const std::vector<PlotMarkKind>& PlotMarkKinds();
// The colour of the n-th watched value's line.
const char* PlotSeriesColour(size_t index);

// The gnuplot script that draws the plot into `png_path`, data included.
std::string PlotScript(const Timeline& timeline, const std::vector<WatchSample>& samples, double duration_s,
                       const std::string& title, const std::string& png_path);
// Runs gnuplot on that script. HostError when nothing is watched, gnuplot is missing or fails.
void WritePlot(const Timeline& timeline, const std::vector<WatchSample>& samples, double duration_s,
               const std::string& title, const std::string& png_path);

}  // namespace torvik_host
