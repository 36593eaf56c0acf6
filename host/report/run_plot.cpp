/*
 * Draws the watched values of a run into a PNG by handing a script to gnuplot. PlotScript only
 * builds text: a terminal set-up, the samples as an inline data block, then one graph per watched
 * column with the same marks on each. WritePlot refuses a run that watches nothing, builds that
 * script, starts gnuplot with a pipe as its standard input, writes the script, closes the pipe and
 * waits for the exit status. The order of the watch columns ties it together, since it decides
 * data column, label and colour alike.
 */
#include "host/report/run_plot.h"

#include <cmath>
#include <fmt/format.h>

#include "host/support/host_error.h"

#ifndef _WIN32
#include <cerrno>
#include <cstring>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
// POSIX leaves this declaration to the program; it is used to hand the host's environment to
// gnuplot.
extern char** environ;
#endif

namespace torvik_host {

namespace {
// gnuplot's single-quoted strings take every character as it is, except the quote, written twice.
std::string Quoted(const std::string& text) {
    std::string out = "'";
    for (const char c : text) {
        // For example it's becomes 'it''s'. Line breaks turn into spaces below, so the string
        // stays within one script line.
        if (c == '\'') out += "''";
        else if (c == '\n' || c == '\r') out += ' ';
        else out += c;
    }
    return out + "'";
}

bool IsMark(const TimelineEntry& entry, const PlotMarkKind& kind) {
    // Entries of frame 0 are never marks, whatever their category.
    if (entry.category != kind.category || entry.frame == 0) return false;
    // The sound lines that are not a sound played (the run's WAV file) are no marks.
    if (entry.category == std::string("sound")) {
        // A sound entry counts as played only if it carries a "volume" value.
        for (const EntryField& field : entry.values) {
            if (field.key == "volume") return true;
        }
        return false;
    }
    return true;
}
}  // namespace

// The order matters: PlotScript uses the position in this list as the lane, first at the top, and
// lists the legends in the same order.
const std::vector<PlotMarkKind>& PlotMarkKinds() {
    static const std::vector<PlotMarkKind> kinds = {
        {"sound", "sound played", "#aa44cc"},
        {"panel", "mode change", "#22aa44"},
        {"event", "event sent", "#ee8800"},
        {"click", "click", "#00aacc"},
    };
    return kinds;
}

const char* PlotSeriesColour(size_t index) {
    static const char* const colours[] = {"#dd3333", "#1f5fbf", "#229922", "#bb7700", "#880088", "#008888"};
    // The colours repeat after the sixth, so index 6 gets the colour of index 0 again.
    return colours[index % std::size(colours)];
}

std::string PlotScript(const Timeline& timeline, const std::vector<WatchSample>& samples, double duration_s,
                       const std::string& title, const std::string& png_path) {
    const std::vector<std::string>& columns = timeline.WatchColumns();
    const size_t graphs = columns.size();
    std::string script;
    // The height grows by 240 pixels a graph: three graphs give 840. With noenhanced, characters
    // such as _ and ^ in labels are printed instead of read as markup.
    script += fmt::format("set terminal pngcairo noenhanced size 1200,{} font 'DejaVu Sans,10'\n", 120 + 240 * graphs);
    script += fmt::format("set output {}\n", Quoted(png_path));
    script += "set datafile missing '?'\n$data << EOD\n";
    for (const WatchSample& sample : samples) {
        script += fmt::format("{}", sample.time_s);
        // A value that is not finite still takes its place as ?, declared missing above, so the
        // values after it stay in their columns.
        for (const double value : sample.values) script += std::isfinite(value) ? fmt::format(" {}", value) : " ?";
        script += "\n";
    }
    script += "EOD\n";
    script += fmt::format("set multiplot layout {},1 title {}\n", graphs, Quoted(title));
    script += fmt::format("set xrange [0:{}]\nset grid\nset key outside right top\nset xlabel 'simulated time (s)'\n",
                          duration_s);
    // Every mark on every graph, a vertical stroke at its moment; each kind in a lane of its own, from
    // the top of the graph down (sounds, mode changes, events, clicks), so that marks of one moment
    // stand beside each other instead of over each other.
    std::string marks;
    // A double, so that the lane fractions below are not cut by integer division.
    const auto lanes = static_cast<double>(PlotMarkKinds().size());
    for (const TimelineEntry& entry : timeline.Entries()) {
        for (size_t lane = 0; lane < PlotMarkKinds().size(); ++lane) {
            const PlotMarkKind& kind = PlotMarkKinds()[lane];
            if (IsMark(entry, kind)) {
                // The x position is the time on the axis, the y position a fraction of the graph's
                // height. With four lanes, lane 0 runs from 0.75 to 1 and lane 3 from 0 to 0.25.
                marks += fmt::format("set arrow from {}, graph {} to {}, graph {} nohead lc rgb '{}' lw 1 back\n",
                                     entry.time_s, 1 - (lane + 1) / lanes, entry.time_s, 1 - lane / lanes, kind.colour);
            }
        }
    }
    for (size_t i = 0; i < graphs; ++i) {
        // Arrows stay set from one plot to the next, so they are cleared before the same marks are
        // set again; otherwise they would pile up with each graph.
        script += fmt::format("unset arrow\n{}set ylabel {}\n", marks, Quoted(columns[i]));
        // Data column 1 is the time, so watched value i sits in column i + 2.
        script += fmt::format("plot $data using 1:{} with lines lw 2 lc rgb '{}' title {}", i + 2, PlotSeriesColour(i),
                              Quoted(columns[i]));
        // Plotting NaN draws no line but adds a key entry, so each kind of mark has its legend,
        // even one that never occurred.
        for (const PlotMarkKind& kind : PlotMarkKinds())
            script += fmt::format(", NaN with lines lw 1 lc rgb '{}' title {}", kind.colour, Quoted(kind.legend));
        script += "\n";
    }
    // Ending the multiplot and resetting the output make gnuplot finish and close the PNG.
    script += "unset multiplot\nset output\n";
    return script;
}

void WritePlot(const Timeline& timeline, const std::vector<WatchSample>& samples, double duration_s,
               const std::string& title, const std::string& png_path) {
    if (timeline.WatchColumns().empty()) {
        throw HostError(fmt::format(
            "--plot {}: the scenario watches nothing; list values in its `watch = [...]` or add --watch", png_path));
    }
    const std::string script = PlotScript(timeline, samples, duration_s, title, png_path);
#ifdef _WIN32
    (void)script;
    throw HostError(fmt::format("--plot {}: this host draws no plots (gnuplot is run on Linux only)", png_path));
#else
    int input[2];
    if (pipe(input) != 0) throw HostError(fmt::format("--plot {}: cannot start gnuplot: {}", png_path, std::strerror(errno)));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    // The child must not keep the write end: while it held one, it would never see the end of its
    // input.
    posix_spawn_file_actions_addclose(&actions, input[1]);
    // The program's name only, looked up on PATH; nothing of the scenario reaches its command line.
    char program[] = "gnuplot";
    char* argv[] = {program, nullptr};
    pid_t child = 0;
    // posix_spawnp returns the error number instead of setting errno, hence strerror(spawned)
    // below.
    const int spawned = posix_spawnp(&child, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the host's read end closed, writing to a gnuplot that has exited fails instead of
    // filling the pipe and blocking.
    close(input[0]);
    if (spawned != 0) {
        close(input[1]);
        throw HostError(fmt::format("--plot {}: cannot run gnuplot ({}): install Debian's gnuplot-nox", png_path,
                                    std::strerror(spawned)));
    }
    // A gnuplot that stops reading must not end the host with SIGPIPE.
    struct sigaction ignore {}, previous {};
    ignore.sa_handler = SIG_IGN;
    // Set after the spawn, so that gnuplot does not inherit the ignored signal. A broken pipe now
    // shows as a failed write, and the previous handling is restored after the loop.
    sigaction(SIGPIPE, &ignore, &previous);
    bool written = true;
    // One write may take only part of the script, so the loop goes on from what was accepted; an
    // interrupted write is tried again.
    for (size_t done = 0; done < script.size();) {
        const ssize_t n = write(input[1], script.data() + done, script.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            written = false;
            break;
        }
        done += static_cast<size_t>(n);
    }
    // Closing the pipe tells gnuplot that the script is complete. It must come before waitpid, or
    // each side would wait for the other.
    close(input[1]);
    sigaction(SIGPIPE, &previous, nullptr);
    int status = 0;
    // The child is waited for even after a failed write, so that it does not stay behind as a
    // zombie.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // An end by a signal counts as failure, as does a non-zero exit status.
    if (!written || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw HostError(fmt::format("--plot {}: gnuplot could not draw the plot (its messages are above)", png_path));
    }
#endif
}

}  // namespace torvik_host
