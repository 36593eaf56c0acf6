/*
 * Collects what happens in a run as timed entries and turns them into a text timeline.
 * PanelObserver compares each frame with the last and adds entries for changed words, pictures and
 * texts, while the Describe functions word elements, areas, events, effects and sounds.
 * FillWatched attaches the watched values to the entries of a finished frame, and Render folds
 * repeats, applies the filter and lays out the columns. The entries sit in one vector, and both
 * FillWatched and the folding rely on their being added in ascending frame order.
 */
#include "host/report/timeline.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "host/catalogue/catalogue.h"
#include "host/simulator/panel_words.h"
#include "state/panel_state.h"

namespace torvik_host {

// Appends without looking for an existing key, so the order of the calls is the order of the
// fields. Returning the entry lets calls be chained onto what Add gave back.
TimelineEntry& TimelineEntry::With(std::string key, EntryValue value) {
    values.push_back({std::move(key), std::move(value)});
    return *this;
}

TimelineEntry& TimelineEntry::About(const std::string& gauge_name, const ElementView& shown) {
    gauge = gauge_name;
    element = shown.index;
    name = std::string(shown.name);
    return *this;
}

TimelineEntry& TimelineEntry::AboutArea(const std::string& gauge_name, int area_index) {
    gauge = gauge_name;
    area = area_index;
    name = std::string(AreaName(gauge_name, area_index));
    return *this;
}

// The reference points into the vector, whose next growth may move every entry; details must be
// filled in before anything else is added.
TimelineEntry& Timeline::Add(uint64_t frame, std::string category, std::string text) {
    TimelineEntry entry;
    entry.frame = frame;
    entry.time_s = FrameTime(frame);
    entry.category = std::move(category);
    entry.text = std::move(text);
    entries_.push_back(std::move(entry));
    return entries_.back();
}

// filled_ marks the first entry still without values and only moves forward, so each entry is
// filled once. With entries at frames 3, 3 and 4, a call for frame 3 fills two and stops; the call
// for frame 4 fills the third.
void Timeline::FillWatched(uint64_t frame, const std::vector<double>& values) {
    for (; filled_ < entries_.size() && entries_[filled_].frame <= frame; ++filled_) entries_[filled_].watched = values;
}

namespace {
// The names a filter's kinds are compared with, so every name KindsOf returns has to be spelled as
// it is here.
constexpr std::string_view kKinds[] = {"lighting", "modes", "pictures", "texts",
                                       "events",   "sounds", "windows", "scenario"};

// The panel words of the lighting and the alert gate; every other word the timeline follows is a mode.
bool IsLightingWord(std::string_view word) {
    return word == "time_of_day" || word == "backlight_on" || word == "night_artwork" || word == "alerts_enabled";
}

std::string_view RepeatNoun(const TimelineEntry& entry) {
    if (entry.category == "sound") return "requests";
    if (entry.category == "event") return "sends";
    return "changes";
}
}  // namespace

std::span<const std::string_view> TimelineKinds() { return kKinds; }

// The views returned point at string literals, not into the entry, so they stay valid after it is
// gone.
std::vector<std::string_view> KindsOf(const TimelineEntry& entry) {
    const std::string_view category = entry.category;
    if (category == "panel") {
        // A changed word carries a "word" field that settles its kind. The entry written at the
        // start has one field per word and no "word" field, so it falls through and counts as both
        // kinds.
        for (const EntryField& field : entry.values) {
            if (field.key != "word") continue;
            const std::string* word = std::get_if<std::string>(&field.value);
            return {word != nullptr && IsLightingWord(*word) ? "lighting" : "modes"};
        }
        return {"lighting", "modes"};  // the words at the start, or why there are none
    }
    if (category == "picture") return {"pictures"};
    if (category == "text") return {"texts"};
    if (category == "event" || category == "sim") return {"events"};
    if (category == "sound") return {"sounds"};
    if (category == "window") return {"windows"};
    if (category == "scenario" || category == "click" || category == "module" || category == "expr")
        return {"scenario"};
    return {};
}

bool Shows(const TimelineFilter& filter, const TimelineEntry& entry) {
    const std::vector<std::string_view> kinds = KindsOf(entry);
    // A line of no kind (a fault, a failed expectation) is shown whatever is chosen.
    if (kinds.empty()) return true;
    // An entry about no gauge, such as a panel word, has an empty name here and so is left out as
    // soon as one gauge is chosen.
    if (!filter.gauge.empty() && entry.gauge != filter.gauge) return false;
    if (filter.kinds.empty()) return true;
    for (std::string_view kind : kinds) {
        if (std::find(filter.kinds.begin(), filter.kinds.end(), kind) != filter.kinds.end()) return true;
    }
    return false;
}

// Works in two passes over the entries: the first finds the runs, the second writes a line for
// each entry that is neither folded away nor filtered out. Nothing stored is changed, so the same
// timeline can be rendered again with another filter.
std::string Timeline::Render(const TimelineFilter& filter) const {
    // Runs first: each entry that repeats the one before it in its run is left out, and the run's first
    // entry learns where the run ended.
    constexpr size_t kNone = static_cast<size_t>(-1);
    // These arrays run parallel to entries_, and a run's totals are kept at the index of its first
    // entry. An entry outside any run keeps kNone, which is not read because its length stays 1.
    std::vector<size_t> run_last(entries_.size(), kNone);
    std::vector<size_t> run_length(entries_.size(), 1), run_still_playing(entries_.size(), 0);
    std::vector<bool> repeats(entries_.size(), false);
    // Open runs are looked up by request, not by position, so two elements that change in turn
    // each fold into a line of their own. The keys view the entries' own strings, which do not
    // move while rendering.
    std::map<std::string_view, size_t> run_of;  // the first entry of the open run of each request
    for (size_t i = 0; i < entries_.size(); ++i) {
        const TimelineEntry& entry = entries_[i];
        if (entry.repeat.empty() || filter.every_line) continue;
        const auto open = run_of.find(entry.repeat);
        if (open != run_of.end()) {
            const size_t first = open->second;
            const uint64_t last_frame = entries_[run_last[first]].frame;
            // The gap is measured from the run's latest entry, not its first: changes at frames
            // 10, 12 and 16 are one run, while one at 21 is 5 frames on and opens another. A
            // second entry in the same frame also opens a new run, and testing for a later frame
            // first keeps the unsigned subtraction from wrapping.
            if (entry.frame > last_frame && entry.frame - last_frame <= kRepeatFrames) {
                repeats[i] = true;
                run_last[first] = i;
                ++run_length[first];
                run_still_playing[first] += entry.still_playing ? 1 : 0;
                continue;
            }
        }
        // Replaces the request's earlier run, if there was one; that run keeps its totals under
        // its own first entry.
        run_of[entry.repeat] = i;
        run_last[i] = i;
        run_still_playing[i] = entry.still_playing ? 1 : 0;
    }

    std::string out;
    // Each watched value gets a right-aligned column at least as wide as its name.
    std::vector<size_t> widths;
    if (!watch_columns_.empty()) {
        // These widths mirror the rows below: 9 digits plus " s" make 11, and "f" plus 6 make 7. A
        // change to one format needs the same change in the other.
        out += fmt::format("{:>11}  {:<7}", "time", "frame");
        for (const std::string& label : watch_columns_) {
            widths.push_back(std::max<size_t>(label.size(), 9));
            out += fmt::format(" {:>{}}", label, widths.back());
        }
        out += fmt::format("  {:<8} {}\n", "category", "what");
    }
    for (size_t i = 0; i < entries_.size(); ++i) {
        const TimelineEntry& entry = entries_[i];
        if (repeats[i] || !Shows(filter, entry)) continue;
        out += fmt::format("{:9.3f} s  f{:<6}", entry.time_s, entry.frame);
        // An entry that was given no watched values gets blank cells, which keeps its category and
        // text in line with the other rows.
        for (size_t c = 0; c < widths.size(); ++c) {
            out += fmt::format(" {:>{}}", c < entry.watched.size() ? FormatWatched(entry.watched[c]) : "", widths[c]);
        }
        out += fmt::format("{}{:<8} {}", widths.empty() ? " " : "  ", entry.category, entry.text);
        // The line opens with the first entry's text and closes with how the last one ended. For
        // picture changes at frames 10, 12 and 16 it adds "3 changes over 7 frames", counting both
        // end frames (16 - 10 + 1).
        if (run_length[i] > 1) {
            const TimelineEntry& last = entries_[run_last[i]];
            out += fmt::format(" ... {} ({} {} over {} frames, until {:.3f} s f{}", last.repeat_end, run_length[i],
                               RepeatNoun(entry), last.frame - entry.frame + 1, last.time_s, last.frame);
            if (run_still_playing[i] != 0) out += fmt::format("; {} while it still played", run_still_playing[i]);
            // The bracket is closed separately because the note on sounds still playing belongs
            // inside it.
            out += ')';
        }
        out += '\n';
    }
    return out;
}

std::string FormatWatched(double value) {
    if (std::isnan(value)) return "-";
    // Infinities and values of 1e9 and more are cut to six significant digits, so they do not
    // burst the column.
    if (!std::isfinite(value) || std::fabs(value) >= 1e9) return fmt::format("{:.6g}", value);
    // Three decimals, the zeros that end them dropped: 2519, 134.812, 0.785; a trace of a value is 0.
    std::string text = fmt::format("{:.3f}", value);
    // The decimal point stops the erasing, so zeros before it survive: "100.000" becomes "100."
    // and then "100". A small negative such as -0.0001 passes through "-0.000" to "-0", which the
    // last line turns into "0".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
}

// Whole numbers below 1e15 are written out in full, without an exponent; fractions, larger values,
// infinities and NaN take the library's shortest exact form.
std::string FormatNumber(double value) {
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15) return fmt::format("{:.0f}", value);
    return fmt::format("{}", value);
}

std::string DescribeElement(const std::string& gauge, const ElementView& element) {
    // Put together piece by piece rather than formatted: a long run describes an element at every
    // change it shows.
    std::string text;
    // Room for the name parts plus 40 characters for the index, punctuation, kind and bitmap
    // number. It is a size hint, not a limit.
    text.reserve(gauge.size() + element.name.size() + 40);
    text += gauge;
    text += " #";
    text += std::to_string(element.index);
    if (!element.name.empty()) {
        text += " \"";
        text += element.name;
        text += '"';
    }
    // A string element has no bitmap number to show, so its description ends here.
    if (element.kind == kElementString) {
        text += " (string)";
        return text;
    }
    text += " (";
    text += ElementKindName(element.kind);
    text += ' ';
    text += std::to_string(element.bitmap);
    text += ')';
    return text;
}

std::string DescribeArea(const std::string& gauge, int area) {
    const std::string_view name = AreaName(gauge, area);
    return name.empty() ? fmt::format("area {}", area) : fmt::format("area {} \"{}\"", area, name);
}

// The value is shown as signed 32 bits, so 0xffffffff reads as -1. An event without a rule is
// described without the name at the end.
std::string DescribeEvent(const SentEvent& event) {
    const EventRule* rule = FindEventRule(event.event);
    const std::string origin = event.origin == EventOrigin::kMouseArea ? "host, for a click on a mouse area" : "module";
    return fmt::format("{:#x} value {} from the {}{}", event.event, static_cast<int32_t>(event.value), origin,
                       rule != nullptr ? fmt::format(": {}", rule->name) : std::string());
}

// The event number, origin and rule are taken from the first send alone, so the caller must pass
// sends of one event from one origin. An empty list gives an empty text, as there is no first send
// to read.
std::string DescribeEventRun(const std::vector<SentEvent>& events) {
    if (events.empty()) return {};
    const SentEvent& first = events.front();
    const EventRule* rule = FindEventRule(first.event);
    std::string values;
    for (const SentEvent& event : events) values += fmt::format("{}{}", values.empty() ? "" : ", ", static_cast<int32_t>(event.value));
    return fmt::format("{:#x} values {} ({} events) from the {}{}", first.event, values, events.size(),
                       first.origin == EventOrigin::kMouseArea ? "host, for clicks on a mouse area" : "module",
                       rule != nullptr ? fmt::format(": {}", rule->name) : std::string());
}

std::string DescribeEffect(const AppliedEffect& effect) {
    // Has to come first: the wordings below read the rule's name through this pointer.
    if (effect.rule == nullptr) return fmt::format("{:#x}: not modelled, nothing changes", effect.event.event);
    if (effect.before == effect.after) {
        return fmt::format("{} stays {} ({})", effect.target, FormatNumber(effect.after), effect.rule->name);
    }
    return fmt::format("{} {} -> {} ({})", effect.target, FormatNumber(effect.before), FormatNumber(effect.after),
                       effect.rule->name);
}

std::string DescribeSound(const SoundPlay& play, const PanelState* panel) {
    return fmt::format("{} at volume {}{}{}{}", play.file, play.volume, play.looping ? ", looping" : "",
                       panel != nullptr ? fmt::format(", radio altitude {:.1f} ft", panel->radio_altitude) : std::string(),
                       play.still_playing ? ", while it still plays" : "");
}

namespace {
// Gives an empty text for a kind that is neither string nor icon, and the caller then leaves out
// the ", showing" part.
std::string Showing(const ElementView& element) {
    if (element.kind == kElementString) return fmt::format("\"{}\"", element.text);
    if (element.kind == kElementIcon) return fmt::format("picture {}", element.picture);
    return {};
}
}  // namespace

// Expects one call per frame. Changes are reported against what the previous call stored, and only
// afterwards is the stored state replaced.
void PanelObserver::Observe(uint64_t frame, const Simulator& simulator, const FrameRunner& runner, Timeline& timeline) {
    const auto words = WatchedPanelWords();
    const PanelState* state = simulator.PanelStateView();
    // now_ and words_ swap buffers every frame, which spares an allocation. Without a panel state
    // now_ stays empty.
    now_.clear();
    if (state != nullptr) {
        for (const PanelWord& word : words) now_.push_back(word.read(*state));
    }

    const auto& views = runner.Views();
    // The first call has nothing to compare with, so it writes one entry with all the words, if
    // there is a panel state, and one per gauge with its count of drawn elements.
    if (!started_) {
        started_ = true;
        if (state != nullptr) {
            std::string list;
            for (size_t i = 0; i < words.size(); ++i) {
                list += fmt::format("{}{} {}", i == 0 ? "" : ", ", words[i].name, FormatNumber(now_[i]));
            }
            TimelineEntry& entry = timeline.Add(frame, "panel", "at start: " + list);
            for (size_t i = 0; i < words.size(); ++i) entry.With(words[i].name, now_[i]);
        }
        for (const GaugeFrameView& gauge : views) {
            TimelineEntry& entry = timeline.Add(
                frame, "picture",
                fmt::format("{}: {} of {} elements drawn", gauge.name, gauge.drawn, gauge.elements.size()));
            entry.gauge = gauge.name;
            entry.With("drawn", static_cast<double>(gauge.drawn))
                .With("elements", static_cast<double>(gauge.elements.size()));
        }
    } else {
        ObserveWords(frame, state, timeline);
        ObserveElements(frame, runner, timeline);
    }
    // Must follow ObserveWords, which still needs the last frame's values in words_.
    words_.swap(now_);
    // The first frame, or a panel whose shape changed: start comparing from what it shows now.
    bool same_shape = seen_.size() == views.size();
    for (size_t g = 0; same_shape && g < views.size(); ++g) same_shape = seen_[g].size() == views[g].elements.size();
    if (same_shape) return;
    seen_.assign(views.size(), {});
    for (size_t g = 0; g < views.size(); ++g) {
        for (const ElementView& element : views[g].elements) seen_[g].push_back({element.drawn, element.picture, element.text});
    }
}

void PanelObserver::ObserveWords(uint64_t frame, const PanelState* state, Timeline& timeline) {
    if (state == nullptr) return;
    const auto words = WatchedPanelWords();
    // words_ is empty after a frame without a panel state, so the first frame that has one again
    // reports nothing and becomes the new basis for comparison.
    for (size_t i = 0; i < now_.size() && i < words_.size(); ++i) {
        // NaN differs from itself, so without the second test a word that stays NaN would be
        // reported in every frame.
        if (now_[i] == words_[i] || (std::isnan(now_[i]) && std::isnan(words_[i]))) continue;
        // When only one of the two values has a name, the other is shown as "?"; when neither has,
        // the bracket is left out.
        const std::string_view from = ValueNameOf(words[i].name, words_[i]), to = ValueNameOf(words[i].name, now_[i]);
        const std::string meaning =
            from.empty() && to.empty() ? std::string()
                                       : fmt::format(" ({} -> {})", from.empty() ? "?" : from, to.empty() ? "?" : to);
        TimelineEntry& entry = timeline.Add(
            frame, "panel",
            fmt::format("{} {} -> {}{}", words[i].name, FormatNumber(words_[i]), FormatNumber(now_[i]), meaning));
        // KindsOf reads the "word" field to tell lighting from modes; without it the change would
        // count as both.
        entry.With("word", std::string(words[i].name)).With("from", words_[i]).With("to", now_[i]);
        if (!from.empty()) entry.With("from_name", std::string(from));
        if (!to.empty()) entry.With("to_name", std::string(to));
    }
}

// A full panel has hundreds of elements and, in a frame, a handful that change: each is compared
// with what it showed in the last frame, and only one that changed is named and described.
void PanelObserver::ObserveElements(uint64_t frame, const FrameRunner& runner, Timeline& timeline) {
    const auto& views = runner.Views();
    for (size_t g = 0; g < views.size() && g < seen_.size(); ++g) {
        const ElementView* const elements = views[g].elements.data();
        ElementShown* const seen = seen_[g].data();
        // Observe renews seen_ only after this has run, so in a frame where the shape changed the
        // two lists can differ in length; the smaller one bounds the bare pointers.
        const size_t count = std::min(views[g].elements.size(), seen_[g].size());
        for (size_t e = 0; e < count; ++e) {
            ElementShown& was = seen[e];
            const ElementView& is = elements[e];
            // A hidden element's picture and text still move on, so that it appears showing what it shows then.
            const bool drawn_changed = was.drawn != is.drawn;
            const bool picture_changed = is.kind == kElementIcon && was.picture != is.picture;
            const bool text_changed = is.kind == kElementString && was.text != is.text;
            // An element hidden at picture 3 that moves to 5 is recorded without an entry. When it
            // appears later, one entry says it shows picture 5, and no change from 3 is reported.
            if (!drawn_changed && !(is.drawn && (picture_changed || text_changed))) {
                was.picture = is.picture;
                // Copying the text only when it differs avoids a string assignment for each
                // unchanged element in every frame.
                if (text_changed) was.text = is.text;
                continue;
            }
            // Has to run before the lines below overwrite was, because it reads the old picture
            // and text from there.
            ReportElementChange(frame, views[g].name, was, is, timeline);
            was.drawn = is.drawn;
            was.picture = is.picture;
            if (text_changed) was.text = is.text;
        }
    }
}

// Writes at most one entry per element and frame. Appearing or disappearing comes first, so an
// element that appears with a new picture gets a single line naming that picture. The conditions
// are tested again here, so a caller may pass an unchanged element.
void ReportElementChange(uint64_t frame, const std::string& gauge, const ElementShown& was, const ElementView& is,
                         Timeline& timeline) {
    const bool drawn_changed = was.drawn != is.drawn;
    const bool picture_changed = is.drawn && is.kind == kElementIcon && was.picture != is.picture;
    const bool text_changed = is.drawn && is.kind == kElementString && was.text != is.text;
    if (!drawn_changed && !picture_changed && !text_changed) return;
    const std::string name = DescribeElement(gauge, is);
    if (drawn_changed) {
        const std::string showing = is.drawn ? Showing(is) : std::string();
        // Elements that are not strings, whatever their kind, are filed under "picture". No repeat
        // is set, so each appearance and disappearance keeps its own line.
        TimelineEntry& entry = timeline.Add(frame, is.kind == kElementString ? "text" : "picture",
                                            fmt::format("{} {}{}", name, is.drawn ? "appears" : "disappears",
                                                        showing.empty() ? "" : ", showing " + showing));
        entry.About(gauge, is).With("change", std::string(is.drawn ? "appears" : "disappears"));
        if (is.drawn && is.kind == kElementIcon) entry.With("picture", static_cast<double>(is.picture));
        if (is.drawn && is.kind == kElementString) entry.With("text", is.text);
    } else if (picture_changed) {
        TimelineEntry& entry = timeline.Add(frame, "picture", fmt::format("{} shows picture {}", name, is.picture))
                                   .About(gauge, is)
                                   .With("change", std::string("picture"))
                                   .With("from", static_cast<double>(was.picture))
                                   .With("picture", static_cast<double>(is.picture));
        // The key names the element but not the picture, so a run of different pictures on one
        // element folds into one line; repeat_end supplies the picture that line ends with.
        entry.repeat = fmt::format("picture {} #{}", gauge, is.index);
        entry.repeat_end = fmt::format("picture {}", is.picture);
    } else {
        TimelineEntry& entry = timeline.Add(frame, "text", fmt::format("{} \"{}\" -> \"{}\"", name, was.text, is.text))
                                   .About(gauge, is)
                                   .With("change", std::string("text"))
                                   .With("from", was.text)
                                   .With("text", is.text);
        // The "text" prefix keeps these runs apart from picture runs of an element with the same
        // gauge and number.
        entry.repeat = fmt::format("text {} #{}", gauge, is.index);
        entry.repeat_end = fmt::format("\"{}\"", is.text);
    }
}

}  // namespace torvik_host
