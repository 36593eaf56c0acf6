// The readable account of a run: what changed on the panel (panel words, pictures, texts), events
// sent, what the simulator did with them, sounds played, windows toggled, in simulated time.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/aircraft_model.h"
#include "host/audio_device.h"
#include "host/frame_runner.h"
#include "host/simulator.h"

namespace torvik_host {

struct TimelineEntry {
    uint64_t frame = 0;
    double time_s = 0;
    std::string category;  // "panel", "picture", "text", "event", "sim", "sound", "click", ...
    std::string text;
};

class Timeline {
public:
    void Add(uint64_t frame, std::string category, std::string text);
    const std::vector<TimelineEntry>& Entries() const { return entries_; }
    // Entries of one category, in order (for tests and tools).
    std::vector<TimelineEntry> OfCategory(const std::string& category) const;
    std::string Render() const;

private:
    std::vector<TimelineEntry> entries_;
};

// Notices, frame by frame, what changed on the panel and writes it into the timeline.
class PanelObserver {
public:
    // The first call describes the panel as it stands; later calls only what changed.
    void Observe(uint64_t frame, const Simulator& simulator, const FrameRunner& runner, Timeline& timeline);

private:
    bool started_ = false;
    std::vector<double> words_;
    std::vector<std::vector<ElementView>> elements_;
};

// How numbers are shown: whole numbers without decimals, others as short as they read exactly.
std::string FormatNumber(double value);
std::string DescribeElement(const std::string& gauge, const ElementView& element);
std::string DescribeEvent(const SentEvent& event);
// Several sends of one event: "0x100aa values 0, 100, 200 (3 events) from the module: ...".
std::string DescribeEventRun(const std::vector<SentEvent>& events);
std::string DescribeEffect(const AppliedEffect& effect);
// With the module's panel words at hand, a sound also says the radio altitude it was requested at.
std::string DescribeSound(const SoundPlay& play, const PanelState* panel = nullptr);

}  // namespace torvik_host
