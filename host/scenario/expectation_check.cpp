/*
 * Judges a run against its scenario as each frame ends, and words every verdict. The constructor
 * turns the expectations into two parallel lists, states_ for the working data and outcomes_ for
 * the verdicts, so one index serves both; the rule on unexpected alerts, if asked for, is a last
 * entry with a null row. Check hands each entry due in the frame to CheckRow or CheckAlerts, and
 * these settle it through Decide. Check has to see every frame in order, since an entry is closed
 * only when its last frame comes by. The states point into the scenario, which must outlive the
 * check unchanged.
 */
#include "host/scenario/expectation_check.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fmt/format.h>

#include "host/catalogue/catalogue.h"
#include "host/report/timeline.h"

namespace torvik_host {

namespace {
// An interval's list of what came instead of the expected sound or event stops here.
constexpr size_t kOccurrencesShown = 6;
// The gauge whose message lines the message rows and the alerts rule read, every frame.
const std::string kEicas = "EICAS";

std::string Seconds(double time_s) { return fmt::format("{} s", FormatNumber(time_s)); }

std::string Moment(uint64_t frame) { return fmt::format("{:.3f} s (f{})", FrameTime(frame), frame); }

// Starts with a blank because Describe appends it straight to the row's words: " at 12 s", or " at
// some time from 10 s to 12 s".
std::string When(const Expectation& row) {
    if (!row.interval) return " at " + Seconds(row.start_s);
    return fmt::format(" {}from {} to {}", row.sometime ? "at some time " : "", Seconds(row.start_s), Seconds(row.end_s));
}

std::string TargetName(const WatchTarget& target) {
    return target.kind == WatchTarget::Kind::kExpression ? fmt::format("\"{}\"", target.text) : target.label;
}

// The file's name without its folder, in lower case: the module names "gauges\TORVIK\TK_CAT.wav".
std::string SoundName(std::string_view path) {
    // Both kinds of slash end a folder, so "gauges\TORVIK\TK_CAT.wav" becomes "tk_cat.wav"; a name
    // with neither is kept whole.
    const size_t cut = path.find_last_of("\\/");
    std::string name(cut == std::string_view::npos ? path : path.substr(cut + 1));
    // std::tolower is undefined for a negative char, so each one passes through unsigned char
    // first.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// Drawn is asked first: a hidden element is reported as hidden whatever text or picture it still
// holds.
std::string DescribeShown(const ElementView& view) {
    if (!view.drawn) return "hidden";
    if (view.kind == kElementString) return fmt::format("showing \"{}\"", TrimmedText(view.text));
    if (view.kind == kElementIcon) return fmt::format("showing picture {}", view.picture);
    return "shown";
}

// Keeps the first six different texts in the order they came. A repeat is dropped and takes up no
// place, so the same sound played twice in one frame is listed once.
void Note(std::vector<std::string>& list, std::string text) {
    if (list.size() < kOccurrencesShown && std::find(list.begin(), list.end(), text) == list.end())
        list.push_back(std::move(text));
}

std::string Listed(const std::vector<std::string>& items) {
    std::string list;
    for (const std::string& item : items) list += (list.empty() ? "" : ", ") + item;
    return list;
}
}  // namespace

std::string_view TrimmedView(std::string_view text) {
    // A text of blanks alone has no first character to start from and gives an empty view; past
    // this point the search from the end must find one too. The view points into the caller's text
    // and lasts no longer than it does.
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string TrimmedText(std::string_view text) { return std::string(TrimmedView(text)); }

std::string Expectation::Describe() const {
    std::string what;
    switch (kind) {
        case Kind::kValue:
            // The order of these tests matches StateHolds: equals wins over a range, and tolerance
            // counts only with equals.
            if (equals) {
                what = fmt::format("{} = {}", TargetName(value), FormatNumber(*equals));
                if (tolerance > 0) what += fmt::format(" ± {}", FormatNumber(tolerance));
            } else if (minimum && maximum) {
                what = fmt::format("{} within {} to {}", TargetName(value), FormatNumber(*minimum), FormatNumber(*maximum));
            } else if (minimum) {
                what = fmt::format("{} at least {}", TargetName(value), FormatNumber(*minimum));
            } else {
                // Reached with neither equals nor minimum, so maximum must be set here: a value
                // row needs at least one of the three.
                what = fmt::format("{} at most {}", TargetName(value), FormatNumber(*maximum));
            }
            break;
        case Kind::kElement:
            what = fmt::format("{} \"{}\" ", gauge, element_name);
            // Hidden outranks a picture or a text in the same row, and a picture outranks a text,
            // as when StateHolds judges them.
            if (!shown) {
                what += "hidden";
            } else if (picture) {
                what += fmt::format("showing picture {}", *picture);
            } else if (text) {
                what += fmt::format("showing \"{}\"", TrimmedText(*text));
            } else {
                what += "shown";
            }
            break;
        case Kind::kSound: what = fmt::format("{} {}", sound, happens ? "played" : "not played"); break;
        case Kind::kEvent:
            what = fmt::format("event {:#x}{} {}", event, event_value ? fmt::format(" with value {}", *event_value) : "",
                               happens ? "sent" : "not sent");
            break;
        case Kind::kMessage: what = fmt::format("EICAS message \"{}\" {}", message, happens ? "on" : "off"); break;
    }
    return what + When(*this);
}

// Meant for a decided outcome: before that, met is false and saw is empty.
std::string ExpectationOutcome::Describe() const {
    if (met) return fmt::format("{}: {}: met", place.Describe(), expected);
    return fmt::format("{}: {}: {}", place.Describe(), expected, saw);
}

ExpectationCheck::ExpectationCheck(const Scenario& scenario) {
    const GaugeNames* eicas = FindGaugeNames("EICAS");
    for (const EicasMessageLine& line : EicasMessageLines()) {
        // Index 0 means that the catalogue does not have the line's element. The entry is kept so
        // that message_elements_ and alert_lines_ stay in step; real indices are 1-based, hence
        // the + 1 below.
        int index = 0;
        if (eicas != nullptr) {
            const auto found = std::find(eicas->elements.begin(), eicas->elements.end(), line.element);
            if (found != eicas->elements.end()) index = static_cast<int>(found - eicas->elements.begin()) + 1;
        }
        message_elements_.push_back(index);
        alert_lines_.push_back(line.message_class != EicasMessageClass::kMemo);
    }
    for (const Expectation& row : scenario.expectations) {
        RowState state;
        // A pointer to the scenario's own row, not a copy: moving or resizing the expectations
        // during the run would leave it dangling.
        state.row = &row;
        state.first_frame = FrameAt(row.start_s);
        // Taken from end_s for a row at one moment too, so such a row needs end_s equal to
        // start_s. At 18 frames a second, 10 s to 12 s gives frames 180 to 216, both checked.
        state.last_frame = FrameAt(row.end_s);
        states_.push_back(state);
        ExpectationOutcome outcome;
        outcome.place = row.place;
        outcome.expected = row.Describe();
        outcomes_.push_back(outcome);
        // A message expected on is allowed for the whole run, not just in its row's interval; the
        // row itself still judges the time.
        if (row.kind == Expectation::Kind::kMessage && row.happens) allowed_alerts_.push_back(row.message);
    }
    // Added after the rows, with row left null as its mark and first_frame left at 0, so it covers
    // the run from its first frame to the one at duration_s.
    if (scenario.no_unexpected_alerts) {
        RowState state;
        state.last_frame = FrameAt(scenario.duration_s);
        states_.push_back(state);
        std::string expected = "no warning or caution message";
        std::vector<std::string> alerts;
        for (const std::string& message : allowed_alerts_) {
            const EicasMessage* known = FindEicasMessage(message);
            // Memo messages stay out of the wording because CheckAlerts does not look at memo
            // lines, so allowing one changes nothing.
            if (known != nullptr && known->message_class != EicasMessageClass::kMemo) Note(alerts, message);
        }
        expected += alerts.empty() ? " at any time" : fmt::format(" but {} at any time", Listed(alerts));
        ExpectationOutcome outcome;
        outcome.place = {scenario.source, 0};
        outcome.expected = expected;
        outcomes_.push_back(outcome);
    }
}

std::vector<size_t> ExpectationCheck::Check(const FrameFacts& facts) {
    failed_now_.clear();
    for (size_t i = 0; i < states_.size(); ++i) {
        // A decided row is finished, but the alerts rule goes on after failing so that it can add
        // later messages to its account.
        if (outcomes_[i].decided && states_[i].row != nullptr) continue;
        if (facts.frame < states_[i].first_frame || facts.frame > states_[i].last_frame) continue;
        if (states_[i].row == nullptr) {
            CheckAlerts(i, facts);
        } else {
            CheckRow(i, facts);
        }
    }
    return failed_now_;
}

void ExpectationCheck::CheckRow(size_t index, const FrameFacts& facts) {
    RowState& state = states_[index];
    const Expectation& row = *state.row;
    // On the last frame a row still open has to be settled one way or the other, as no later frame
    // will reach it.
    const bool last = facts.frame == state.last_frame;
    if (row.kind == Expectation::Kind::kSound || row.kind == Expectation::Kind::kEvent) {
        bool came = false;
        if (row.kind == Expectation::Kind::kSound) {
            for (const SoundPlay& play : facts.sounds) {
                // The loop runs on after a match, so every play of the frame is noted. Both names
                // are cut and lowered, which lets the row give the file's name alone.
                if (SoundName(play.file) == SoundName(row.sound)) came = true;
                Note(state.occurrences, fmt::format("{} at {}", play.file, Moment(facts.frame)));
            }
        } else {
            for (const SentEvent& event : facts.events) {
                // Read as signed 32 bits, the type of the row's event_value, so that negative
                // values compare and print as the scenario writes them.
                const auto value = static_cast<int32_t>(event.value);
                if (event.event == row.event && (!row.event_value || *row.event_value == value)) came = true;
                // Only the same event with another value helps to explain a failure; events of
                // other ids are left out.
                if (event.event == row.event) Note(state.occurrences, fmt::format("value {} at {}", value, Moment(facts.frame)));
            }
        }
        if (came && !row.happens) {
            Decide(index, false, facts.frame,
                   fmt::format("at {} it came", Moment(facts.frame)) +
                       (row.kind == Expectation::Kind::kEvent ? fmt::format(" ({})", state.occurrences.back()) : ""));
        } else if (came) {
            // An expected occurrence settles the row at once, without waiting for the interval's
            // end.
            Decide(index, true, facts.frame, {});
        } else if (last && row.happens) {
            std::string saw;
            if (row.kind == Expectation::Kind::kSound) {
                saw = state.occurrences.empty() ? "no sound played" : "the sounds played: " + Listed(state.occurrences);
            } else {
                saw = state.occurrences.empty() ? fmt::format("the event {:#x} was not sent", row.event)
                                                : fmt::format("the event {:#x} came with {}", row.event, Listed(state.occurrences));
            }
            Decide(index, false, facts.frame, saw + (row.interval ? " in the interval" : " in that frame"));
        } else if (last) {
            // A ruled-out sound or event is met only here, once the whole interval has passed
            // without it.
            Decide(index, true, facts.frame, {});
        }
        return;
    }
    // What the frame showed is put in words only for a row that fails in it: a row that holds costs
    // no formatting. The second look reads the same frame, so its lowest and highest stay as they are.
    const bool holds = StateHolds(state, facts, nullptr);
    std::string saw;
    // The condition mirrors the failing branches below: a sometime row needs the words only at its
    // last frame, any other row at the first frame where it does not hold.
    if (!holds && (!row.sometime || last)) StateHolds(state, facts, &saw);
    // A row at one moment has the same first and last frame, so this branch decides it either way
    // in that single frame.
    if (!row.sometime) {
        if (!holds) {
            Decide(index, false, facts.frame, fmt::format("at {} {}", Moment(facts.frame), saw));
        } else if (last) {
            Decide(index, true, facts.frame, {});
        }
        return;
    }
    if (holds) {
        Decide(index, true, facts.frame, {});
    } else if (last) {
        std::string range;
        // Without any reading, lowest and highest are still their initial zeros and would state a
        // range that was never seen.
        if (row.kind == Expectation::Kind::kValue && state.any_reading) {
            range = fmt::format("it stayed between {} and {} in the interval; ", FormatWatched(state.lowest),
                                FormatWatched(state.highest));
        }
        Decide(index, false, facts.frame, fmt::format("never in the interval: {}at its end, {} {}", range, Moment(facts.frame), saw));
    }
}

// Const for the check, yet it writes the value range into the state it is given. Passing null for
// saw skips the wording and leaves the answer the same.
bool ExpectationCheck::StateHolds(RowState& state, const FrameFacts& facts, std::string* saw) const {
    const Expectation& row = *state.row;
    switch (row.kind) {
        case Expectation::Kind::kValue: {
            const double value = facts.value(row.value);
            // Turned away before the range is updated: a NaN as first reading would stay in both
            // bounds, because every comparison with it is false.
            if (std::isnan(value)) {
                if (saw != nullptr) *saw = "it had no value";
                return false;
            }
            // The first reading seeds both bounds. Starting from the initial 0 instead, readings
            // of 40 and 60 would be reported as between 0 and 60.
            state.lowest = state.any_reading ? std::min(state.lowest, value) : value;
            state.highest = state.any_reading ? std::max(state.highest, value) : value;
            state.any_reading = true;
            if (saw != nullptr) *saw = fmt::format("it was {}", FormatWatched(value));
            // The tolerance is included in the match, and with a tolerance of 0 the reading must
            // equal the number exactly.
            if (row.equals) return std::fabs(value - *row.equals) <= row.tolerance;
            return (!row.minimum || value >= *row.minimum) && (!row.maximum || value <= *row.maximum);
        }
        case Expectation::Kind::kElement: {
            const ElementView* view = facts.element(row.gauge, row.element);
            // An element the module does not have fails the row even when the row asks for it to
            // be hidden.
            if (view == nullptr) {
                if (saw != nullptr) *saw = fmt::format("the module has no element {} of {}", row.element, row.gauge);
                return false;
            }
            if (saw != nullptr) *saw = "it was " + DescribeShown(*view);
            if (!row.shown) return !view->drawn;
            if (!view->drawn) return false;
            // The kind is tested as well as the number, so a picture row is not met by an element
            // that is no icon.
            if (row.picture) return view->kind == kElementIcon && view->picture == *row.picture;
            if (row.text) return view->kind == kElementString && TrimmedText(view->text) == TrimmedText(*row.text);
            return true;
        }
        case Expectation::Kind::kMessage: {
            std::vector<std::string> on;
            bool showing = false;
            for (int index : message_elements_) {
                const ElementView* view = index == 0 ? nullptr : facts.element(kEicas, index);
                if (view == nullptr || !view->drawn) continue;
                const std::string_view text = TrimmedView(view->text);
                // A line drawn with nothing but blanks counts as showing no message.
                if (text.empty()) continue;
                // Only the EICAS text is trimmed, so the row's message must itself carry no blanks
                // at its ends. All lines are still read after a match, to list what else was on.
                showing = showing || text == row.message;
                if (saw != nullptr) on.emplace_back(text);
            }
            if (saw != nullptr) *saw = on.empty() ? "the EICAS showed no message" : "the EICAS showed " + Listed(on);
            // One comparison serves both senses: a message expected off holds when no line shows
            // it, also when the EICAS shows nothing at all.
            return showing == row.happens;
        }
        // CheckRow settles these two kinds before it asks for a state; the cases only complete the
        // switch.
        case Expectation::Kind::kSound:
        case Expectation::Kind::kEvent: break;
    }
    return false;
}

void ExpectationCheck::CheckAlerts(size_t index, const FrameFacts& facts) {
    // Checked to the end even once it failed, so that the account names every unexpected message.
    RowState& state = states_[index];
    for (size_t line = 0; line < message_elements_.size(); ++line) {
        // Memo lines and lines whose element the catalogue lacks are passed over.
        if (!alert_lines_[line] || message_elements_[line] == 0) continue;
        const ElementView* view = facts.element(kEicas, message_elements_[line]);
        if (view == nullptr || !view->drawn) continue;
        const std::string_view text = TrimmedView(view->text);
        if (text.empty() || std::find(allowed_alerts_.begin(), allowed_alerts_.end(), text) != allowed_alerts_.end()) continue;
        // Each unexpected message is told once, with the frame it first appeared in, however long
        // it stays or how often it returns.
        if (std::find(state.unexpected.begin(), state.unexpected.end(), text) != state.unexpected.end()) continue;
        state.unexpected.emplace_back(text);
        const std::string seen = fmt::format("\"{}\" from {}", text, Moment(facts.frame));
        // Only the first unexpected message makes the decision and enters failed_now_. Later ones,
        // even in the same frame, extend saw, so Check does not report the failure again.
        if (!outcomes_[index].decided) {
            Decide(index, false, facts.frame, "the EICAS showed " + seen);
        } else {
            outcomes_[index].saw += ", then " + seen;
        }
    }
    if (facts.frame == state.last_frame && !outcomes_[index].decided) Decide(index, true, facts.frame, {});
}

// The one place where a verdict is written. A failure's index also joins failed_now_, which Check
// empties at the start of each frame and returns at its end.
void ExpectationCheck::Decide(size_t index, bool met, uint64_t frame, std::string saw) {
    ExpectationOutcome& outcome = outcomes_[index];
    outcome.decided = true;
    outcome.met = met;
    outcome.frame = frame;
    outcome.saw = std::move(saw);
    if (!met) failed_now_.push_back(index);
}

// Undecided outcomes count neither as met nor as failed, so the two counts can add up to less than
// the number of outcomes while the run is going or if it stops early.
size_t ExpectationCheck::Met() const {
    return static_cast<size_t>(std::count_if(outcomes_.begin(), outcomes_.end(), [](const auto& o) { return o.decided && o.met; }));
}

size_t ExpectationCheck::Failed() const {
    return static_cast<size_t>(std::count_if(outcomes_.begin(), outcomes_.end(), [](const auto& o) { return o.decided && !o.met; }));
}

std::string ExpectationCheck::Summary() const {
    // The singular is used for exactly one: "1 expectation met", but "0 expectations met".
    return fmt::format("{} expectation{} met, {} failed", Met(), Met() == 1 ? "" : "s", Failed());
}

}  // namespace torvik_host
