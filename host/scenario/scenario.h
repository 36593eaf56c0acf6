// A scenario: what the simulator does while the panel runs. Initial variables and expressions, then
// actions at given times: set a value, ramp one linearly, click on a gauge, freeze or resume the
// simulation. Read from a TOML file (scenario_parser.h) or built in (builtin_scenarios.h).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace torvik_host {

// The longest run the host agrees to make, in simulated seconds.
inline constexpr double kMaximumDuration = 3600;

// Where a scenario entry was written, for messages about it at run time.
struct SourcePlace {
    std::string file;
    int line = 0;
    std::string Describe() const;  // "approach.toml:12"
};

// A module variable by id or a calculator expression by its text.
struct Target {
    bool is_expression = false;
    uint32_t variable = 0;
    std::string expression;
    std::string Describe() const;  // "0x2ee" or "(P:TIME OF DAY, number)"
};

// A value the run shows beside every timeline line and writes for every frame (--csv): a module
// variable, a calculator expression or a shared panel word, under a column name, times a scale.
struct WatchTarget {
    enum class Kind { kVariable, kExpression, kPanelWord };
    Kind kind = Kind::kVariable;
    uint32_t variable = 0;
    std::string text;   // the expression, or the panel word's name
    std::string label;  // the column's name: the one given, else "0x4a", the expression or the word
    double scale = 1;
    SourcePlace place;
};

enum class ActionKind { kSet, kRamp, kFreeze, kResume, kClick };

struct Action {
    ActionKind kind = ActionKind::kSet;
    double at_s = 0;   // the time it happens; a ramp's start
    double end_s = 0;  // a ramp's end
    Target target;     // set, ramp
    double value = 0;  // set
    double from = 0;   // ramp
    double to = 0;     // ramp
    std::string gauge; // click
    int32_t x = 0;     // click, pixels of the gauge's background
    int32_t y = 0;
    SourcePlace place;
};

struct Scenario {
    std::string name;
    std::string description;
    std::string source;  // the file it came from, or "built-in"
    double duration_s = 0;
    std::map<uint32_t, double> variables;
    std::map<std::string, double> expressions;
    // Where each entry of [variables] and [expressions] was written.
    std::map<uint32_t, SourcePlace> variable_places;
    std::map<std::string, SourcePlace> expression_places;
    std::optional<std::vector<std::string>> windows;  // unset: the simulator's default
    std::vector<WatchTarget> watch;
    // In the order they run: by time; at the same time sets and ramps, then freeze and resume, then
    // clicks; otherwise in the order written.
    std::vector<Action> actions;
};

// The first frame at or after `time_s`.
uint64_t FrameAt(double time_s);

}  // namespace torvik_host
