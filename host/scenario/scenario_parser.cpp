/*
 * Turns the TOML text of a scenario into a Scenario, or throws a HostError naming the place, the
 * field and the problem at the first mistake found. ParseScenarioFile loads the bytes,
 * ParseScenarioText checks their encoding and parses the TOML, and Read walks the resulting
 * document. Order matters in Read: the duration comes first because times are checked against it,
 * [variables] come before [texts] so that a clash between them is seen, and the collected actions
 * are sorted before they are checked against each other. Reader carries the file's name into the
 * errors and does the typed conversions. ParseWatchText and AddWatch handle a watch given as bare
 * text, under the same rules as the scenario's own list.
 */
#include "host/scenario/scenario_parser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <toml++/toml.h>

#include "host/support/host_error.h"
#include "host/catalogue/catalogue.h"
#include "host/simulator/panel_words.h"
#include "host/simulator/simulator.h"
#include "host/support/suggest.h"
#include "host/support/utf8.h"

namespace torvik_host {

namespace {

// A variable id in hex ("0x2ee") or decimal ("750"); nothing when the text is neither.
std::optional<uint64_t> ParseId(std::string_view text) {
    // The whole text has to be consumed: "0x2ee" gives 750, while "74 " and "4x" give nothing.
    // std::from_chars takes no sign for an unsigned type, so "-5" gives nothing either.
    uint64_t value = 0;
    int base = 10;
    std::string_view digits = text;
    // std::from_chars does not understand a "0x" prefix, so it is cut off here. The size test
    // leaves a bare "0x" in base 10, where parsing stops at the 'x' and the text is refused.
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        base = 16;
        digits.remove_prefix(2);
    }
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    // A number too large for 64 bits is reported through `error`, so it also ends as nothing
    // rather than wrapping round. The narrower 32-bit limit is left to the callers, which can then
    // say that the id is too wide.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// Copies the names into strings of their own for DidYouMean. It is called just when a word was not
// found, so the cost falls on the error path.
std::vector<std::string> PanelWordNames() {
    std::vector<std::string> names;
    for (const PanelWord& word : EveryPanelWord()) names.emplace_back(word.name);
    return names;
}

// One wording for the places that refuse a number for a text variable: [variables], a [[set]] with
// a 'value' and a [[ramp]]. The id is printed in hex whichever way it was written, so 750 shows as
// 0x2ee.
std::string NumberForText(uint32_t id) {
    return fmt::format("variable {:#x} holds a text, not a number: give it in [texts] or as a [[set]] 'text'", id);
}

// Fills `target` from a watch entry written as a text; returns what is wrong, or nothing.
std::string WatchFromText(std::string_view text, WatchTarget& target) {
    // The first character decides the form: '(' makes an expression, a digit an id, and anything
    // else must be a panel word. Problems come back as text instead of being thrown, because this
    // function knows no file or line; each caller adds its own place.
    if (text.empty()) return "an empty text names nothing to watch";
    // The expression is taken whole and is not examined further here, so a mistake inside it is
    // not noticed at this point. Its own text serves as the label unless a 'name' replaces it
    // later.
    if (text.front() == '(') {
        target.kind = WatchTarget::Kind::kExpression;
        target.text = std::string(text);
        target.label = target.text;
        return {};
    }
    // The cast is needed because std::isdigit is undefined for negative values, which a plain char
    // can hold for the bytes of non-ASCII letters.
    if (std::isdigit(static_cast<unsigned char>(text.front()))) {
        // Once the text starts with a digit it is not tried as a panel word, so a slip such as
        // "0x4g" is reported as a bad id. The limits below are those of Reader::CheckedId,
        // repeated because no source place is at hand.
        const auto id = ParseId(text);
        if (!id) return fmt::format("\"{}\" is not a variable id; expected hex (0x4a) or decimal (74)", text);
        if (*id == 0) return "0 names no variable";
        if (*id > 0xFFFFFFFFu) return fmt::format("{:#x} is wider than a 32-bit variable id", *id);
        target.kind = WatchTarget::Kind::kVariable;
        target.variable = static_cast<uint32_t>(*id);
        // The label is always hex, so "74" and "0x4a" both become "0x4a" and the duplicate checks
        // on labels recognise them as one variable.
        target.label = fmt::format("{:#x}", target.variable);
        return {};
    }
    if (FindPanelWord(text) == nullptr) {
        const std::vector<std::string> words = PanelWordNames();
        return fmt::format("\"{}\" is no shared panel word, variable id (0x4a) or expression (\"(A:...)\"){}", text,
                           DidYouMean(text, words));
    }
    target.kind = WatchTarget::Kind::kPanelWord;
    target.text = std::string(text);
    target.label = target.text;
    return {};
}

// Plain "{}" prints the shortest decimal that reads back as the same double, so 0.1 s appears in a
// message as 0.1 and not with a tail of digits.
std::string FormatSeconds(double seconds) { return fmt::format("{}", seconds); }

// Holds the name shown in errors and converts TOML nodes into checked C++ values. A conversion
// either returns a usable value or throws through Fail, so callers need no error paths of their
// own. It keeps no state between calls, which is why its methods are const.
class Reader {
public:
    explicit Reader(std::string file) : file_(std::move(file)) {}

    // Ends parsing with a message such as "a.toml:12: field 'at': ...". Callers rely on it not
    // returning: Required dereferences its pointer right after the check, and the node form of
    // VariableId ends in this call without a return. An empty `field` leaves out the field part,
    // for mistakes that belong to a whole entry.
    [[noreturn]] void Fail(const toml::source_region& where, const std::string& field, const std::string& what) const {
        const auto line = static_cast<int>(where.begin.line);
        // A line of 0 means that the TOML node has no known position; the file name then stands
        // alone instead of pointing at a line that does not exist.
        const std::string place = line > 0 ? fmt::format("{}:{}", file_, line) : file_;
        if (field.empty()) throw HostError(fmt::format("{}: {}", place, what));
        throw HostError(fmt::format("{}: field '{}': {}", place, field, what));
    }

    // The place is stored in actions, watches and expectations so that later messages can still
    // name the line after the TOML document is gone.
    SourcePlace Place(const toml::node& node) const { return {file_, static_cast<int>(node.source().begin.line)}; }

    // Refuses every key of `table` that is not in `known`: a misspelt field would otherwise be
    // silently ignored.
    void OnlyFields(const toml::table& table, std::initializer_list<std::string_view> known, const std::string& where) const {
        // A field that is read elsewhere but absent from `known` is refused here, so a new field
        // has to be added in both spots. The error points at the misspelt key itself, not at the
        // start of its table.
        for (auto&& [key, node] : table) {
            if (std::find(known.begin(), known.end(), key.str()) != known.end()) continue;
            std::string list;
            for (std::string_view name : known) list += fmt::format("{}'{}'", list.empty() ? "" : ", ", name);
            Fail(key.source(), std::string(key.str()), fmt::format("unknown field {}; expected one of {}", where, list));
        }
    }

    // Returns a reference into the parsed document, valid as long as the document is. A missing
    // field has no position of its own, so the error gives the table's.
    const toml::node& Required(const toml::table& table, std::string_view field, const std::string& what) const {
        const toml::node* node = table.get(field);
        if (node == nullptr) Fail(table.source(), std::string(field), fmt::format("missing; expected {}", what));
        return *node;
    }

    // Booleans count as 1 and 0, which lets a scenario write true for an on/off variable. Fields
    // where that makes no sense, such as times, have to refuse booleans before calling this.
    double Number(const toml::node& node, const std::string& field, const std::string& what) const {
        double value = 0;
        if (auto integer = node.as_integer()) {
            value = static_cast<double>(integer->get());
        } else if (auto floating = node.as_floating_point()) {
            value = floating->get();
        } else if (auto boolean = node.as_boolean()) {
            value = boolean->get() ? 1 : 0;
        } else {
            Fail(node.source(), field, fmt::format("expected {}", what));
        }
        // TOML can spell inf and nan. They are stopped here because a NaN makes each range
        // comparison false and would slip through the checks that callers apply to the result.
        if (!std::isfinite(value)) Fail(node.source(), field, fmt::format("expected {}, not {}", what, value));
        return value;
    }

    // Both ends are allowed: with a duration of 60, the times 0 and 60 pass while -0.1 and 60.5
    // are refused. `duration` must already have been checked itself, which Read does before
    // reading any entry.
    double Time(const toml::node& node, const std::string& field, double duration) const {
        // Tested before Number, which would turn `at = true` into 1 second.
        if (!node.is_integer() && !node.is_floating_point()) Fail(node.source(), field, "expected a number of seconds");
        const double seconds = Number(node, field, "a number of seconds");
        if (seconds < 0) Fail(node.source(), field, fmt::format("{} s is before the start: times count from 0 s", seconds));
        if (seconds > duration) {
            Fail(node.source(), field, fmt::format("{} s is after the end of the scenario (duration {} s)", seconds, duration));
        }
        return seconds;
    }

    // TOML integers are 64 bits wide, so the range is tested before the narrowing cast. Negative
    // positions pass, and 10.0 is refused because it is a floating-point value.
    int32_t Pixel(const toml::node& node, const std::string& field) const {
        auto integer = node.as_integer();
        if (!integer) Fail(node.source(), field, "expected a whole number of pixels");
        const int64_t value = integer->get();
        if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
            Fail(node.source(), field, fmt::format("{} pixels is out of range", value));
        }
        return static_cast<int32_t>(value);
    }

    std::string Text(const toml::node& node, const std::string& field, const std::string& what) const {
        auto text = node.as_string();
        if (!text) Fail(node.source(), field, fmt::format("expected {}", what));
        return text->get();
    }

    // A text variable's value: a text, or false for none (the simulator hands over a null pointer).
    std::optional<std::string> TextValue(const toml::node& node, const std::string& field) const {
        // `false` becomes nullopt, and an empty text stays a text, so the two remain distinct.
        // `true` is not caught here and is refused by Text below.
        if (auto flag = node.as_boolean(); flag && !flag->get()) return std::nullopt;
        return Text(node, field, "a text such as \"KLAX\", or false for none");
    }

    // A variable id: a TOML integer (0x2ee or 750) or a text holding one ("0x2ee", "750").
    uint32_t VariableId(std::string_view text, const toml::source_region& where, const std::string& field) const {
        // This form serves the keys of [variables] and [texts] as well as quoted ids, since a TOML
        // key is text even when it is written as a bare 0x2ee.
        const auto value = ParseId(text);
        if (!value)
            Fail(where, field, fmt::format("\"{}\" is not a variable id; expected hex (0x2ee) or decimal (750)", text));
        return CheckedId(*value, where, field);
    }

    uint32_t VariableId(const toml::node& node, const std::string& field) const {
        if (auto integer = node.as_integer()) {
            // Tested before the cast: -1 as an unsigned 64-bit number would be 0xffffffffffffffff,
            // and the message would complain about its width instead of its sign.
            if (integer->get() < 0) Fail(node.source(), field, "a variable id is not negative");
            return CheckedId(static_cast<uint64_t>(integer->get()), node.source(), field);
        }
        if (auto text = node.as_string()) return VariableId(text->get(), node.source(), field);
        Fail(node.source(), field, "expected a variable id (0x2ee or 750)");
    }

    const std::string& File() const { return file_; }

private:
    // The one gate for ids read through Reader: the result lies between 1 and 0xFFFFFFFF. The
    // parameter is 64 bits wide so that 0x100000001 is reported rather than cut down to 1.
    uint32_t CheckedId(uint64_t value, const toml::source_region& where, const std::string& field) const {
        if (value == 0) Fail(where, field, "0 names no variable");
        if (value > 0xFFFFFFFFu) Fail(where, field, fmt::format("{:#x} is wider than a 32-bit variable id", value));
        return static_cast<uint32_t>(value);
    }

    // The name to show in messages and places. The file is not opened through it, so it need not
    // be a path.
    std::string file_;
};

// Shared by [[release]], [[set]] and [[ramp]], with `kind` used for the wording of the error.
// OnlyFields must have run on the entry first, because this function looks at nothing but the two
// fields it knows.
Target ReadTarget(const Reader& reader, const toml::table& entry, const std::string& kind) {
    const toml::node* variable = entry.get("variable");
    const toml::node* expression = entry.get("expression");
    // The two tests are equal when both fields are missing and also when both are given, so a
    // single comparison refuses either mistake.
    if ((variable == nullptr) == (expression == nullptr)) {
        reader.Fail(entry.source(), "",
                    fmt::format("a [[{}]] entry names either a 'variable' (an id) or an 'expression' (its text)", kind));
    }
    Target target;
    if (variable != nullptr) {
        target.variable = reader.VariableId(*variable, "variable");
    } else {
        target.is_expression = true;
        target.expression = reader.Text(*expression, "expression", "the expression's text, such as \"(P:TIME OF DAY, number)\"");
        if (target.expression.empty()) reader.Fail(expression->source(), "expression", "the text is empty");
    }
    return target;
}

// Visits each entry of an array of tables ([[set]] and its kin).
template <typename Visit>
void ForEachEntry(const Reader& reader, const toml::table& document, std::string_view kind, Visit visit) {
    const toml::node* node = document.get(kind);
    // An absent section is not an error and leads to no visit. A single [set] written for [[set]]
    // is a table instead of an array and is refused below.
    if (node == nullptr) return;
    const std::string name(kind);
    const toml::array* entries = node->as_array();
    if (entries == nullptr) reader.Fail(node->source(), name, fmt::format("expected [[{}]] entries", name));
    for (const toml::node& item : *entries) {
        const toml::table* entry = item.as_table();
        if (entry == nullptr) reader.Fail(item.source(), name, fmt::format("expected [[{}]] entries", name));
        // The entry is lent for the length of the call. Visitors copy what they need into an
        // Action or Expectation instead of keeping the reference.
        visit(*entry);
    }
}

// Accepts an integer id, a text in the forms of WatchFromText, or a table with exactly one subject
// plus an optional name and scale. The place is set first, so it is there whichever form is used.
WatchTarget ReadWatch(const Reader& reader, const toml::node& item) {
    WatchTarget target;
    target.place = reader.Place(item);
    if (item.is_integer()) {
        // The kind is not set here, nor for a 'variable' in a table below, so WatchTarget's
        // default kind has to remain the variable one.
        target.variable = reader.VariableId(item, "watch");
        target.label = fmt::format("{:#x}", target.variable);
        return target;
    }
    if (auto text = item.as_string()) {
        if (std::string problem = WatchFromText(text->get(), target); !problem.empty())
            reader.Fail(item.source(), "watch", problem);
        return target;
    }
    const toml::table* entry = item.as_table();
    if (entry == nullptr) {
        reader.Fail(item.source(), "watch",
                    "expected a variable id (0x4a), an expression (\"(A:...)\"), a panel word (\"radio_altitude\") or "
                    "{ variable = 0x41, name = \"...\", scale = ... }");
    }
    reader.OnlyFields(*entry, {"variable", "expression", "word", "name", "scale"}, "in a watch entry");
    // Each comparison adds 0 or 1, so the sum counts the subjects named. Both none and two or more
    // are refused, which lets the last branch below dereference 'word' without a test.
    const int given =
        (entry->get("variable") != nullptr) + (entry->get("expression") != nullptr) + (entry->get("word") != nullptr);
    if (given != 1) reader.Fail(item.source(), "watch", "a watch entry names one 'variable', 'expression' or 'word'");
    if (const toml::node* variable = entry->get("variable")) {
        target.variable = reader.VariableId(*variable, "variable");
        target.label = fmt::format("{:#x}", target.variable);
    } else if (const toml::node* expression = entry->get("expression")) {
        target.kind = WatchTarget::Kind::kExpression;
        target.text =
            reader.Text(*expression, "expression", "the expression's text, such as \"(A:AUTOPILOT MAX BANK,degrees)\"");
        if (target.text.empty()) reader.Fail(expression->source(), "expression", "the text is empty");
        target.label = target.text;
    } else {
        const toml::node& word = *entry->get("word");
        const std::string name = reader.Text(word, "word", "a shared panel word such as \"radio_altitude\"");
        // WatchFromText also accepts ids and expressions, so success alone is not enough: `word =
        // "0x4a"` returns no problem but sets the kind to variable, and the second test refuses
        // it.
        if (std::string problem = WatchFromText(name, target);
            !problem.empty() || target.kind != WatchTarget::Kind::kPanelWord) {
            reader.Fail(word.source(), "word",
                        problem.empty() ? fmt::format("\"{}\" is no shared panel word", name) : problem);
        }
    }
    // Applied last so that it replaces the label made from the subject. This is how one value can
    // be watched twice, for example at two scales, because duplicates are judged by label.
    if (const toml::node* name = entry->get("name")) {
        target.label = reader.Text(*name, "name", "the column's name");
        if (target.label.empty()) reader.Fail(name->source(), "name", "the name is empty");
    }
    if (const toml::node* scale = entry->get("scale"))
        target.scale = reader.Number(*scale, "scale", "a number to multiply by");
    return target;
}

// The one thing an [[expect]] row is about, by the field that names it.
constexpr std::string_view kExpectSubjects[] = {"variable", "expression", "word", "element", "sound", "event", "message"};

// The element a name in the catalogue stands for; `gauge` (may be empty) narrows the search.
void FindElement(const Reader& reader, const toml::node& where, const std::string& name, const std::string& gauge,
                 Expectation& row) {
    // Fills the row's gauge, element number and element name. `gauges_with_it` records where the
    // name was found, and `every_name` gathers the candidates for a suggestion, limited to the
    // given gauge when there is one.
    std::vector<std::string> gauges_with_it, every_name;
    for (const GaugeNames& names : GaugeCatalogue()) {
        if (!gauge.empty() && names.gauge != gauge) continue;
        for (size_t i = 0; i < names.elements.size(); ++i) {
            every_name.emplace_back(names.elements[i]);
            if (names.elements[i] != name) continue;
            gauges_with_it.emplace_back(names.gauge);
            row.gauge = std::string(names.gauge);
            // Elements are numbered from 1, so the first name in a gauge's list gets the number 1,
            // not 0. A later match overwrites an earlier one, which does no harm as more than one
            // match is refused below.
            row.element = static_cast<int>(i + 1);
        }
    }
    // Has to come before the test for an empty result. An unknown gauge makes the loop skip every
    // entry, and the message would otherwise blame the element when the gauge is misspelt.
    if (!gauge.empty() && FindGaugeNames(gauge) == nullptr) {
        std::vector<std::string> gauges;
        for (const GaugeNames& names : GaugeCatalogue()) gauges.emplace_back(names.gauge);
        reader.Fail(where.source(), "gauge",
                    fmt::format("the catalogue names no element of a gauge \"{}\"{}", gauge, DidYouMean(gauge, gauges, true)));
    }
    if (gauges_with_it.empty()) {
        reader.Fail(where.source(), "element",
                    fmt::format("the catalogue has no element \"{}\"{}{} (`torvik-host elements GAUGE` lists them)", name,
                                gauge.empty() ? "" : " on " + gauge, DidYouMean(name, every_name)));
    }
    if (gauges_with_it.size() > 1) {
        std::string list;
        for (const std::string& found : gauges_with_it) list += (list.empty() ? "" : ", ") + found;
        reader.Fail(where.source(), "element",
                    fmt::format("\"{}\" names an element of several gauges ({}): say which with 'gauge'", name, list));
    }
    row.element_name = name;
}

// Reads one row in three steps: find its subject, check the fields and the time common to all
// rows, then read what that subject expects. The subject must be known first because it decides
// which fields are allowed.
Expectation ReadExpectation(const Reader& reader, const toml::table& entry, double duration) {
    Expectation row;
    row.place = reader.Place(entry);
    std::string subject;
    // Goes through all the subjects even after a match, so that a second one is noticed and both
    // can be named in the message.
    for (std::string_view field : kExpectSubjects) {
        if (entry.get(field) == nullptr) continue;
        if (!subject.empty()) {
            reader.Fail(entry.source(), "",
                        fmt::format("an [[expect]] row is about one thing; this one names both '{}' and '{}'", subject, field));
        }
        subject = std::string(field);
    }
    if (subject.empty()) {
        reader.Fail(entry.source(), "",
                    "an [[expect]] row names what it is about: a 'variable', 'expression', 'word', 'element', 'sound', "
                    "'event' or 'message'");
    }
    const bool is_value = subject == "variable" || subject == "expression" || subject == "word";
    const std::string where = fmt::format("in an [[expect]] row about {} {}",
                                          subject == "element" || subject == "expression" || subject == "event" ? "an" : "a", subject);
    // Each subject has its own field list, so a field that is valid elsewhere is refused where it
    // means nothing: 'tolerance' for a sound, say, or 'picture' for an event.
    if (is_value) {
        reader.OnlyFields(entry, {"at", "start", "end", "sometime", "variable", "expression", "word", "value", "tolerance", "min", "max"}, where);
    } else if (subject == "element") {
        reader.OnlyFields(entry, {"at", "start", "end", "sometime", "element", "gauge", "shown", "picture", "text"}, where);
    } else if (subject == "sound") {
        reader.OnlyFields(entry, {"at", "start", "end", "sound", "played"}, where);
    } else if (subject == "event") {
        reader.OnlyFields(entry, {"at", "start", "end", "event", "value", "sent"}, where);
    } else {
        reader.OnlyFields(entry, {"at", "start", "end", "sometime", "message", "on"}, where);
    }

    // When.
    const toml::node* at = entry.get("at");
    const toml::node* start = entry.get("start");
    const toml::node* end = entry.get("end");
    if (at != nullptr && (start != nullptr || end != nullptr)) {
        reader.Fail(at->source(), "at", "give either 'at' (a moment) or 'start' and 'end' (an interval), not both");
    }
    if (at != nullptr) {
        // A moment is stored with equal start and end while `interval` keeps its default. The
        // flag, not the two times, tells a moment from an interval.
        row.start_s = row.end_s = reader.Time(*at, "at", duration);
    } else {
        if (start == nullptr || end == nullptr) {
            reader.Fail(entry.source(), start == nullptr ? "start" : "end",
                        "missing; an [[expect]] row gives 'at' (a moment) or 'start' and 'end' (an interval)");
        }
        row.interval = true;
        row.start_s = reader.Time(*start, "start", duration);
        row.end_s = reader.Time(*end, "end", duration);
        // An interval must have some length: from 5 to 5 is refused, and a row about one moment
        // uses 'at' instead.
        if (row.end_s <= row.start_s) {
            reader.Fail(end->source(), "end",
                        fmt::format("the interval ends at {} s, not after its start at {} s", row.end_s, row.start_s));
        }
    }
    if (const toml::node* sometime = entry.get("sometime")) {
        if (!sometime->is_boolean()) reader.Fail(sometime->source(), "sometime", "expected true or false");
        row.sometime = sometime->as_boolean()->get();
        // ("sometime" is refused for sounds and events by their fields: an occurrence over an interval
        // already means at least once.)
        if (row.sometime && !row.interval) {
            reader.Fail(sometime->source(), "sometime", "'sometime' needs an interval ('start' and 'end'), not 'at'");
        }
    }

    // Reads 'shown', 'played', 'sent' or 'on'. Absent means true, so a row that just names a sound
    // expects it to be played, and the negative has to be written out.
    auto flag = [&](std::string_view field) {
        const toml::node* node = entry.get(field);
        if (node == nullptr) return true;
        if (!node->is_boolean()) reader.Fail(node->source(), std::string(field), "expected true or false");
        return node->as_boolean()->get();
    };

    if (is_value) {
        row.kind = Expectation::Kind::kValue;
        const toml::node& named = *entry.get(subject);
        if (subject == "variable") {
            row.value.kind = WatchTarget::Kind::kVariable;
            row.value.variable = reader.VariableId(named, "variable");
            row.value.label = fmt::format("{:#x}", row.value.variable);
        } else {
            const std::string text = reader.Text(named, subject, subject == "word" ? "a shared panel word such as \"radio_altitude\""
                                                                                  : "the expression's text, such as \"(A:AUTOPILOT MAX BANK,degrees)\"");
            if (text.empty()) reader.Fail(named.source(), subject, "the text is empty");
            if (subject == "word") {
                // The same double test as in ReadWatch: the text must be accepted and must also
                // turn out to be a panel word, not an id or an expression that WatchFromText would
                // take as well.
                if (std::string problem = WatchFromText(text, row.value);
                    !problem.empty() || row.value.kind != WatchTarget::Kind::kPanelWord) {
                    reader.Fail(named.source(), "word", problem.empty() ? fmt::format("\"{}\" is no shared panel word", text) : problem);
                }
            } else {
                row.value.kind = WatchTarget::Kind::kExpression;
                row.value.text = text;
                row.value.label = text;
            }
        }
        row.value.place = row.place;
        const toml::node* value = entry.get("value");
        const toml::node* minimum = entry.get("min");
        const toml::node* maximum = entry.get("max");
        // 'value' excludes the range fields, but 'min' and 'max' do not need each other: `min =
        // 10` alone expects 10 or more, with no upper limit.
        if (value != nullptr && (minimum != nullptr || maximum != nullptr)) {
            reader.Fail(value->source(), "value", "give either 'value' (equal to) or 'min' and 'max' (a range), not both");
        }
        if (value == nullptr && minimum == nullptr && maximum == nullptr) {
            reader.Fail(entry.source(), "value", "missing; the row expects a 'value', or a range with 'min' and 'max'");
        }
        if (value != nullptr) row.equals = reader.Number(*value, "value", "a number");
        if (minimum != nullptr) row.minimum = reader.Number(*minimum, "min", "a number");
        if (maximum != nullptr) row.maximum = reader.Number(*maximum, "max", "a number");
        // Without a 'value' there is nothing for it to widen, so it is refused with a range. Zero
        // is allowed; a negative tolerance could not be met by any value.
        if (const toml::node* tolerance = entry.get("tolerance")) {
            if (value == nullptr) reader.Fail(tolerance->source(), "tolerance", "a tolerance goes with a 'value'");
            row.tolerance = reader.Number(*tolerance, "tolerance", "a number");
            if (row.tolerance < 0) reader.Fail(tolerance->source(), "tolerance", "a tolerance is not negative");
        }
        // Equal limits pass, so `min = 3, max = 3` is a valid range of one value. Both have to be
        // present before they can be compared.
        if (row.minimum && row.maximum && *row.minimum > *row.maximum) {
            reader.Fail(maximum->source(), "max", fmt::format("the range's 'max' {} is below its 'min' {}", *row.maximum, *row.minimum));
        }
    } else if (subject == "element") {
        row.kind = Expectation::Kind::kElement;
        const toml::node& element = *entry.get("element");
        const std::string name = reader.Text(element, "element", "an element's name in the catalogue, such as \"AP LNAV light\"");
        std::string gauge;
        if (const toml::node* gauge_node = entry.get("gauge")) gauge = reader.Text(*gauge_node, "gauge", "a gauge name such as \"AP\"");
        // FindElement reports its errors at the node passed here. With a 'gauge' written, errors
        // point at that field; otherwise they point at the element's name.
        FindElement(reader, entry.get("gauge") != nullptr ? *entry.get("gauge") : element, name, gauge, row);
        const toml::node* shown = entry.get("shown");
        const toml::node* picture = entry.get("picture");
        const toml::node* text = entry.get("text");
        // One of the three is enough. A picture or a text without 'shown' implies a visible
        // element, because the flag below is then true.
        if (shown == nullptr && picture == nullptr && text == nullptr) {
            reader.Fail(entry.source(), "shown",
                        "missing; say what the element shows: 'shown' (true or false), a 'picture' or a 'text'");
        }
        if (picture != nullptr && text != nullptr) {
            reader.Fail(text->source(), "text", "an element shows a 'picture' or a 'text', not both");
        }
        row.shown = flag("shown");
        // `shown` cannot be null in here: the flag is false only when the field was written as
        // false.
        if (!row.shown && (picture != nullptr || text != nullptr)) {
            reader.Fail(shown->source(), "shown", "a hidden element shows no picture and no text");
        }
        if (picture != nullptr) {
            const auto number = picture->as_integer();
            if (!number) reader.Fail(picture->source(), "picture", "expected a picture's number, counting from 0");
            // Tested on the 64-bit value before it is narrowed to int. Picture 0 is valid, as
            // pictures count from 0.
            if (number->get() < 0 || number->get() > std::numeric_limits<int32_t>::max()) {
                reader.Fail(picture->source(), "picture", fmt::format("{} is no picture: they count from 0", number->get()));
            }
            row.picture = static_cast<int>(number->get());
        }
        if (text != nullptr) row.text = reader.Text(*text, "text", "the text the element shows");
    } else if (subject == "sound") {
        row.kind = Expectation::Kind::kSound;
        const toml::node& sound = *entry.get("sound");
        row.sound = reader.Text(sound, "sound", "a sound file's name, such as \"TK_CAT.wav\"");
        if (row.sound.empty()) reader.Fail(sound.source(), "sound", "the name is empty");
        row.happens = flag("played");
    } else if (subject == "event") {
        row.kind = Expectation::Kind::kEvent;
        const toml::node& event = *entry.get("event");
        std::optional<uint64_t> id;
        // A negative integer leaves `id` empty and so gets the general message below, as does a
        // text that ParseId cannot read. Zero and ids wider than 32 bits are told apart
        // afterwards.
        if (auto integer = event.as_integer(); integer && integer->get() >= 0) id = static_cast<uint64_t>(integer->get());
        if (auto text = event.as_string()) id = ParseId(text->get());
        if (!id) reader.Fail(event.source(), "event", "expected an event id (0x1002c or 65580)");
        if (*id == 0) reader.Fail(event.source(), "event", "0 names no event");
        if (*id > 0xFFFFFFFFu) reader.Fail(event.source(), "event", fmt::format("{:#x} is wider than a 32-bit event id", *id));
        row.event = static_cast<uint32_t>(*id);
        if (const toml::node* value = entry.get("value")) {
            const double number = reader.Number(*value, "value", "the event's value, a whole number");
            // The range joins those of signed and unsigned 32-bit numbers, from -2147483648 to
            // 4294967295, so a value can be written in either way. 2.5 fails the first test, since
            // truncating changes it.
            if (number != std::trunc(number) || number < std::numeric_limits<int32_t>::min() ||
                number > std::numeric_limits<uint32_t>::max()) {
                reader.Fail(value->source(), "value", fmt::format("{} is no 32-bit event value", number));
            }
            // Values travel as 32-bit patterns and are read as signed numbers.
            row.event_value = static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(number)));
        }
        row.happens = flag("sent");
    } else {
        row.kind = Expectation::Kind::kMessage;
        const toml::node& message = *entry.get("message");
        row.message = reader.Text(message, "message", "an EICAS message such as \"AIRSPEED LOW\"");
        // The text must match a known message. An unknown one is refused even for a row with `on =
        // false`, which would otherwise pass for ever because of a typing error.
        if (FindEicasMessage(row.message) == nullptr) {
            std::vector<std::string> texts;
            for (const EicasMessage& known : EicasMessages()) texts.emplace_back(known.text);
            std::string list;
            for (const std::string& text : texts) list += (list.empty() ? "" : ", ") + text;
            reader.Fail(message.source(), "message",
                        fmt::format("the EICAS shows no message \"{}\"{} (its messages: {})", row.message,
                                    DidYouMean(row.message, texts), list));
        }
        row.happens = flag("on");
    }
    return row;
}

// The [aircraft] table: the airfield, the day and the aircraft's state at the start.
AircraftSetup ReadAircraft(const Reader& reader, const toml::node& node) {
    const toml::table* table = node.as_table();
    if (table == nullptr) reader.Fail(node.source(), "aircraft", "expected an [aircraft] table");
    reader.OnlyFields(*table,
                      {"runway_heading", "runway_length", "field_elevation", "ils_identifier", "ils_frequency",
                       "glideslope", "terrain", "wind_direction", "wind_speed", "sea_level_pressure",
                       "temperature_deviation", "on_ground", "distance", "offset", "altitude", "heading", "airspeed",
                       "vertical_speed", "flaps", "gear_down", "engines_running", "weight", "fuel", "ground_power"},
                      "in the [aircraft] table");
    // Starts from the defaults of AircraftSetup, and each field that is written replaces one. The
    // checks across fields at the end therefore also see defaults for whatever was left out.
    AircraftSetup setup;
    // A number within [low, high], or the default when the field is absent.
    auto number = [&](std::string_view field, double& into, double low, double high, const char* what) {
        const toml::node* value = table->get(field);
        if (value == nullptr) return;
        const std::string name(field);
        // Number would read true as 1, so booleans are refused here first. Both limits are
        // included: a heading of 360 passes, 360.5 does not.
        if (value->is_boolean()) reader.Fail(value->source(), name, fmt::format("expected {}", what));
        const double read = reader.Number(*value, name, what);
        if (read < low || read > high) {
            reader.Fail(value->source(), name, fmt::format("{} is outside {} to {} ({})", read, low, high, what));
        }
        into = read;
    };
    auto flag = [&](std::string_view field, bool& into) {
        const toml::node* value = table->get(field);
        if (value == nullptr) return;
        auto boolean = value->as_boolean();
        if (!boolean) reader.Fail(value->source(), std::string(field), "expected true or false");
        into = boolean->get();
    };
    number("runway_heading", setup.runway_heading_deg, 0, 360, "degrees true");
    number("runway_length", setup.runway_length_ft, 3000, 20000, "feet");
    number("field_elevation", setup.field_elevation_ft, -1000, 15000, "feet above sea level");
    if (const toml::node* identifier = table->get("ils_identifier")) {
        setup.ils_identifier = reader.Text(*identifier, "ils_identifier", "the localizer's identifier, such as \"ITVK\"");
        if (setup.ils_identifier.size() > 4) {
            reader.Fail(identifier->source(), "ils_identifier", "an identifier has at most four letters");
        }
    }
    number("ils_frequency", setup.ils_frequency_mhz, 108, 112, "megahertz");
    number("glideslope", setup.glideslope_deg, 2, 4.5, "degrees");
    if (const toml::node* terrain = table->get("terrain")) {
        const toml::array* points = terrain->as_array();
        if (points == nullptr) {
            reader.Fail(terrain->source(), "terrain",
                        "expected a list of points, such as [{ distance = 6, elevation = 900 }, ...]");
        }
        for (const toml::node& item : *points) {
            const toml::table* point = item.as_table();
            if (point == nullptr) reader.Fail(item.source(), "terrain", "expected { distance = ..., elevation = ... }");
            reader.OnlyFields(*point, {"distance", "elevation"}, "in a terrain point");
            // Bounded like the aircraft's own distance and a field's elevation: ground higher than any
            // mountain lifts the aircraft onto it, where no air is and its engines stop.
            auto bounded = [&](std::string_view field, double low, double high, const char* what) {
                const std::string name(field);
                // Unlike the aircraft's own fields, both values of a point are required, as there
                // is no default for a missing distance or elevation.
                const toml::node& value = reader.Required(*point, name, what);
                const double read = reader.Number(value, name, what);
                if (read < low || read > high) {
                    reader.Fail(value.source(), name, fmt::format("{} is outside {} to {} ({})", read, low, high, what));
                }
                return read;
            };
            TerrainPoint read;
            read.distance_nm = bounded("distance", -5, 200, "nautical miles from the threshold");
            read.elevation_ft = bounded("elevation", -1000, 30000, "feet above sea level");
            // Points are kept in the order in which they are written; they are not sorted or
            // compared with each other here.
            setup.terrain.push_back(read);
        }
    }
    number("wind_direction", setup.wind_from_deg, 0, 360, "degrees true the wind blows from");
    number("wind_speed", setup.wind_speed_kt, 0, 100, "knots");
    number("sea_level_pressure", setup.sea_level_pressure_inhg, 27, 32, "inches of mercury");
    number("temperature_deviation", setup.temperature_deviation_c, -60, 60, "degrees C from the standard atmosphere");
    flag("on_ground", setup.on_ground);
    number("distance", setup.distance_nm, -5, 200, "nautical miles from the threshold");
    number("offset", setup.offset_nm, -50, 50, "nautical miles right of the centreline");
    number("altitude", setup.altitude_ft, -1000, 45000, "feet above sea level");
    number("heading", setup.heading_deg, 0, 360, "degrees true");
    number("airspeed", setup.airspeed_kt, 0, 400, "knots indicated");
    number("vertical_speed", setup.vertical_speed_fpm, -6000, 6000, "feet per minute");
    if (const toml::node* flaps = table->get("flaps")) {
        const double degrees = reader.Number(*flaps, "flaps", "a flap setting: 0, 1, 5, 15, 20, 25 or 30");
        bool detent = false;
        // Exact comparison works because these settings are whole numbers that a double holds
        // exactly. 5 and 5.0 both match, and 10 is refused although it lies within the range.
        for (double setting : {0.0, 1.0, 5.0, 15.0, 20.0, 25.0, 30.0}) detent |= degrees == setting;
        if (!detent) reader.Fail(flaps->source(), "flaps", fmt::format("{} is no flap setting: 0, 1, 5, 15, 20, 25 or 30", degrees));
        setup.flaps_deg = degrees;
    }
    flag("gear_down", setup.gear_down);
    flag("engines_running", setup.engines_running);
    // Assigned only when the field was written, so that an absent one leaves the default of the
    // setup in place instead of turning into false.
    if (table->get("ground_power") != nullptr) {
        bool ground_power = false;
        flag("ground_power", ground_power);
        setup.ground_power = ground_power;
    }
    number("weight", setup.weight_lb, 150000, 400000, "pounds, gross");
    number("fuel", setup.fuel_lb, 0, 160000, "pounds");
    // Each number may be within its own limits and the pair still be impossible: a weight of
    // 150000 with 160000 of fuel passes both range checks and is stopped here. Equal weights are
    // refused too.
    if (setup.fuel_lb >= setup.weight_lb) {
        reader.Fail(table->source(), "fuel", "the fuel weighs more than the whole aircraft ('weight' is the gross weight)");
    }
    // Needs both fields read, in whatever order they were written. On the ground any speed from 0
    // is accepted.
    if (!setup.on_ground && setup.airspeed_kt < 100) {
        reader.Fail(table->source(), "airspeed", "an aircraft that starts in the air needs an airspeed of 100 kt or more");
    }
    return setup;
}


// Actions that undo or fight each other are refused: a freeze while frozen (or a resume while running) and
// two ramps of one value at the same time, of which only the one written last would be seen.
void CheckActionsAgree(const std::vector<Action>& actions) {
    // Expects the actions in the order in which they take effect, as Read sorts them; in file
    // order a [[resume]] written above its [[freeze]] would be refused wrongly. The pointer refers
    // into `actions`, which is not changed here. A freeze with no later resume is accepted, and
    // pauses play no part.
    const Action* frozen_by = nullptr;
    for (const Action& action : actions) {
        if (action.kind == ActionKind::kFreeze) {
            if (frozen_by != nullptr) {
                throw HostError(fmt::format("{}: field 'at': the simulation is already frozen at {} s (line {}); "
                                            "a [[resume]] between the two is missing",
                                            action.place.Describe(), FormatSeconds(frozen_by->at_s),
                                            frozen_by->place.line));
            }
            frozen_by = &action;
        } else if (action.kind == ActionKind::kResume) {
            if (frozen_by == nullptr) {
                throw HostError(fmt::format("{}: field 'at': at {} s the simulation is not frozen: a [[resume]] "
                                            "follows a [[freeze]]",
                                            action.place.Describe(), FormatSeconds(action.at_s)));
            }
            frozen_by = nullptr;
        }
    }
    for (size_t i = 0; i < actions.size(); ++i) {
        const Action& ramp = actions[i];
        if (ramp.kind != ActionKind::kRamp) continue;
        // Looks at the ramps before this one in sorted order, which start in the same frame or an
        // earlier one. It is therefore enough to ask whether such a ramp has ended when this one
        // starts.
        for (size_t j = 0; j < i; ++j) {
            const Action& earlier = actions[j];
            if (earlier.kind != ActionKind::kRamp || earlier.target.Describe() != ramp.target.Describe()) continue;
            // Compared in frames, not seconds, because times in one frame count as the same. Ramps
            // of one value from 1 s to 3 s and from 3 s to 5 s may follow each other; if the
            // second started a frame or more before 3 s, it would be refused.
            if (FrameAt(ramp.at_s) < FrameAt(earlier.end_s)) {
                throw HostError(fmt::format("{}: field 'start': {} is still ramping then, from {} s to {} s (line {}); "
                                            "one ramp ends before the next of the same value starts",
                                            ramp.place.Describe(), ramp.target.Describe(), FormatSeconds(earlier.at_s),
                                            FormatSeconds(earlier.end_s), earlier.place.line));
            }
        }
    }
}

// Takes a parsed document and builds the whole Scenario. Unknown top-level names are refused
// first, so a misspelt section stops the run instead of leaving a scenario that silently does
// less.
Scenario Read(const toml::table& document, const Reader& reader) {
    reader.OnlyFields(document,
                      {"name", "description", "duration", "windows", "watch", "variables", "texts", "expressions",
                       "aircraft", "set", "ramp", "release", "click", "freeze", "resume", "pause", "expect",
                       "no_unexpected_alerts"},
                      "at the top of the scenario");
    Scenario scenario;
    scenario.source = reader.File();
    if (const toml::node* name = document.get("name")) scenario.name = reader.Text(*name, "name", "a text");
    if (const toml::node* description = document.get("description")) {
        scenario.description = reader.Text(*description, "description", "a text");
    }

    // Read ahead of all entries because Reader::Time needs it as the upper limit. Booleans are
    // refused before Number for the same reason as in Time.
    const toml::node& duration = reader.Required(document, "duration", "the scenario's length in seconds");
    if (!duration.is_integer() && !duration.is_floating_point()) {
        reader.Fail(duration.source(), "duration", "expected a number of seconds");
    }
    scenario.duration_s = reader.Number(duration, "duration", "a number of seconds");
    if (scenario.duration_s <= 0) reader.Fail(duration.source(), "duration", "expected more than 0 seconds");
    if (scenario.duration_s > kMaximumDuration) {
        reader.Fail(duration.source(), "duration",
                    fmt::format("{} s is more than the {} s a run may last", scenario.duration_s, kMaximumDuration));
    }

    // Assigned only when the list is given, so leaving it out keeps the scenario's default, while
    // an empty list replaces that default with no names.
    if (const toml::node* windows = document.get("windows")) {
        const toml::array* list = windows->as_array();
        if (list == nullptr) reader.Fail(windows->source(), "windows", "expected a list of window titles or classes");
        std::vector<std::string> names;
        for (const toml::node& window : *list) {
            names.push_back(reader.Text(window, "windows", "a window title or class, such as \"FS98MAIN\""));
        }
        scenario.windows = names;
    }

    if (const toml::node* watch = document.get("watch")) {
        const toml::array* list = watch->as_array();
        if (list == nullptr)
            reader.Fail(watch->source(), "watch",
                        "expected a list of values to watch, such as [0x4a, \"radio_altitude\"]");
        for (const toml::node& item : *list) {
            WatchTarget target = ReadWatch(reader, item);
            // Compares labels, not targets, since a label must identify one watch. [0x4a, 74] is
            // refused because both are labelled "0x4a"; giving one of them a 'name' resolves it.
            for (const WatchTarget& earlier : scenario.watch) {
                if (earlier.label == target.label) {
                    reader.Fail(item.source(), "watch",
                                fmt::format("\"{}\" is already watched (line {}); give one of them a 'name'",
                                            target.label, earlier.place.line));
                }
            }
            scenario.watch.push_back(std::move(target));
        }
    }

    if (const toml::node* variables = document.get("variables")) {
        const toml::table* table = variables->as_table();
        if (table == nullptr) reader.Fail(variables->source(), "variables", "expected a [variables] table of id = value");
        // In the order written, so a repeated id is reported where it is repeated.
        std::vector<std::pair<const toml::key*, const toml::node*>> entries;
        // The library keeps a table sorted by key, not in file order, hence the sort by line that
        // follows. Pointers are collected to avoid copying nodes; they stay valid because the
        // document is not changed.
        for (auto&& [key, value] : *table) entries.emplace_back(&key, &value);
        std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
            return a.first->source().begin.line < b.first->source().begin.line;
        });
        std::map<uint32_t, int> lines;
        for (const auto& [key_pointer, value_pointer] : entries) {
            const toml::key& key = *key_pointer;
            const toml::node& value = *value_pointer;
            const std::string field(key.str());
            const uint32_t id = reader.VariableId(key.str(), key.source(), field);
            const auto line = static_cast<int>(key.source().begin.line);
            // TOML itself refuses the same key twice, but "0x4a" and "74" are different keys for
            // one id. The clash shows only after conversion, so the ids are recorded with their
            // lines here.
            if (auto [earlier, fresh] = lines.emplace(id, line); !fresh) {
                reader.Fail(key.source(), field, fmt::format("variable {:#x} is already given on line {}", id, earlier->second));
            }
            if (IsTextVariable(id)) reader.Fail(key.source(), field, NumberForText(id));
            scenario.variables[id] = reader.Number(value, field, "a number");
            scenario.variable_places[id] = {reader.File(), line};
        }
    }
    if (const toml::node* texts = document.get("texts")) {
        const toml::table* table = texts->as_table();
        if (table == nullptr) reader.Fail(texts->source(), "texts", "expected a [texts] table of id = \"text\"");
        std::vector<std::pair<const toml::key*, const toml::node*>> entries;
        for (auto&& [key, value] : *table) entries.emplace_back(&key, &value);
        std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
            return a.first->source().begin.line < b.first->source().begin.line;
        });
        // Goes through the texts by line, as above. Each id is looked up among the numbers first
        // and then among the texts, so `variable_places` must already be filled when this loop
        // runs.
        for (const auto& [key_pointer, value_pointer] : entries) {
            const toml::key& key = *key_pointer;
            const toml::node& value = *value_pointer;
            const std::string field(key.str());
            const uint32_t id = reader.VariableId(key.str(), key.source(), field);
            const auto line = static_cast<int>(key.source().begin.line);
            if (auto earlier = scenario.variable_places.find(id); earlier != scenario.variable_places.end()) {
                reader.Fail(key.source(), field,
                            fmt::format("variable {:#x} is given a number on line {}; a variable is a number or a text",
                                        id, earlier->second.line));
            }
            if (auto earlier = scenario.text_places.find(id); earlier != scenario.text_places.end()) {
                reader.Fail(key.source(), field, fmt::format("variable {:#x} is already given on line {}", id, earlier->second.line));
            }
            scenario.texts[id] = reader.TextValue(value, field);
            scenario.text_places[id] = {reader.File(), line};
        }
    }
    if (const toml::node* expressions = document.get("expressions")) {
        const toml::table* table = expressions->as_table();
        if (table == nullptr) {
            reader.Fail(expressions->source(), "expressions", "expected an [expressions] table of \"text\" = value");
        }
        // Keyed by the expression's exact text, so two spellings of one expression count as two
        // entries. The same spelling twice is already refused by the TOML parser.
        for (auto&& [key, value] : *table) {
            scenario.expressions[std::string(key.str())] = reader.Number(value, std::string(key.str()), "a number");
            scenario.expression_places[std::string(key.str())] = {reader.File(),
                                                                  static_cast<int>(key.source().begin.line)};
        }
    }

    if (const toml::node* aircraft = document.get("aircraft")) scenario.aircraft = ReadAircraft(reader, *aircraft);

    // Passed to each time check below as the latest time allowed. The order in which the kinds of
    // action are read does not decide their order in the run; the sort at the end does that.
    const double end = scenario.duration_s;
    ForEachEntry(reader, document, "release", [&](const toml::table& entry) {
        reader.OnlyFields(entry, {"at", "variable", "expression"}, "in a [[release]] entry");
        Action action;
        action.kind = ActionKind::kRelease;
        action.place = reader.Place(entry);
        action.at_s = reader.Time(reader.Required(entry, "at", "a number of seconds"), "at", end);
        action.target = ReadTarget(reader, entry, "release");
        scenario.actions.push_back(action);
    });
    ForEachEntry(reader, document, "set", [&](const toml::table& entry) {
        reader.OnlyFields(entry, {"at", "variable", "expression", "value", "text"}, "in a [[set]] entry");
        Action action;
        action.kind = ActionKind::kSet;
        action.place = reader.Place(entry);
        action.at_s = reader.Time(reader.Required(entry, "at", "a number of seconds"), "at", end);
        action.target = ReadTarget(reader, entry, "set");
        if (const toml::node* text = entry.get("text")) {
            if (entry.get("value") != nullptr) reader.Fail(text->source(), "text", "a [[set]] entry gives a 'value' or a 'text', not both");
            if (action.target.is_expression) reader.Fail(text->source(), "text", "only a variable holds a text");
            // Marks the action as a text even when `text = false` leaves `action.text` without a
            // value. Without the flag, setting no text would look the same as an entry that sets a
            // number.
            action.sets_text = true;
            action.text = reader.TextValue(*text, "text");
        } else {
            const toml::node& value = reader.Required(entry, "value", "a number");
            // The id has meaning only when the target is a variable, so `is_expression` is tested
            // first. A number for a text variable is refused as it is in [variables].
            if (!action.target.is_expression && IsTextVariable(action.target.variable)) {
                reader.Fail(value.source(), "value", NumberForText(action.target.variable));
            }
            action.value = reader.Number(value, "value", "a number");
        }
        scenario.actions.push_back(action);
    });
    ForEachEntry(reader, document, "ramp", [&](const toml::table& entry) {
        reader.OnlyFields(entry, {"start", "end", "variable", "expression", "from", "to"}, "in a [[ramp]] entry");
        Action action;
        action.kind = ActionKind::kRamp;
        action.place = reader.Place(entry);
        action.at_s = reader.Time(reader.Required(entry, "start", "a number of seconds"), "start", end);
        const toml::node& stop = reader.Required(entry, "end", "a number of seconds");
        action.end_s = reader.Time(stop, "end", end);
        // A ramp needs a positive length, so one from 2 s to 2 s is refused; a sudden change is
        // written as a [[set]].
        if (action.end_s <= action.at_s) {
            reader.Fail(stop.source(), "end", fmt::format("the ramp ends at {} s, not after its start at {} s", action.end_s, action.at_s));
        }
        action.target = ReadTarget(reader, entry, "ramp");
        if (!action.target.is_expression && IsTextVariable(action.target.variable)) {
            // Required serves here to fetch the node for its position. It cannot fail, because
            // ReadTarget has already found a 'variable'.
            reader.Fail(reader.Required(entry, "variable", "a variable id").source(), "variable",
                        NumberForText(action.target.variable));
        }
        action.from = reader.Number(reader.Required(entry, "from", "a number"), "from", "a number");
        action.to = reader.Number(reader.Required(entry, "to", "a number"), "to", "a number");
        scenario.actions.push_back(action);
    });
    // These three kinds carry nothing but a time, so one loop reads them all.
    for (const auto& [kind, field] : {std::pair{ActionKind::kFreeze, "freeze"}, std::pair{ActionKind::kResume, "resume"},
                                 std::pair{ActionKind::kPause, "pause"}}) {
        // Copied into ordinary variables because a lambda cannot capture structured bindings
        // before C++20.
        const ActionKind action_kind = kind;
        const std::string name = field;
        ForEachEntry(reader, document, field, [&](const toml::table& entry) {
            reader.OnlyFields(entry, {"at"}, fmt::format("in a [[{}]] entry", name));
            Action action;
            action.kind = action_kind;
            action.place = reader.Place(entry);
            action.at_s = reader.Time(reader.Required(entry, "at", "a number of seconds"), "at", end);
            scenario.actions.push_back(action);
        });
    }
    ForEachEntry(reader, document, "click", [&](const toml::table& entry) {
        reader.OnlyFields(entry, {"at", "gauge", "x", "y"}, "in a [[click]] entry");
        Action action;
        action.kind = ActionKind::kClick;
        action.place = reader.Place(entry);
        action.at_s = reader.Time(reader.Required(entry, "at", "a number of seconds"), "at", end);
        action.gauge = reader.Text(reader.Required(entry, "gauge", "a gauge name such as \"AP\""), "gauge",
                                   "a gauge name such as \"AP\"");
        action.x = reader.Pixel(reader.Required(entry, "x", "a whole number of pixels"), "x");
        action.y = reader.Pixel(reader.Required(entry, "y", "a whole number of pixels"), "y");
        scenario.actions.push_back(action);
    });

    // Expectations stay in the order of the file. Unlike the actions they are not sorted, so
    // nothing may assume that they are in order of time.
    ForEachEntry(reader, document, "expect", [&](const toml::table& entry) {
        scenario.expectations.push_back(ReadExpectation(reader, entry, end));
    });
    if (const toml::node* alerts = document.get("no_unexpected_alerts")) {
        if (!alerts->is_boolean()) reader.Fail(alerts->source(), "no_unexpected_alerts", "expected true or false");
        scenario.no_unexpected_alerts = alerts->as_boolean()->get();
    }

    // Orders by frame, then by the rank of the kind, then by line. Comparing frames instead of
    // seconds puts two times within one frame on an equal footing, so the rank decides between
    // them even if one is a few milliseconds earlier. Two sets of one variable in one frame keep
    // their order in the file.
    std::stable_sort(scenario.actions.begin(), scenario.actions.end(), [](const Action& a, const Action& b) {
        const uint64_t frame_a = FrameAt(a.at_s), frame_b = FrameAt(b.at_s);
        if (frame_a != frame_b) return frame_a < frame_b;
        if (ActionRank(a.kind) != ActionRank(b.kind)) return ActionRank(a.kind) < ActionRank(b.kind);
        return a.place.line < b.place.line;
    });
    // Must follow the sort, since the check walks the actions as a sequence in time.
    CheckActionsAgree(scenario.actions);
    return scenario;
}

}  // namespace

// `display_name` is used in messages and as the source of the places, so text that does not come
// from a file can be parsed too.
Scenario ParseScenarioText(std::string_view text, const std::string& display_name) {
    Reader reader(display_name);
    // Done before the TOML parser sees the text, so that the message can name the exact byte and
    // column. The cast to unsigned char keeps a byte such as 0xff from being taken as a negative
    // number.
    if (const std::optional<TextPlace> bad = FirstInvalidUtf8(text)) {
        throw HostError(fmt::format("{}:{}: byte {:#04x} at column {} is not UTF-8 (a scenario is UTF-8 text)",
                                    display_name, bad->line, static_cast<unsigned char>(text[bad->offset]),
                                    bad->column));
    }
    // Declared outside the try block so that it outlives it. The handler does not return, so Read
    // is reached only with a document that parsed.
    toml::table document;
    try {
        document = toml::parse(text, display_name);
    } catch (const toml::parse_error& error) {
        // Turns the library's exception into a HostError with the usual "file:line" form, so
        // callers have one type of error to catch. No field is given, because a syntax error may
        // lie outside any.
        reader.Fail(error.source(), "", std::string(error.description()));
    }
    return Read(document, reader);
}

WatchTarget ParseWatchText(const std::string& text, const std::string& where) {
    WatchTarget target;
    target.place = {where, 0};
    if (std::string problem = WatchFromText(text, target); !problem.empty())
        throw HostError(fmt::format("{}: {}", where, problem));
    return target;
}

// Adds a watch to a scenario that has already been read, under the same rule that labels are
// unique. Pushing to `scenario.watch` directly would skip that check. On a duplicate it throws
// before the list is changed.
void AddWatch(Scenario& scenario, WatchTarget target, const std::string& where) {
    for (const WatchTarget& earlier : scenario.watch) {
        if (earlier.label == target.label) {
            throw HostError(
                fmt::format("{}: \"{}\" is already watched ({})", where, target.label, earlier.place.Describe()));
        }
    }
    scenario.watch.push_back(std::move(target));
}

// `path` is what gets opened and `display_name` is what messages show, so the two may differ.
Scenario ParseScenarioFile(const std::string& path, const std::string& display_name) {
    std::error_code error;
    // The error_code forms return false on failure instead of throwing, so a path that cannot be
    // examined ends in the "no such scenario file" message below. The directory is tested first
    // because it would fail that check as well, with a less helpful text.
    if (std::filesystem::is_directory(path, error)) {
        throw HostError(fmt::format(
            "{}: is a directory, not a scenario file (give a .toml file or a built-in scenario's name)", display_name));
    }
    if (!std::filesystem::is_regular_file(path, error)) {
        throw HostError(fmt::format("{}: no such scenario file (and no built-in scenario of that name)", display_name));
    }
    // Binary mode hands over the bytes unchanged; text mode on Windows would translate line ends
    // before the UTF-8 check and its offsets.
    std::ifstream file(path, std::ios::binary);
    if (!file) throw HostError(fmt::format("{}: cannot open the scenario file", display_name));
    std::ostringstream content;
    content << file.rdbuf();
    if (file.bad()) throw HostError(fmt::format("{}: cannot read the scenario file", display_name));
    // An empty file arrives here as an empty text. That is valid TOML with no fields, so it is
    // refused in Read for its missing 'duration'.
    return ParseScenarioText(content.str(), display_name);
}

}  // namespace torvik_host
