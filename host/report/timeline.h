// The readable account of a run: what changed on the panel (panel words, pictures, texts), events
// sent, what the simulator did with them, sounds played, windows toggled, in simulated time.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/aircraft/aircraft_model.h"
#include "host/simulator/audio_device.h"
#include "host/simulator/frame_runner.h"
#include "host/simulator/simulator.h"

namespace torvik_host {

// One value an entry carries for tools: a number, a text or a list of numbers.
using EntryValue = std::variant<double, std::string, std::vector<double>>;
struct EntryField {
    std::string key;
    EntryValue value;
};

struct TimelineEntry {
    uint64_t frame = 0;
    double time_s = 0;
    std::string category;  // "panel", "picture", "text", "event", "sim", "sound", "click", ...
    std::string text;
    // What the entry is about: a gauge, one of its elements or child areas (1-based; 0 = none) and that
    // element's or area's name in the catalogue (empty while it has none).
    std::string gauge;
    int element = 0;
    int area = 0;
    std::string name;
    // The entry's values by name, in the order the text gives them ("from", "to", "event", ...).
    std::vector<EntryField> values;
    // The scenario's watched values at the end of the entry's frame, one per column.
    std::vector<double> watched;
    // What was asked of what (one element's text changing, one sound's play request): entries with the
    // same `repeat` that follow each other within kRepeatFrames read as one line in the text view, which
    // ends with how the last of them ended (`repeat_end`). Empty: the entry always has a line of its own.
    std::string repeat;
    std::string repeat_end;
    bool still_playing = false;  // a play request for a sound that is still playing: it starts nothing

    TimelineEntry& With(std::string key, EntryValue value);
    TimelineEntry& About(const std::string& gauge_name, const ElementView& shown);
    TimelineEntry& AboutArea(const std::string& gauge_name, int area_index);
};

// The most frames between two entries of one run that the text view shows as one line: a radio altitude
// falling a foot a frame changes its text in most frames, not all.
inline constexpr uint64_t kRepeatFrames = 4;

// What the text view shows (`--only`, `--gauge`); the JSON lines always hold every entry.
struct TimelineFilter {
    std::vector<std::string> kinds;  // of TimelineKinds(); empty: every kind
    std::string gauge;               // empty: every gauge
    bool every_line = false;         // a line for each entry, runs of a request too (--every-line)
};
// "lighting", "modes", "pictures", "texts", "events", "sounds", "windows", "scenario".
std::span<const std::string_view> TimelineKinds();
// The kinds an entry is of; none for a line every view shows (a fault, a failed expectation).
std::vector<std::string_view> KindsOf(const TimelineEntry& entry);
// Whether the filter shows the entry.
bool Shows(const TimelineFilter& filter, const TimelineEntry& entry);

class Timeline {
public:
    // The entry added, for its details; valid until the next Add.
    TimelineEntry& Add(uint64_t frame, std::string category, std::string text);
    const std::vector<TimelineEntry>& Entries() const { return entries_; }

    // The names of the watched values, one column each; set before the run.
    void SetWatchColumns(std::vector<std::string> labels) { watch_columns_ = std::move(labels); }
    const std::vector<std::string>& WatchColumns() const { return watch_columns_; }
    // Gives the frame's entries that have none yet the watched values at the end of that frame.
    void FillWatched(uint64_t frame, const std::vector<double>& values);

    // The text timeline; with watched values, a first line names their columns. Runs of one request
    // (`repeat`) are one line each; the filter leaves out what it does not show.
    std::string Render(const TimelineFilter& filter = {}) const;

private:
    std::vector<TimelineEntry> entries_;
    std::vector<std::string> watch_columns_;
    size_t filled_ = 0;
};

// What an element showed when the timeline last looked at it.
struct ElementShown {
    bool drawn = false;
    int picture = 0;
    std::string text;
};
// Writes what changed of one element from `was` to `is`: that it appears or disappears, or, drawn, its
// new picture or text. Nothing when what it shows is the same.
void ReportElementChange(uint64_t frame, const std::string& gauge, const ElementShown& was, const ElementView& is,
                         Timeline& timeline);

// Notices, frame by frame, what changed on the panel and writes it into the timeline.
class PanelObserver {
public:
    // The first call describes the panel as it stands; later calls only what changed.
    void Observe(uint64_t frame, const Simulator& simulator, const FrameRunner& runner, Timeline& timeline);

private:
    void ObserveWords(uint64_t frame, const PanelState* state, Timeline& timeline);
    void ObserveElements(uint64_t frame, const FrameRunner& runner, Timeline& timeline);

    bool started_ = false;
    std::vector<double> words_;
    std::vector<double> now_;
    std::vector<std::vector<ElementShown>> seen_;
};

// How numbers are shown: whole numbers without decimals, others as short as they read exactly.
std::string FormatNumber(double value);
// "AP #17 \"AP LNAV light\" (icon 5696)"; without a name in the catalogue "AP #17 (icon 5696)".
std::string DescribeElement(const std::string& gauge, const ElementView& element);
// "area 5 \"AP HDG SEL (heading knob push)\""; without a name "area 5".
std::string DescribeArea(const std::string& gauge, int area);
// A watched value as the text timeline shows it: at most three decimals ("-" when nothing gives it).
std::string FormatWatched(double value);
std::string DescribeEvent(const SentEvent& event);
// Several sends of one event: "0x100aa values 0, 100, 200 (3 events) from the module: ...".
std::string DescribeEventRun(const std::vector<SentEvent>& events);
std::string DescribeEffect(const AppliedEffect& effect);
// With the module's panel words at hand, a sound also says the radio altitude it was requested at.
std::string DescribeSound(const SoundPlay& play, const PanelState* panel = nullptr);

}  // namespace torvik_host
