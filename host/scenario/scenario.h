// A scenario: what the simulator does while the panel runs. Initial variables, texts and expressions, then
// actions at given times: set a value, ramp one linearly, click on a gauge, freeze or resume the
// simulation. Read from a TOML file (scenario_parser.h) or built in (builtin_scenarios.h).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/aircraft/aircraft_setup.h"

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

// What a scenario expects of the run: at a moment or over an interval, a value equal to a number or
// within a range, an element shown, hidden, showing a picture or a text, a sound played or not, an
// event sent or not, an EICAS message on or off. The runner checks each row (expectation_check.h).
struct Expectation {
    enum class Kind { kValue, kElement, kSound, kEvent, kMessage };
    Kind kind = Kind::kValue;

    // When: at one moment (the end of the frame at `start_s`), or over the frames from `start_s` to
    // `end_s`, both included: a state throughout, or with `sometime` in at least one frame; a sound or an
    // event at least once in them, or never.
    bool interval = false;
    double start_s = 0;
    double end_s = 0;
    bool sometime = false;

    // A value: a variable, an expression or a panel word, equal to `equals` (within `tolerance`) or
    // within `minimum` to `maximum` (either may be left open).
    WatchTarget value;
    std::optional<double> equals;
    double tolerance = 0;
    std::optional<double> minimum;
    std::optional<double> maximum;

    // An element, by its name in the catalogue: shown or hidden, showing a picture or a text.
    std::string gauge;
    int element = 0;  // 1-based, tree order
    std::string element_name;
    bool shown = true;
    std::optional<int> picture;
    std::optional<std::string> text;  // compared without the blanks at its ends

    // A sound by its file's name ("TK_CAT.wav", the folder and the case aside), played or not.
    std::string sound;
    // An event by its id, with or without a value, sent or not (by the module or for a click).
    uint32_t event = 0;
    std::optional<int32_t> event_value;
    // An EICAS message as the crew reads it ("AIRSPEED LOW"), on one of its lines or on none.
    std::string message;
    // Played, sent, on: the occurrence or the message is expected (true) or ruled out (false).
    bool happens = true;

    SourcePlace place;

    // What the row asks, as messages name it: "radio_altitude within 0 to 50 at 95 s".
    std::string Describe() const;
};


// kPause: the live view (torvik-host serve) pauses there, as the session it was saved from did; a run
// notes it and goes on.
enum class ActionKind { kSet, kRamp, kRelease, kFreeze, kResume, kPause, kClick };

struct Action {
    ActionKind kind = ActionKind::kSet;
    double at_s = 0;   // the time it happens; a ramp's start
    double end_s = 0;  // a ramp's end
    Target target;     // set, ramp, release
    double value = 0;  // set
    // A [[set]] of a text variable: the text, or std::nullopt for none (a null pointer).
    bool sets_text = false;
    std::optional<std::string> text;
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
    // Text variables at the start: a text, or std::nullopt for none (a null pointer).
    std::map<uint32_t, std::optional<std::string>> texts;
    // Where each entry of [variables], [expressions] and [texts] was written.
    std::map<uint32_t, SourcePlace> variable_places;
    std::map<std::string, SourcePlace> expression_places;
    std::map<uint32_t, SourcePlace> text_places;
    std::optional<std::vector<std::string>> windows;  // unset: the simulator's default
    // The flying aircraft ([aircraft]); unset, the simulator only answers the panel's events and the
    // flight comes from the scenario's values.
    std::optional<AircraftSetup> aircraft;
    std::vector<WatchTarget> watch;
    // In the order they run: by time; at the same time sets, ramps and releases, then freeze, resume
    // and pause, then clicks; otherwise in the order written.
    std::vector<Action> actions;
    std::vector<Expectation> expectations;
    // No warning or caution message may show but those the expectations expect on.
    bool no_unexpected_alerts = false;
};

// Where an action stands among those of its frame: sets, ramps and releases (0), then freeze, resume
// and pause (1), then clicks (2).
int ActionRank(ActionKind kind);

// The first frame at or after `time_s`.
uint64_t FrameAt(double time_s);

}  // namespace torvik_host
