/*
 * Turns the command line into one of two actions, running a scenario or listing the built-in ones,
 * and the outcome into a process exit code. CLI11 writes the options into one RunArguments, from
 * which Run builds a Scenario and a RunOptions. Snapshots are requested before the scenario runs,
 * and the report that comes back is printed to stdout. Exceptions travel up to RunCommandLine and
 * end as a message on stderr, whereas faults of the module come back inside the report, so the
 * timeline is still printed before they are.
 */
#include "host/cli.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <fmt/format.h>
#include <string>

#include "host/builtin_scenarios.h"
#include "host/host_error.h"
#include "host/scenario_parser.h"
#include "host/scenario_runner.h"
#include "host/snapshots.h"

namespace torvik_host {

namespace {
// Returned for a HostError or any other std::exception that leaves Run or List. Errors in the
// options themselves do not come this way: CLI11 picks their exit code.
constexpr int kExitBadInput = 1;
// Kept apart from the code above so that a script can tell a run that finished with a misbehaving
// module from one that was broken off.
constexpr int kExitModuleFault = 3;

// The options are bound to these fields by reference, so a field keeps the value given here when
// its option is absent. An empty scenario stands for the default one.
struct RunArguments {
    std::string scenario;
    std::string module_path = TORVIK_DEFAULT_MODULE_PATH;
    std::string resources_dir = TORVIK_DEFAULT_RESOURCES_DIR;
    std::string audio_path;
    bool no_sound = false;
    bool no_window = false;
    bool elements = false;
    SnapshotRequest snapshots;
    bool sound_slots = false;
};

// Lists the undrawn elements too, with the reason, so the number of lines under a gauge is its
// total and not its drawn count.
std::string DescribeDrawing(const std::vector<GaugeFrameView>& views) {
    std::string out = "\nWhat each gauge drew in the last frame:\n";
    for (const GaugeFrameView& gauge : views) {
        out += fmt::format("  {} ({} of {} elements drawn)\n", gauge.name, gauge.drawn, gauge.elements.size());
        for (const ElementView& element : gauge.elements) {
            std::string shown;
            if (!element.drawn) {
                // Two different reasons for not being drawn: the element's hidden flag is set, or
                // it is not and the element is reported with -1.
                shown = element.hidden_flag ? "hidden" : "not shown (-1)";
            } else if (element.kind == kElementString) {
                shown = fmt::format("\"{}\"", element.text);
            } else if (element.kind == kElementIcon) {
                shown = fmt::format("picture {}", element.picture);
            } else if (element.kind == kElementStatic) {
                shown = "drawn";
            } else {
                // Every kind other than string, icon and static ends here, so a new kind would be
                // shown by its first three values until it gets a branch.
                shown = fmt::format("values {} {} {}", FormatNumber(element.values[0]), FormatNumber(element.values[1]),
                                    FormatNumber(element.values[2]));
            }
            // The inner braces take the width from 2 * depth and pad an empty string to it, after
            // four fixed spaces: depth 0 starts in column 4, depth 2 in column 8. A negative depth
            // would make fmt throw.
            out += fmt::format("    {:{}}{}: {}\n", "", 2 * element.depth, DescribeElement(gauge.name, element), shown);
        }
    }
    return out;
}

int Run(const RunArguments& arguments) {
    const std::string name = arguments.scenario.empty() ? kDefaultScenario : arguments.scenario;
    Scenario scenario;
    // Built-in names are tried first, so a file whose bare name equals a built-in one is not read
    // under that name.
    if (const BuiltinScenario* builtin = FindBuiltinScenario(name)) {
        scenario = LoadBuiltinScenario(*builtin);
    } else {
        scenario = ParseScenarioFile(AbsolutePath(name), name);
    }
    RunOptions options;
    // Paths are made absolute before the run because the module runs in the resources directory,
    // where a relative path would mean another place.
    options.session.module_path = AbsolutePath(arguments.module_path);
    options.session.resources_dir = AbsolutePath(arguments.resources_dir);
    // The option says what to leave out and the field says what to provide, so the value is
    // inverted here; no_window below keeps its sense.
    options.session.sound_device = !arguments.no_sound;
    options.no_window = arguments.no_window;
    options.audio_path = AbsolutePath(arguments.audio_path);
    std::vector<std::string> picture_notes;
    SnapshotRequest snapshots = arguments.snapshots;
    snapshots.png_path = AbsolutePath(snapshots.png_path);
    snapshots.bitmap_dir = AbsolutePath(snapshots.bitmap_dir);
    // Has to come before RunScenario, which takes the same options. The notes are printed only
    // after the run, so picture_notes is declared in this function and outlives it.
    TakeSnapshots(snapshots, scenario, options, picture_notes);
    const RunReport report = RunScenario(scenario, options);
    // Written with fputs, not as a printf format, so a percent sign in the timeline is printed as
    // it stands.
    std::fputs(report.timeline.Render().c_str(), stdout);
    for (const std::string& note : picture_notes) std::printf("%s\n", note.c_str());
    if (arguments.elements) std::fputs(DescribeDrawing(report.final_views).c_str(), stdout);
    if (arguments.sound_slots) {
        std::string slots = "\nThe sound slots after the module's start:\n";
        // The two empty cases differ: no slots means that the panel state could not be read, while
        // no buffers means that none were filled.
        if (report.sound_slots.empty()) slots += "  not known: the module shows no panel state\n";
        for (const std::string& line : report.sound_slots) slots += "  " + line + "\n";
        slots += "\nThe sound buffers it filled:\n";
        if (report.sound_buffers.empty()) slots += "  none\n";
        for (const std::string& line : report.sound_buffers) slots += "  " + line + "\n";
        std::fputs(slots.c_str(), stdout);
    }
    // stdout may be buffered and stderr is not, so without this the faults could appear ahead of
    // the timeline when both go to the same place.
    std::fflush(stdout);
    if (!report.faults.empty()) {
        for (const std::string& fault : report.faults) std::fprintf(stderr, "torvik-host: the module misbehaved: %s\n", fault.c_str());
        return kExitModuleFault;
    }
    return 0;
}

int List() {
    // Pads the name to ten columns; a longer name is not cut but pushes its summary to the right.
    for (const BuiltinScenario& builtin : BuiltinScenarios()) std::printf("%-10s %s\n", builtin.name, builtin.summary);
    return 0;
}
}  // namespace

int RunCommandLine(int argc, char** argv) {
    CLI::App app{"torvik-host: the reference host of the Torvik panel. It loads libtorvik.so as the flight simulator "
                 "does, plays the simulator (variables, calculator expressions, events, clock, sound device, mouse), "
                 "runs a scenario frame by frame at 18 frames per simulated second and prints a timeline of what the "
                 "panel drew, sent and played."};
    // Exactly one of run and list has to be given; CLI11 reports anything else as an error while
    // parsing.
    app.require_subcommand(1);
    // The same command line on every system: on Windows "/work/x.toml" is a file, not an option.
    app.allow_windows_style_options(false);
    // One page documents every command and every option.
    app.set_help_flag();
    // The default help flag has to be gone first, since it holds -h too and CLI11 refuses a name
    // that is taken. CLI11 passes these settings on to a subcommand when it is added, so they
    // stand before add_subcommand.
    app.set_help_all_flag("-h,--help", "Print this help, with every command and option, and exit");

    // Must live until parsing is over: the options below write straight into it.
    RunArguments arguments;
    CLI::App* run = app.add_subcommand("run", "Run a scenario and print its timeline. SCENARIO is the name of a built-in "
                                              "scenario (see `list`) or a TOML scenario file; without it the built-in "
                                              "'night' runs.");
    run->add_option("scenario", arguments.scenario, "Built-in scenario name or scenario file (.toml)");
    run->add_option("--module", arguments.module_path, "The gauge module to load")->capture_default_str();
    run->add_option("--resources", arguments.resources_dir,
                    "The directory the module runs in; it finds its sounds in gauges/TORVIK/ under it")
        ->capture_default_str();
    run->add_option("--audio", arguments.audio_path, "Mix every sound the panel played into this WAV file");
    run->add_flag("--no-sound", arguments.no_sound, "Run with no sound device: every alert stays silent");
    run->add_flag("--no-window", arguments.no_window, "Run with no simulator window (the module finds no \"FS98MAIN\")");
    run->add_flag("--elements", arguments.elements, "After the timeline, list what every element drew in the last frame");
    run->add_option("--snapshot", arguments.snapshots.times_s,
                    "Draw the panel after the frame at T seconds of simulated time (may be given several times)");
    run->add_option("--png", arguments.snapshots.png_path,
                    "The PNG file the snapshot is written to; with several, the time goes before the extension (panel-12.5s.png)");
    run->add_option("--gauge", arguments.snapshots.gauge, "Draw only this gauge (by its name, such as AP); default: every gauge, laid out");
    // Set before the option is added, because capture_default_str copies the value the field has
    // at that moment into the help text.
    arguments.snapshots.bitmap_dir = TORVIK_DEFAULT_BITMAPS_DIR;
    run->add_option("--bitmaps", arguments.snapshots.bitmap_dir, "The folder of the numbered bitmaps the pictures are drawn from")
        ->capture_default_str();
    run->add_flag("--sound-slots", arguments.sound_slots,
                  "After the timeline, list the twenty-one sound slots as the module's start filled them, and "
                  "the sound buffers it filled (format, length, a checksum of the samples)");

    CLI::App* list = app.add_subcommand("list", "List the built-in scenarios");

    // The macro returns from this function on a bad option and also after printing the help, so
    // nothing below runs in either case.
    CLI11_PARSE(app, argc, argv);

    try {
        if (run->parsed()) return Run(arguments);
        if (list->parsed()) return List();
    } catch (const HostError& error) {
        std::fprintf(stderr, "torvik-host: %s\n", error.what());
        return kExitBadInput;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "torvik-host: %s\n", error.what());
        return kExitBadInput;
    }
    // Only a fallback: after a successful parse one of the two subcommands is set, and its branch
    // has returned.
    return 0;
}

}  // namespace torvik_host
