/*
 * Turns a Scenario into TOML text by appending to one string, section by section. ScenarioToml
 * drives the work: top-level keys first, then the aircraft, variables and expressions tables, then
 * one array-of-tables entry per action. The helpers above it each return a fragment, and text
 * values pass through TomlString so that quotes and control characters cannot break the syntax.
 * Nothing is kept between calls. The section order matters, since in TOML a key belongs to the
 * last table header above it.
 */
#include "host/serve/session_file.h"

#include <fmt/format.h>

namespace torvik_host {

namespace {
// Doubles as the shortest text that reads back as the same double.
std::string Number(double value) { return fmt::format("{}", value); }

// Gives one key and value without a line break, so callers supply the newline around it. An
// expression is quoted as text, while a variable id is written as a bare hexadecimal integer: 31
// gives variable = 0x1f.
std::string TargetFields(const Target& target) {
    return target.is_expression ? fmt::format("expression = {}", TomlString(target.expression))
                                : fmt::format("variable = {:#x}", target.variable);
}

std::string WatchEntry(const WatchTarget& watched) {
    std::string fields;
    std::string label_given_by;
    switch (watched.kind) {
        case WatchTarget::Kind::kVariable:
            fields = fmt::format("variable = {:#x}", watched.variable);
            label_given_by = fmt::format("{:#x}", watched.variable);
            break;
        case WatchTarget::Kind::kExpression:
            fields = fmt::format("expression = {}", TomlString(watched.text));
            label_given_by = watched.text;
            break;
        case WatchTarget::Kind::kPanelWord:
            fields = fmt::format("word = {}", TomlString(watched.text));
            label_given_by = watched.text;
            break;
    }
    // The name is written only when it differs from the text the target itself gives. Variable 31
    // labelled "0x1f" gets no name field; labelled "Flaps" it gets name = "Flaps".
    if (watched.label != label_given_by) fields += fmt::format(", name = {}", TomlString(watched.label));
    if (watched.scale != 1) fields += fmt::format(", scale = {}", Number(watched.scale));
    return "{ " + fields + " }";
}
std::string Flag(bool value) { return value ? "true" : "false"; }

// Every field, defaults included: the file says all that the run starts from.
std::string AircraftTable(const AircraftSetup& setup) {
    std::string out = "\n[aircraft]\n";
    out += fmt::format("runway_heading = {}\nrunway_length = {}\nfield_elevation = {}\n", Number(setup.runway_heading_deg),
                       Number(setup.runway_length_ft), Number(setup.field_elevation_ft));
    out += fmt::format("ils_identifier = {}\nils_frequency = {}\nglideslope = {}\n", TomlString(setup.ils_identifier),
                       Number(setup.ils_frequency_mhz), Number(setup.glideslope_deg));
    // An empty terrain list leaves the key out altogether. Otherwise the points go into one array
    // in their stored order, with the separator put before each point but the first.
    if (!setup.terrain.empty()) {
        out += "terrain = [";
        for (size_t i = 0; i < setup.terrain.size(); ++i) {
            out += fmt::format("{}{{ distance = {}, elevation = {} }}", i == 0 ? "" : ", ",
                               Number(setup.terrain[i].distance_nm), Number(setup.terrain[i].elevation_ft));
        }
        out += "]\n";
    }
    out += fmt::format("wind_direction = {}\nwind_speed = {}\nsea_level_pressure = {}\ntemperature_deviation = {}\n",
                       Number(setup.wind_from_deg), Number(setup.wind_speed_kt), Number(setup.sea_level_pressure_inhg),
                       Number(setup.temperature_deviation_c));
    out += fmt::format("on_ground = {}\ndistance = {}\noffset = {}\naltitude = {}\n", Flag(setup.on_ground),
                       Number(setup.distance_nm), Number(setup.offset_nm), Number(setup.altitude_ft));
    // A heading below 0 stands for the runway's, which the file says by leaving it out.
    if (setup.heading_deg >= 0) out += fmt::format("heading = {}\n", Number(setup.heading_deg));
    out += fmt::format("airspeed = {}\nvertical_speed = {}\nflaps = {}\ngear_down = {}\nengines_running = {}\n",
                       Number(setup.airspeed_kt), Number(setup.vertical_speed_fpm), Number(setup.flaps_deg),
                       Flag(setup.gear_down), Flag(setup.engines_running));
    out += fmt::format("weight = {}\nfuel = {}\n", Number(setup.weight_lb), Number(setup.fuel_lb));
    return out;
}
}  // namespace

std::string TomlString(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        // Plain char may be signed, which would make UTF-8 bytes from 0x80 up negative and so less
        // than 0x20. As unsigned values they miss the control range and are copied unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"') {
            out += "\\\"";
        } else if (c == '\\') {
            out += "\\\\";
        } else if (byte < 0x20 || byte == 0x7f) {
            out += fmt::format("\\u{:04X}", byte);
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string ScenarioToml(const Scenario& scenario) {
    std::string out;
    // These keys have to come before the first table header; written after [aircraft], they would
    // be read as fields of that table.
    if (!scenario.name.empty()) out += fmt::format("name = {}\n", TomlString(scenario.name));
    if (!scenario.description.empty()) out += fmt::format("description = {}\n", TomlString(scenario.description));
    out += fmt::format("duration = {}\n", Number(scenario.duration_s));
    // An absent list writes nothing, but a list that is present and empty writes windows = [], so
    // the two cases stay distinct in the file.
    if (scenario.windows) {
        std::string list;
        for (const std::string& window : *scenario.windows) list += (list.empty() ? "" : ", ") + TomlString(window);
        out += fmt::format("windows = [{}]\n", list);
    }
    if (!scenario.watch.empty()) {
        out += "watch = [\n";
        for (const WatchTarget& watched : scenario.watch) out += "  " + WatchEntry(watched) + ",\n";
        out += "]\n";
    }
    if (scenario.aircraft) out += AircraftTable(*scenario.aircraft);
    if (!scenario.variables.empty()) {
        out += "\n[variables]\n";
        // The id is a quoted key in hexadecimal, so 31 appears as "0x1f".
        for (const auto& [id, value] : scenario.variables) out += fmt::format("\"{:#x}\" = {}\n", id, Number(value));
    }
    if (!scenario.expressions.empty()) {
        out += "\n[expressions]\n";
        // Here the expression is the key. Quoting keeps spaces and operators legal and stops a dot
        // from splitting it into nested keys.
        for (const auto& [text, value] : scenario.expressions) out += fmt::format("{} = {}\n", TomlString(text), Number(value));
    }
    // One entry after another in the order they run: entries of one kind need not stand together, and
    // the parser keeps the written order among actions of one frame and rank.
    for (const Action& action : scenario.actions) {
        out += "\n";
        switch (action.kind) {
            case ActionKind::kSet:
                out += fmt::format("[[set]]\nat = {}\n{}\nvalue = {}\n", Number(action.at_s), TargetFields(action.target),
                                   Number(action.value));
                break;
            case ActionKind::kRamp:
                // A ramp's start is held in at_s, the same field that gives the other kinds their
                // moment.
                out += fmt::format("[[ramp]]\nstart = {}\nend = {}\n{}\nfrom = {}\nto = {}\n", Number(action.at_s),
                                   Number(action.end_s), TargetFields(action.target), Number(action.from),
                                   Number(action.to));
                break;
            case ActionKind::kRelease:
                out += fmt::format("[[release]]\nat = {}\n{}\n", Number(action.at_s), TargetFields(action.target));
                break;
            case ActionKind::kFreeze: out += fmt::format("[[freeze]]\nat = {}\n", Number(action.at_s)); break;
            case ActionKind::kResume: out += fmt::format("[[resume]]\nat = {}\n", Number(action.at_s)); break;
            case ActionKind::kPause: out += fmt::format("[[pause]]\nat = {}\n", Number(action.at_s)); break;
            case ActionKind::kClick:
                out += fmt::format("[[click]]\nat = {}\ngauge = {}\nx = {}\ny = {}\n", Number(action.at_s),
                                   TomlString(action.gauge), action.x, action.y);
                break;
        }
    }
    return out;
}

}  // namespace torvik_host
