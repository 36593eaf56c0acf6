/*
 * Collects what happens in a run as timestamped entries and renders them as text, with helpers
 * that word events, effects and sounds. PanelObserver supplies panel, picture and text entries: it
 * keeps the words and element views of its previous call and adds an entry per difference. It has
 * to be called in frame order with the gauges in an unchanging order, because it compares by
 * position.
 */
#include "host/timeline.h"

#include <cmath>
#include <fmt/format.h>

#include "host/panel_words.h"
#include "state/panel_state.h"

namespace torvik_host {

void Timeline::Add(uint64_t frame, std::string category, std::string text) {
    entries_.push_back({frame, FrameTime(frame), std::move(category), std::move(text)});
}

std::vector<TimelineEntry> Timeline::OfCategory(const std::string& category) const {
    std::vector<TimelineEntry> found;
    for (const TimelineEntry& entry : entries_) {
        if (entry.category == category) found.push_back(entry);
    }
    return found;
}

std::string Timeline::Render() const {
    std::string out;
    for (const TimelineEntry& entry : entries_) {
        out += fmt::format("{:9.3f} s  f{:<6} {:<8} {}\n", entry.time_s, entry.frame, entry.category, entry.text);
    }
    return out;
}

std::string FormatNumber(double value) {
    // Whole numbers below 1e15 print without a decimal point or exponent, so 250.0 gives "250";
    // 0.5, infinities and NaN take the general format below.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15) return fmt::format("{:.0f}", value);
    return fmt::format("{}", value);
}

std::string DescribeElement(const std::string& gauge, const ElementView& element) {
    if (element.kind == kElementString) return fmt::format("{} #{} (string)", gauge, element.index);
    return fmt::format("{} #{} ({} {})", gauge, element.index, ElementKindName(element.kind), element.bitmap);
}

std::string DescribeEvent(const SentEvent& event) {
    const EventRule* rule = FindEventRule(event.event);
    const std::string origin = event.origin == EventOrigin::kMouseArea ? "host, for a click on a mouse area" : "module";
    // The value is shown as signed, so 0xffffffff reads as -1.
    return fmt::format("{:#x} value {} from the {}{}", event.event, static_cast<int32_t>(event.value), origin,
                       rule != nullptr ? fmt::format(": {}", rule->name) : std::string());
}

// The id, the origin and the rule name come from the first event, so the caller has to pass events
// that agree in these; the values alone are listed one by one.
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
    if (effect.rule == nullptr) return fmt::format("{:#x}: not modelled, nothing changes", effect.event.event);
    // An effect that changes nothing is still reported, as "stays", which tells a target that
    // already had the value from an event that is not modelled.
    if (effect.before == effect.after) {
        return fmt::format("{} stays {} ({})", effect.target, FormatNumber(effect.after), effect.rule->name);
    }
    return fmt::format("{} {} -> {} ({})", effect.target, FormatNumber(effect.before), FormatNumber(effect.after),
                       effect.rule->name);
}

std::string DescribeSound(const SoundPlay& play, const PanelState* panel) {
    return fmt::format("{} at volume {}{}{}", play.file, play.volume, play.looping ? ", looping" : "",
                       panel != nullptr ? fmt::format(", radio altitude {:.1f} ft", panel->radio_altitude) : std::string());
}

namespace {
// Other kinds give an empty text, which Observe takes as the sign to leave out the "showing" part.
std::string Showing(const ElementView& element) {
    if (element.kind == kElementString) return fmt::format("\"{}\"", element.text);
    if (element.kind == kElementIcon) return fmt::format("picture {}", element.picture);
    return {};
}
}  // namespace

void PanelObserver::Observe(uint64_t frame, const Simulator& simulator, const FrameRunner& runner, Timeline& timeline) {
    const auto words = WatchedPanelWords();
    const PanelState* state = simulator.PanelStateView();
    std::vector<double> now;
    if (state != nullptr) {
        for (const PanelWord& word : words) now.push_back(word.read(*state));
    }

    const auto& views = runner.Views();
    // The first call has nothing to compare with, so it writes starting values and drawn counts.
    // started_ is set even without a panel state; words that become visible later get no start
    // line, and their first values are just stored.
    if (!started_) {
        started_ = true;
        if (state != nullptr) {
            std::string list;
            for (size_t i = 0; i < words.size(); ++i) {
                list += fmt::format("{}{} {}", i == 0 ? "" : ", ", words[i].name, FormatNumber(now[i]));
            }
            timeline.Add(frame, "panel", "at start: " + list);
        }
        for (const GaugeFrameView& gauge : views) {
            timeline.Add(frame, "picture",
                         fmt::format("{}: {} of {} elements drawn", gauge.name, gauge.drawn, gauge.elements.size()));
        }
    } else {
        for (size_t i = 0; i < now.size() && i < words_.size(); ++i) {
            // NaN is unequal to itself, so without the second test a word that stays NaN would be
            // reported at each call.
            if (now[i] == words_[i] || (std::isnan(now[i]) && std::isnan(words_[i]))) continue;
            timeline.Add(frame, "panel",
                         fmt::format("{} {} -> {}", words[i].name, FormatNumber(words_[i]), FormatNumber(now[i])));
        }
        for (size_t g = 0; g < views.size() && g < elements_.size(); ++g) {
            for (size_t e = 0; e < views[g].elements.size(); ++e) {
                // The index runs over the new view, so a gauge has to keep its number of elements
                // between calls.
                const ElementView& was = elements_[g][e];
                const ElementView& is = views[g].elements[e];
                const std::string name = DescribeElement(views[g].name, is);
                // Appearing or disappearing takes precedence over a change of content, so an
                // element yields at most one entry per call. Changes while hidden go unreported
                // until the element appears with its current content.
                if (was.drawn != is.drawn) {
                    const std::string showing = is.drawn ? Showing(is) : std::string();
                    timeline.Add(frame, is.kind == kElementString ? "text" : "picture",
                                 fmt::format("{} {}{}", name, is.drawn ? "appears" : "disappears",
                                             showing.empty() ? "" : ", showing " + showing));
                } else if (is.drawn && is.kind == kElementIcon && was.picture != is.picture) {
                    timeline.Add(frame, "picture", fmt::format("{} shows picture {}", name, is.picture));
                } else if (is.drawn && is.kind == kElementString && was.text != is.text) {
                    timeline.Add(frame, "text", fmt::format("{} \"{}\" -> \"{}\"", name, was.text, is.text));
                }
            }
        }
    }
    // The new state replaces the old even when nothing was reported, so the next call compares
    // with this frame. The move empties now, so it has to follow the last use.
    words_ = std::move(now);
    elements_.clear();
    for (const GaugeFrameView& gauge : views) elements_.push_back(gauge.elements);
}

}  // namespace torvik_host
