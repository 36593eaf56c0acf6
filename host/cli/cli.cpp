/*
 * Declares the program's commands and options with CLI11, parses argv into plain structs and hands
 * the chosen command to one function, whose return value is the process exit status. The functions
 * report bad input by throwing HostError, which RunCommandLine prints to stderr and turns into
 * status 1. Running a scenario is the longest path: load it, add watches, check the output files,
 * run, print the timeline, write the files and choose a status. Results go to stdout, while
 * warnings and errors go to stderr. The structs are bound to the parser by reference, so they are
 * complete once parsing has succeeded, and paths stay as typed until a command makes them
 * absolute.
 */
#include "host/cli/cli.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fmt/format.h>
#include <optional>
#include <string>

#include "host/scenario/builtin_scenarios.h"
#include "host/report/gauge_tables.h"
#include "host/support/host_error.h"
#include "host/cli/host_version.h"
#include "host/report/run_exports.h"
#include "host/report/run_plot.h"
#include "host/scenario/scenario_parser.h"
#include "host/scenario/scenario_runner.h"
#include "host/report/snapshots.h"
#include "host/serve/serve_command.h"
#include "host/support/suggest.h"

namespace torvik_host {

namespace {
// Also the status for an unknown or missing command and for warnings under --strict. Other command
// lines that CLI11 rejects return that library's own codes instead.
constexpr int kExitBadInput = 1;
// Takes precedence over a failed expectation: a run with both a fault and a failed expectation
// ends with 3, not 4.
constexpr int kExitModuleFault = 3;
constexpr int kExitExpectationFailed = 4;

// Filled by the parser for `run`. An empty path or scenario means the option was not given, and
// Run tests for that.
struct RunArguments {
    std::string scenario;
    std::string module_path = TORVIK_DEFAULT_MODULE_PATH;
    std::string resources_dir = TORVIK_DEFAULT_RESOURCES_DIR;
    std::string audio_path;
    std::string json_path;
    std::string csv_path;
    std::string plot_path;
    // Raw texts as typed; Run parses them once the scenario is loaded, so a malformed one is found
    // there and not by CLI11.
    std::vector<std::string> watch;
    std::vector<std::string> only;  // the kinds of line the text timeline shows
    bool every_line = false;
    bool no_sound = false;
    bool no_window = false;
    bool elements = false;
    bool strict = false;
    SnapshotRequest snapshots;
    bool sound_slots = false;
};

// Kept apart from RunArguments because both commands are declared at once, each with its own
// defaults. ServeCommand copies the outer fields into `serve`, which is what the live view
// receives.
struct ServeCommandArguments {
    std::string scenario;
    std::string module_path = TORVIK_DEFAULT_MODULE_PATH;
    std::string resources_dir = TORVIK_DEFAULT_RESOURCES_DIR;
    std::string bitmap_dir = TORVIK_DEFAULT_BITMAPS_DIR;
    std::vector<std::string> watch;
    bool no_sound = false;
    bool no_window = false;
    ServeArguments serve;
};

// One instance is shared by `gauges`, `elements` and `areas`. That works because at most one
// command is accepted per command line. `gauge` stays empty for `gauges`, which has no such
// argument.
struct TableArguments {
    std::string module_path = TORVIK_DEFAULT_MODULE_PATH;
    std::string gauge;
    std::string format = "text";
};

// Builds the --elements text from the views of the last frame: a line per gauge, then its elements
// in stored order, indented by their depth in the tree.
std::string DescribeDrawing(const std::vector<GaugeFrameView>& views) {
    std::string out = "\nWhat each gauge drew in the last frame:\n";
    for (const GaugeFrameView& gauge : views) {
        out += fmt::format("  {} ({} of {} elements drawn)\n", gauge.name, gauge.drawn, gauge.elements.size());
        for (const ElementView& element : gauge.elements) {
            std::string shown;
            // Tested before the kind, so an element that was not drawn shows why instead of a
            // text, picture or value that did not appear.
            if (!element.drawn) {
                shown = element.hidden_flag ? "hidden" : "not shown (-1)";
            } else if (element.kind == kElementString) {
                shown = fmt::format("\"{}\"", element.text);
            } else if (element.kind == kElementIcon) {
                shown = fmt::format("picture {}", element.picture);
            } else if (element.kind == kElementStatic) {
                shown = "drawn";
            } else {
                // Whatever kind is left shows its first three values, with no test of how many of
                // them it uses.
                shown = fmt::format("values {} {} {}", FormatNumber(element.values[0]), FormatNumber(element.values[1]),
                                    FormatNumber(element.values[2]));
            }
            // The empty string padded to twice the depth makes the indent: depth 0 gives the four
            // fixed spaces, depth 2 gives four more, eight in all.
            out += fmt::format("    {:{}}{}: {}\n", "", 2 * element.depth, DescribeElement(gauge.name, element), shown);
        }
    }
    return out;
}

// The candidates for the "did you mean" hints in LoadScenario and Show.
std::vector<std::string> BuiltinNames() {
    std::vector<std::string> names;
    for (const BuiltinScenario& builtin : BuiltinScenarios()) names.emplace_back(builtin.name);
    return names;
}

// A built-in name wins over a file of the same name, and the disk is not looked at in that case.
// Everything else is taken as a path, relative to the current folder unless absolute.
Scenario LoadScenario(const std::string& name) {
    if (const BuiltinScenario* builtin = FindBuiltinScenario(name)) return LoadBuiltinScenario(*builtin);
    const std::string path = AbsolutePath(name);
    // With an error_code, exists() returns false instead of throwing, so a path that cannot be
    // examined ends in the same message as a missing one.
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        throw HostError(fmt::format("{}: no such scenario file, and no built-in scenario of that name{}", name,
                                    DidYouMean(name, BuiltinNames(), true)));
    }
    return ParseScenarioFile(path, name);
}

// A resources folder without the module's own folder in it: the module finds none of its sounds.
std::vector<std::string> ResourcesWarnings(const SessionOptions& session) {
    std::error_code error;
    // No warning when sound is off, since the run is silent anyway, nor when the resources folder
    // itself is not a directory. What remains is a real folder that lacks the module's own.
    if (!session.sound_device || !std::filesystem::is_directory(session.resources_dir, error) ||
        std::filesystem::is_directory(std::filesystem::path(session.resources_dir) / "gauges" / "TORVIK", error)) {
        return {};
    }
    return {fmt::format("--resources {}: there is no gauges/TORVIK/ in it, where the module finds its sounds: "
                        "every alert will be silent",
                        session.resources_dir)};
}

// The status is chosen last and in a fixed order: module fault or crash (3), failed expectation
// (4), warnings under --strict (1), then 0. Timeline and files are written before that choice, so
// a failing run that still returned a report leaves its output behind.
int Run(const RunArguments& arguments) {
    // Needs nothing but the arguments, so the contradiction is reported before a scenario is read
    // or a module loaded.
    if (arguments.no_sound && !arguments.audio_path.empty()) {
        throw HostError(
            fmt::format("--audio {} with --no-sound: without a sound device the module plays nothing, so the file "
                        "would be silent; drop one of the two",
                        arguments.audio_path));
    }
    Scenario scenario = LoadScenario(arguments.scenario.empty() ? kDefaultScenario : arguments.scenario);
    // Added before the --csv and --plot checks below, so a scenario that watches nothing still
    // passes them when a --watch is given. The option text goes along as the label of where the
    // watch came from.
    for (const std::string& text : arguments.watch)
        AddWatch(scenario, ParseWatchText(text, "--watch " + text), "--watch " + text);
    if (!arguments.csv_path.empty() && scenario.watch.empty()) {
        throw HostError(
            fmt::format("--csv {}: the scenario watches nothing; list values in its `watch = [...]` or add --watch",
                        arguments.csv_path));
    }
    if (!arguments.plot_path.empty() && scenario.watch.empty()) {
        throw HostError(
            fmt::format("--plot {}: the scenario watches nothing; list values in its `watch = [...]` or add --watch",
                        arguments.plot_path));
    }
    RunOptions options;
    options.session.module_path = AbsolutePath(arguments.module_path);
    options.session.resources_dir = AbsolutePath(arguments.resources_dir);
    options.session.sound_device = !arguments.no_sound;
    options.no_window = arguments.no_window;
    options.audio_path = AbsolutePath(arguments.audio_path);
    // The same --gauge value is used three times: here, in the snapshot request and as a filter on
    // the printed timeline.
    options.gauge = arguments.snapshots.gauge;
    // Every file the run is to write is checked now: a run of minutes is not lost to a mistyped folder.
    for (const auto& [option, path] : {std::pair{"--json", &arguments.json_path}, std::pair{"--csv", &arguments.csv_path},
                                       std::pair{"--audio", &arguments.audio_path},
                                       std::pair{"--plot", &arguments.plot_path}}) {
        // An empty path is an option that was not given. The option's name is passed with the path
        // so that the check can tell which one it concerns.
        if (!path->empty()) CheckOutputFile(AbsolutePath(*path), option);
    }
    // Warnings found before the run go out at once; with --strict they fail it as the others do.
    std::vector<std::string> warnings = ResourcesWarnings(options.session);
    std::vector<std::string> picture_notes;
    SnapshotRequest snapshots = arguments.snapshots;
    snapshots.png_path = AbsolutePath(snapshots.png_path);
    snapshots.bitmap_dir = AbsolutePath(snapshots.bitmap_dir);
    // Called before the run, yet `warnings` can still grow while RunScenario works, as the loop
    // further down relies on. Both vectors must therefore stay alive, and `warnings` must not be
    // cleared or replaced, until the run has returned.
    TakeSnapshots(snapshots, scenario, options, picture_notes, warnings);
    for (const std::string& warning : warnings) std::fprintf(stderr, "torvik-host: warning: %s\n", warning.c_str());
    // Marks how many warnings are already printed. With two early ones and one met during the run,
    // the later loop starts at index 2 and prints just the third.
    const size_t early_warnings = warnings.size();
    RunReport report = RunScenario(scenario, options);
    // The kind, gauge and every-line choices shape this text alone; the JSON, CSV and plot below
    // are made from the whole timeline in the report.
    std::fputs(report.timeline.Render({arguments.only, arguments.snapshots.gauge, arguments.every_line}).c_str(), stdout);
    for (const std::string& note : picture_notes) std::printf("%s\n", note.c_str());
    if (arguments.elements) std::fputs(DescribeDrawing(report.final_views).c_str(), stdout);
    if (arguments.sound_slots) {
        std::string slots = "\nThe sound slots after the module's start:\n";
        if (report.sound_slots.empty()) slots += "  not known: the module shows no panel state\n";
        for (const std::string& line : report.sound_slots) slots += "  " + line + "\n";
        slots += "\nThe sound buffers it filled:\n";
        if (report.sound_buffers.empty()) slots += "  none\n";
        for (const std::string& line : report.sound_buffers) slots += "  " + line + "\n";
        std::fputs(slots.c_str(), stdout);
    }
    // Last, where a person looks first: what failed, and the count.
    if (!report.expectation_summary.empty()) {
        std::string account;
        if (report.expectations_failed != 0) {
            account += fmt::format("\nExpectations that failed:\n");
            // Takes outcomes that were decided and not met. One that was left undecided is not
            // listed here.
            for (const ExpectationOutcome& outcome : report.expectations) {
                if (outcome.decided && !outcome.met) account += "  " + outcome.Describe() + "\n";
            }
        }
        account += "\n" + report.expectation_summary + "\n";
        std::fputs(account.c_str(), stdout);
    }
    // stdout is buffered when it goes to a pipe or file, and stderr is not. Flushing here keeps
    // the timeline ahead of the warnings when both end up in the same place.
    std::fflush(stdout);
    if (!arguments.json_path.empty()) {
        WriteTextFile(AbsolutePath(arguments.json_path), TimelineJsonLines(report.timeline),
                      "the run's timeline as JSON lines");
    }
    if (!arguments.csv_path.empty()) {
        WriteTextFile(AbsolutePath(arguments.csv_path), WatchCsv(report.timeline, report.samples),
                      "the watched values as CSV");
    }
    if (!arguments.plot_path.empty()) {
        // A scenario without a name gets the title "scenario", followed by its source in brackets.
        WritePlot(report.timeline, report.samples, scenario.duration_s,
                  fmt::format("{} ({})", scenario.name.empty() ? "scenario" : scenario.name, scenario.source),
                  AbsolutePath(arguments.plot_path));
    }
    // The pictures' problems met during the run, then what the scenario set that nothing read.
    for (size_t i = early_warnings; i < warnings.size(); ++i)
        std::fprintf(stderr, "torvik-host: warning: %s\n", warnings[i].c_str());
    for (const std::string& warning : report.warnings)
        std::fprintf(stderr, "torvik-host: warning: %s\n", warning.c_str());
    // Merged after printing, so nothing is shown twice and --strict counts every warning: one
    // early warning and two from the report make it fail on 3.
    warnings.insert(warnings.end(), report.warnings.begin(), report.warnings.end());
    // Faults and a crash can both be present, and then both are printed before the one status is
    // returned.
    if (!report.faults.empty() || !report.crash.empty()) {
        for (const std::string& fault : report.faults) std::fprintf(stderr, "torvik-host: the module misbehaved: %s\n", fault.c_str());
        if (!report.crash.empty()) std::fprintf(stderr, "torvik-host: the module crashed: %s\n", report.crash.c_str());
        return kExitModuleFault;
    }
    if (report.expectations_failed != 0) {
        std::fprintf(stderr, "torvik-host: %s\n", report.expectation_summary.c_str());
        return kExitExpectationFailed;
    }
    // Reached only by a run without faults or failed expectations, so --strict does not hide a
    // more telling status.
    if (arguments.strict && !warnings.empty()) {
        std::fprintf(stderr, "torvik-host: --strict: the run fails on %zu warning%s\n", warnings.size(),
                     warnings.size() == 1 ? "" : "s");
        return kExitBadInput;
    }
    return 0;
}

// Takes its arguments by value because it completes them in place before passing them on.
int ServeCommand(ServeCommandArguments arguments) {
    // Tested first, so a build without the live view says so whatever scenario or module was
    // named.
    if (!ServeAvailable()) throw HostError("this host was built without the live view (torvik-host serve)");
    Scenario scenario = LoadScenario(arguments.scenario.empty() ? kDefaultScenario : arguments.scenario);
    for (const std::string& text : arguments.watch)
        AddWatch(scenario, ParseWatchText(text, "--watch " + text), "--watch " + text);
    // A reference into `arguments`: the settings below land in the struct that Serve receives.
    // With a copy they would be lost.
    RunOptions& options = arguments.serve.run;
    options.session.module_path = AbsolutePath(arguments.module_path);
    options.session.resources_dir = AbsolutePath(arguments.resources_dir);
    options.session.sound_device = !arguments.no_sound;
    options.no_window = arguments.no_window;
    arguments.serve.bitmap_dir = AbsolutePath(arguments.bitmap_dir);
    return Serve(std::move(scenario), arguments.serve);
}

int List() {
    // Names are padded to ten columns so the descriptions line up; a longer name is not cut, it
    // pushes its own description to the right.
    for (const BuiltinScenario& builtin : BuiltinScenarios())
        std::printf("%-10s %s\n", builtin.name, BuiltinDescription(builtin).c_str());
    return 0;
}

// A built-in scenario's file as it is written, for a person to copy and change.
int Show(const std::string& name) {
    const BuiltinScenario* builtin = FindBuiltinScenario(name);
    if (builtin == nullptr) {
        throw HostError(fmt::format("\"{}\" is not a built-in scenario{} (torvik-host list names them)", name,
                                    DidYouMean(name, BuiltinNames(), true)));
    }
    // Written with fputs and not as a printf format, so a percent sign in the TOML comes out as it
    // stands and redirecting the output gives a usable file.
    std::fputs(builtin->text, stdout);
    return 0;
}

// Picks the table by the command's name, so the three strings here must match the names given to
// add_subcommand. A name that matches none prints nothing and still returns 0.
int Table(const std::string& command, const TableArguments& arguments) {
    const LoadedModule module(AbsolutePath(arguments.module_path));
    // Anything but "json" means text; the option's own check has already limited the value to the
    // two words.
    const TableFormat format = arguments.format == "json" ? TableFormat::kJson : TableFormat::kText;
    std::string out;
    if (command == "gauges") out = GaugesTable(module, format);
    if (command == "elements") out = ElementsTable(module, arguments.gauge, format);
    if (command == "areas") out = AreasTable(module, arguments.gauge, format);
    std::fputs(out.c_str(), stdout);
    return 0;
}

// The host's line is printed and flushed before the module is touched, so it appears even when the
// module is missing or does not load.
int Version(const std::string& module_path) {
    // Pointer size in bits: 8 bytes print as 64-bit, 4 bytes as 32-bit.
    std::printf("torvik-host %s, the reference host of the Torvik panel (%zu-bit)\n", kHostVersion, sizeof(void*) * 8);
    std::fflush(stdout);
    const std::string path = AbsolutePath(module_path);
    CheckModulePath(path, module_path);
    LoadedModule module(path);
    // A module without a build id fills the last two fields with empty strings, so the line ends
    // after the gauge count.
    std::printf("module %s: Linkage module id %#x, version %#x, %zu gauges%s%s\n", module.Path().c_str(),
                module.Linkage().module_id, module.Linkage().version, module.Gauges().size(),
                module.BuildId().empty() ? "" : ", build id ", module.BuildId().c_str());
    return 0;
}

std::vector<std::string> CommandNames(const CLI::App& app) {
    std::vector<std::string> names;
    // Without a filter, get_subcommands() returns the commands found on the command line. The
    // filter that accepts everything is what makes it return all the declared ones, which the
    // messages need.
    for (const CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; }))
        names.push_back(command->get_name());
    return names;
}

std::string CommandList(const CLI::App& app) {
    std::string list;
    for (const std::string& command : CommandNames(app)) list += (list.empty() ? "" : ", ") + command;
    return list;
}

// The word CLI11 could not place when no command was found: the command the user meant to type (an option
// and its value are CLI11's to recognise, so a word after --module PATH is never taken for one).
std::optional<std::string> UnknownCommandWord(const CLI::App& app) {
    // Here the call without a filter is intended: if a command was recognised, the error lies in
    // its arguments and there is no unknown command to report.
    if (!app.get_subcommands().empty()) return std::nullopt;
    for (const std::string& argument : app.remaining()) {
        // Words starting with a dash are unknown options, so `--foo rnu` yields "rnu". If such
        // options are all there is, the result is nullopt and the caller falls back to CLI11's
        // message.
        if (!argument.empty() && argument[0] != '-') return argument;
    }
    return std::nullopt;
}

// CLI11's message for a command line it cannot read, and the nearest option for an unknown one.
std::string UsageMessage(const CLI::ParseError& error, CLI::App* command) {
    std::string message = error.what();
    if (command == nullptr || dynamic_cast<const CLI::ExtrasError*>(&error) == nullptr) return message;
    std::vector<std::string> options;
    for (const CLI::Option* option : command->get_options()) {
        // CLI11 stores long names without their dashes. They are put back so the names compare
        // with words as the user typed them.
        for (const std::string& name : option->get_lnames()) options.push_back("--" + name);
    }
    // "The following argument was not expected: --elemnts": suggest for each word that looks like an option.
    const size_t colon = message.rfind(": ");
    // The hint depends on the wording of CLI11's message. Should it hold no ": ", the message is
    // returned without hints.
    if (colon == std::string::npos) return message;
    std::string extras = message.substr(colon + 2), suggestions;
    // Splits on single spaces. For "--elemnts x" (11 characters) the first word ends at 9 and the
    // next starts at 10; there find() gives npos, which min() cuts to 11, and start becomes 12 and
    // ends the loop.
    for (size_t start = 0; start < extras.size();) {
        const size_t end = std::min(extras.find(' ', start), extras.size());
        const std::string word = extras.substr(start, end - start);
        // rfind with position 0 tests whether the word begins with "--". Stray plain words and
        // single-dash options get no hint.
        if (word.rfind("--", 0) == 0) {
            if (const auto nearest = Nearest(word, options, true))
                suggestions += fmt::format(" (did you mean {}?)", *nearest);
        }
        start = end + 1;
    }
    return message + suggestions;
}
}  // namespace

// Works in four stages: declare the commands, parse, carry a leading --module over to the command,
// then dispatch. The variables bound to options are locals of this function because CLI11 keeps
// references to them and writes them during parse, so they must outlive it.
int RunCommandLine(int argc, char** argv) {
    CLI::App app{
        "torvik-host: the reference host of the Torvik panel. It loads libtorvik.so as the flight simulator "
        "does, plays the simulator (variables, calculator expressions, events, clock, sound device, mouse), "
        "runs a scenario frame by frame at 18 frames per simulated second and prints a timeline of what the "
        "panel drew, sent and played. `show` prints a built-in scenario's file; `gauges`, `elements` and `areas` map the module's gauges from "
        "its records."};
    // Zero commands must be allowed, since --version stands alone and a missing command gets its
    // own message at the end. The limit of one lets the dispatch test the commands one after
    // another without any conflict.
    app.require_subcommand(0, 1);
    // The same command line on every system: on Windows "/work/x.toml" is a file, not an option.
    app.allow_windows_style_options(false);
    // One page documents every command and every option.
    app.set_help_flag();
    app.set_help_all_flag("-h,--help", "Print this help, with every command and option, and exit");
    bool version = false;
    // Serves two purposes: the module that --version describes, and the one handed to a command
    // that names none itself.
    std::string version_module = TORVIK_DEFAULT_MODULE_PATH;
    app.add_flag("--version", version,
                 "Print the host's version and the module's (Linkage version, gauges, build id), and exit");
    app.add_option("--module", version_module, "The module that --version describes and the command loads")
        ->capture_default_str();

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
    run->add_option("--json", arguments.json_path,
                    "Write the whole timeline as JSON lines (schema in docs/scenarios.md) to this file");
    run->add_option("--csv", arguments.csv_path,
                    "Write every watched value for every frame (time, frame, one column each) to this CSV file");
    // An option that may be repeated takes one value each time, so that the scenario after it is no value.
    run->add_option("--watch", arguments.watch,
                    "Watch one more value beside the timeline: a variable (0x4a), a panel word (radio_altitude) or an "
                    "expression (\"(A:...)\"); may be repeated")
        ->allow_extra_args(false);
    run->add_flag("--strict", arguments.strict,
                  "Fail (exit status 1) when the scenario sets a variable the module never looked up or an expression "
                  "it never evaluated");
    run->add_flag("--no-sound", arguments.no_sound, "Run with no sound device: every alert stays silent");
    run->add_flag("--no-window", arguments.no_window, "Run with no simulator window (the module finds no \"FS98MAIN\")");
    run->add_flag("--elements", arguments.elements, "After the timeline, list what every element drew in the last frame");
    run->add_option("--snapshot", arguments.snapshots.times_s,
                    "Draw the panel after the frame at T seconds of simulated time (may be given several times)")
        ->allow_extra_args(false);
    run->add_option("--png", arguments.snapshots.png_path,
                    "The PNG file the snapshot is written to; with several, the time goes before the extension (panel-12.5s.png)");
    run->add_option("--gauge", arguments.snapshots.gauge,
                    "Show only this gauge (by its name, such as AP): the timeline's lines about it, and a snapshot of "
                    "it alone; default: every gauge (a snapshot lays them out)");
    // One list feeds both the help text and the check, so the kinds the help names are those the
    // option accepts.
    std::vector<std::string> kinds(TimelineKinds().begin(), TimelineKinds().end());
    std::string kind_list;
    for (const std::string& kind : kinds) kind_list += (kind_list.empty() ? "" : ", ") + kind;
    // The delimiter splits one argument into several values and the check is applied to each, so a
    // single unknown kind in the list is rejected at parsing.
    run->add_option("--only", arguments.only,
                    "Show only these kinds of line in the timeline, comma-separated (" + kind_list +
                        "); the --json lines keep every line")
        ->delimiter(',')
        ->allow_extra_args(false)
        ->check(CLI::IsMember(kinds));
    run->add_flag("--every-line", arguments.every_line,
                  "A line for every entry of the timeline, as the --json lines have them: a request repeated in the "
                  "next frames (a text changing every frame, a sound asked for again) is not folded into one line");
    // Must be set before the option is declared: capture_default_str records the value the
    // variable holds at that moment, and that is what the help shows.
    arguments.snapshots.bitmap_dir = TORVIK_DEFAULT_BITMAPS_DIR;
    run->add_option("--bitmaps", arguments.snapshots.bitmap_dir, "The folder of the numbered bitmaps the pictures are drawn from")
        ->capture_default_str();
    run->add_flag("--sound-slots", arguments.sound_slots,
                  "After the timeline, list the twenty-one sound slots as the module's start filled them, and "
                  "the sound buffers it filled (format, length, a checksum of the samples)");

    run->add_option("--plot", arguments.plot_path,
                    "Draw the watched values against time, with the sounds, mode changes, events and clicks marked, "
                    "into this PNG file (with gnuplot)");

    CLI::App* list = app.add_subcommand("list", "List the built-in scenarios");
    std::string show_name;
    CLI::App* show = app.add_subcommand(
        "show", "Print a built-in scenario's TOML file, to copy and change (torvik-host show approach > my.toml)");
    show->add_option("scenario", show_name, "The built-in scenario's name (see `list`)")->required();

    TableArguments tables;
    CLI::App* gauges = app.add_subcommand(
        "gauges", "List the module's gauges with their widths, element and area counts and how many are named");
    CLI::App* elements = app.add_subcommand(
        "elements",
        "List a gauge's element tree: index, depth, kind, position, bitmap, image flags, sources, rule and name");
    CLI::App* areas =
        app.add_subcommand("areas",
                           "List a gauge's mouse areas: box, cursor, flags, a point a click reaches it at, "
                           "the event it sends or the handler it runs, and its name");
    // Binds the same two variables to all three commands, so whichever one is used fills `tables`.
    for (CLI::App* table : {gauges, elements, areas}) {
        table->add_option("--module", tables.module_path, "The gauge module to read")->capture_default_str();
        table->add_option("--format", tables.format, "text or json")
            ->check(CLI::IsMember({"text", "json"}))
            ->capture_default_str();
    }
    // `gauges` lists every gauge and is left out here; the other two cannot work without a name,
    // so parsing fails when it is absent.
    for (CLI::App* table : {elements, areas})
        table->add_option("gauge", tables.gauge, "The gauge's name, such as AP")->required();

    ServeCommandArguments served;
    CLI::App* serve = app.add_subcommand(
        "serve", "Play a scenario live, paced to the wall clock, and show the panel on a page at "
                 "http://127.0.0.1:PORT/: click it, pause, step, watch and plot values, set them, save the session "
                 "as a scenario file (docs/serve.md)");
    serve->add_option("scenario", served.scenario, "Built-in scenario name or scenario file (.toml); default: night");
    serve->add_option("--port", served.serve.port, "The port to listen on (0: any free port)")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    serve->add_option("--listen", served.serve.listen_address,
                      "The address to listen on; only requests addressed to it are answered")
        ->capture_default_str();
    serve->add_flag("--paused", served.serve.start_paused, "Open paused at the first frame");
    serve->add_option("--module", served.module_path, "The gauge module to load")->capture_default_str();
    serve->add_option("--resources", served.resources_dir,
                      "The directory the module runs in; it finds its sounds in gauges/TORVIK/ under it")
        ->capture_default_str();
    serve->add_option("--bitmaps", served.bitmap_dir, "The folder of the numbered bitmaps the pictures are drawn from")
        ->capture_default_str();
    serve->add_option("--watch", served.watch, "Watch and plot one more value from the start; may be repeated");
    serve->add_flag("--no-sound", served.no_sound, "Run with no sound device: every alert stays silent");
    serve->add_flag("--no-window", served.no_window, "Run with no simulator window");

    // CLI11 reports a request for help by throwing. Those types derive from ParseError, so they
    // must be caught first, or asking for help would be treated as a usage error. app.exit prints
    // the page and gives the status, 0 for help.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForAllHelp& help) {
        return app.exit(help);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        // A mistyped command such as `rnu` would otherwise be reported as an unexpected argument.
        // This replaces that message with the nearest command and the full list.
        if (const std::optional<std::string> word = UnknownCommandWord(app)) {
            std::fprintf(stderr,
                         "torvik-host: \"%s\" is not a command%s (the commands: %s; torvik-host --help lists them)\n",
                         word->c_str(), DidYouMean(*word, CommandNames(app)).c_str(), CommandList(app).c_str());
            return kExitBadInput;
        }
        // The command CLI11 was reading when it stopped, for the message's prefix and the options it suggests.
        CLI::App* command = app.get_subcommands().empty() ? nullptr : app.get_subcommands().front();
        std::fprintf(stderr, "torvik-host%s%s: %s\n", command != nullptr ? " " : "",
                     command != nullptr ? command->get_name().c_str() : "",
                     UsageMessage(error, command != nullptr ? command : &app).c_str());
        return error.get_exit_code();
    }

    // A --module before the command holds for the command too, unless the command names its own.
    if (app.count("--module") != 0) {
        if (run->count("--module") == 0) arguments.module_path = version_module;
        if (serve->count("--module") == 0) served.module_path = version_module;
        // At most one of the three commands can be present, so the sum is nonzero exactly when
        // that one was given its own --module.
        if (gauges->count("--module") + elements->count("--module") + areas->count("--module") == 0)
            tables.module_path = version_module;
    }

    try {
        // Comes before the commands, so --version together with a command prints the versions and
        // does not run the command.
        if (version) return Version(version_module);
        if (run->parsed()) return Run(arguments);
        if (serve->parsed()) return ServeCommand(std::move(served));
        if (list->parsed()) return List();
        if (show->parsed()) return Show(show_name);
        for (CLI::App* table : {gauges, elements, areas}) {
            if (!table->parsed()) continue;
            // The path is checked before Table loads the module, with the path as typed passed
            // along beside the absolute one.
            CheckModulePath(AbsolutePath(tables.module_path), tables.module_path);
            return Table(table->get_name(), tables);
        }
        // Reached when the command line was valid but held neither --version nor a command.
        std::fprintf(stderr, "torvik-host: give a command: %s (torvik-host --help describes them)\n",
                     CommandList(app).c_str());
        return kExitBadInput;
    } catch (const HostError& error) {
        std::fprintf(stderr, "torvik-host: %s\n", error.what());
        return kExitBadInput;
    } catch (const std::exception& error) {
        // Standard exceptions other than HostError, from the filesystem or memory allocation for
        // example, end in the same message form and status instead of terminating the program.
        std::fprintf(stderr, "torvik-host: %s\n", error.what());
        return kExitBadInput;
    }
}

}  // namespace torvik_host
